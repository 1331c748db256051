// The browser's keyboard events in the program's terms: the key strings PollKey
// gives and the scan codes IsKeyHeld asks about.
#pragma once
#include <string>

// Modifier bits as the page reports them with every key.
constexpr int DOM_SHIFT = 1, DOM_CTRL = 2, DOM_ALT = 4;
// Beside them, the event is the key's auto-repeat.
constexpr int DOM_REPEAT = 8;

// The key string of a key going down ("" when it gives none, such as a lone
// Shift); `key` is the event's KeyboardEvent.key, so letters follow the
// user's keyboard layout.
std::string KeyStringOfDomKey(const std::string& key, int modifiers);

// The held-key scan code of a KeyboardEvent.code, 0 for keys nobody asks about.
int HeldCodeOfDomCode(const std::string& code);
