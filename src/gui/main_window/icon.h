#pragma once
// The program's own icon (assets/img/icon.png): a PNG image as base64 text.
extern const char* const ICON_PNG_BASE64;
