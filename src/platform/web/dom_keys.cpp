/*
 * Turns the browser's key names into key strings and held-key scan codes by comparing text, and
 * keeps no state between calls. A key going down is tried as an extended key, then as a named
 * control key, and last as a single character, where Ctrl and Alt change the result. Held keys
 * take a separate path by physical key, so F11 and F12 have a scan code though they give no key
 * string.
 */
#include "platform/web/dom_keys.h"

#include <cctype>

#include "platform/screen.h"
#include "platform/text.h"

namespace {

std::string ExtendedKeyOf(const std::string& key, int modifiers) {
  const bool shift = modifiers & DOM_SHIFT, ctrl = modifiers & DOM_CTRL, alt = modifiers & DOM_ALT;
  // The length test leaves a plain capital F to be typed as a letter.
  if (key.size() >= 2 && key[0] == 'F' && key.find_first_not_of("0123456789", 1) == std::string::npos) {
    const int number = std::stoi(key.substr(1));
    if (number < 1 || number > 10) return "";
    if (alt && number == 4) return ExtendedKey(Scan::ALT_F4);
    if (shift && number == 1) return ExtendedKey(Scan::SHIFT_F1);
    if (shift && number == 2) return ExtendedKey(Scan::SHIFT_F2);
    // F3 gives Scan::F1 + 2, so the codes of F1 to F10 must be consecutive.
    return ExtendedKey(static_cast<std::uint8_t>(Scan::F1 + number - 1));
  }
  if (key == "Home") return ExtendedKey(Scan::HOME);
  if (key == "End") return ExtendedKey(Scan::END);
  if (key == "PageUp") return ExtendedKey(Scan::PGUP);
  if (key == "PageDown") return ExtendedKey(Scan::PGDN);
  if (key == "ArrowUp") return ExtendedKey(ctrl ? Scan::CTRL_UP : Scan::UP);
  if (key == "ArrowDown") return ExtendedKey(ctrl ? Scan::CTRL_DOWN : Scan::DOWN);
  if (key == "ArrowLeft") return ExtendedKey(ctrl ? Scan::CTRL_LEFT : Scan::LEFT);
  if (key == "ArrowRight") return ExtendedKey(ctrl ? Scan::CTRL_RIGHT : Scan::RIGHT);
  if (key == "Delete") return ExtendedKey(Scan::DEL);
  return "";
}

// Whether `key` is one character (in UTF-8), as KeyboardEvent.key is for keys
// that type something.
bool IsOneCharacter(const std::string& key) { return !key.empty() && Utf8SequenceLength(key, 0) == key.size(); }

}  // namespace

std::string KeyStringOfDomKey(const std::string& key, int modifiers) {
  if (std::string extended = ExtendedKeyOf(key, modifiers); !extended.empty()) return extended;
  if (key == "Backspace") return "\x08";
  if (key == "Tab") return "\x09";
  if (key == "Enter") return "\x0D";
  if (key == "Escape") return "\x1B";
  // Names longer than one character, such as "Shift" or "F11", end here.
  if (!IsOneCharacter(key)) return "";
  const bool ctrl = modifiers & DOM_CTRL, alt = modifiers & DOM_ALT;
  // Ctrl with a letter is its control code; Ctrl and Alt together is AltGr,
  // which types characters.
  if (ctrl && !alt) {
    // Lower case first, so Ctrl-C and Ctrl-Shift-C both give 'c' - 'a' + 1 = 3.
    const char letter = key.size() == 1 ? static_cast<char>(std::tolower(static_cast<unsigned char>(key[0]))) : 0;
    if (letter >= 'a' && letter <= 'z') return std::string(1, static_cast<char>(letter - 'a' + 1));
    return "";
  }
  if (alt && !ctrl) return key.size() == 1 ? AltLetterKey(key[0]) : "";
  return key;
}

// KeyboardEvent.code tells the left Shift from the right, which KeyboardEvent.key does not.
int HeldCodeOfDomCode(const std::string& code) {
  if (code == "Escape") return Held::ESC;
  if (code == "Enter" || code == "NumpadEnter") return Held::ENTER;
  if (code == "ControlLeft" || code == "ControlRight") return Held::CTRL;
  if (code == "ShiftLeft") return Held::LEFT_SHIFT;
  if (code == "ShiftRight") return Held::RIGHT_SHIFT;
  if (code == "F11") return Held::F11;
  if (code == "F12") return Held::F12;
  return 0;
}
