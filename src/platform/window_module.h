// The SDL2 window is a module of its own, loaded when a window first opens, so
// that the program's work without a window (--check, --hash, --convert,
// --shot, headless runs) never loads SDL2, X11 or what they pull in.  The
// module is loaded by its full name from beside the program (no library
// search path is asked) and gets the screen state it shows from the program.
#pragma once
#include "platform/screen_backend.h"
#include "platform/screen_state.h"

constexpr const char* WINDOW_MODULE_FILE = "plyme-window.so";
constexpr const char* WINDOW_MODULE_ENTRY = "PlymeWindowBackend";
extern "C" {
using WindowModuleEntry = ScreenBackend* (*)(ScreenState* screen);
}
