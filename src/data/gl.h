#pragma once
// Program-wide handle and constants.

class GUI;

// The one main window object; null until start-up has created it.
extern GUI* app_gui;

// Window icon: a PNG image as base64 text.
extern const char* const img;
