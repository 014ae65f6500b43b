#pragma once
// Marks an English sentence of a library below the windows that a window
// shows in the user's language. Here it stays English (the command line and
// the records print it as is); the window looks it up in its catalogue under
// `context` (QCoreApplication::translate), and lupdate collects it as it
// collects QT_TRANSLATE_NOOP (docs/translations.md).
#define TRANSLATABLE(context, text) text
