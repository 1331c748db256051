/*
 * Turns the text of an input script into a list of steps to be played later. ParseScript goes line
 * by line; ParseLine splits a line into words, looks the first one up in a table of parsers and
 * lets the one found append to the shared list. Nothing is carried out while parsing: writing a
 * picture or a track is packed into a step's run function. The first line that makes no sense ends
 * the parse, so a script is taken whole or not at all.
 */
#include "app/script.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "files/track_file.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "render/grid_drawing.h"

namespace {

constexpr double MAX_WAIT_SECONDS = 86400;  // a day

// The whole word must be one decimal number that fits an int: "-1" passes, while "12px", "+5" and
// an overflowing number are refused.
bool ParseInt(const std::string& word, int& value) {
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  return ec == std::errc() && end == word.data() + word.size();
}

// The names are in lower case because KeyStep lowers the word before it looks here.
const std::map<std::string, std::string>& NamedKeys() {
  static const std::map<std::string, std::string> keys = {
      {"enter", "\x0D"},
      {"return", "\x0D"},
      {"esc", "\x1B"},
      {"escape", "\x1B"},
      {"tab", "\x09"},
      {"backspace", "\x08"},
      {"space", " "},
      {"del", ExtendedKey(Scan::DEL)},
      {"delete", ExtendedKey(Scan::DEL)},
      {"home", ExtendedKey(Scan::HOME)},
      {"end", ExtendedKey(Scan::END)},
      {"pgup", ExtendedKey(Scan::PGUP)},
      {"pgdn", ExtendedKey(Scan::PGDN)},
      {"up", ExtendedKey(Scan::UP)},
      {"down", ExtendedKey(Scan::DOWN)},
      {"left", ExtendedKey(Scan::LEFT)},
      {"right", ExtendedKey(Scan::RIGHT)},
      {"ctrl-up", ExtendedKey(Scan::CTRL_UP)},
      {"ctrl-down", ExtendedKey(Scan::CTRL_DOWN)},
      {"ctrl-left", ExtendedKey(Scan::CTRL_LEFT)},
      {"ctrl-right", ExtendedKey(Scan::CTRL_RIGHT)},
      {"shift-f1", ExtendedKey(Scan::SHIFT_F1)},
      {"shift-f2", ExtendedKey(Scan::SHIFT_F2)},
      {"alt-f4", ExtendedKey(Scan::ALT_F4)},
  };
  return keys;
}

// Keys that can be held down by hold and let go by release; "shift" and "lshift" both mean the
// left one.
const std::map<std::string, int>& HeldKeys() {
  static const std::map<std::string, int> keys = {
      {"ctrl", Held::CTRL}, {"shift", Held::LEFT_SHIFT}, {"lshift", Held::LEFT_SHIFT},
      {"rshift", Held::RIGHT_SHIFT}, {"esc", Held::ESC}, {"enter", Held::ENTER},
      {"f11", Held::F11}, {"f12", Held::F12},
  };
  return keys;
}

// Tries the forms in turn: a single character, a fixed name, f11 or f12, f1 to f10, ctrl-letter,
// alt-letter. On false the step may already have its kind set, so the caller must drop it.
bool KeyStep(const std::string& name, ScriptStep& step) {
  step.kind = ScriptStep::Kind::Key;
  if (name.size() == 1) {
    // Taken before the word is lowered, so "A" and "a" stay different keys.
    step.key = name;
    return true;
  }
  std::string lower = Lowered(name);
  if (auto it = NamedKeys().find(lower); it != NamedKeys().end()) {
    step.key = it->second;
    return true;
  }
  // F11 and F12 reach the program only as held keys.
  if (lower == "f11" || lower == "f12") {
    step.kind = ScriptStep::Kind::HeldPress;
    step.scan = lower == "f11" ? Held::F11 : Held::F12;
    return true;
  }
  int n = 0;
  // The number is counted up from Scan::F1, which relies on the ten codes being consecutive: "f10"
  // gives F1 + 9. "f0" and "f13" match nothing further down and are refused.
  if (lower.size() >= 2 && lower[0] == 'f' && ParseInt(lower.substr(1), n) && n >= 1 && n <= 10) {
    step.key = ExtendedKey(static_cast<std::uint8_t>(Scan::F1 + n - 1));
    return true;
  }
  if (lower.size() == 6 && lower.compare(0, 5, "ctrl-") == 0 && lower[5] >= 'a' && lower[5] <= 'z') {
    // Control letters are the codes 1 to 26, so "ctrl-c" becomes 'c' - 'a' + 1 = 3.
    step.key = std::string(1, static_cast<char>(lower[5] - 'a' + 1));
    return true;
  }
  if (lower.size() == 5 && lower.compare(0, 4, "alt-") == 0 && !AltLetterKey(lower[4]).empty()) {
    step.key = AltLetterKey(lower[4]);
    return true;
  }
  return false;
}

// Reads the optional button at index `at`, which must be the last word of the line: with `at` 3, a
// fifth word makes the line fail. Without the word the fallback is used.
bool Button(const std::vector<std::string>& words, std::size_t at, int fallback, int& buttons) {
  if (words.size() <= at) {
    buttons = fallback;
    return true;
  }
  std::string name = Lowered(words[at]);
  if (name == "left") buttons = 1;
  else if (name == "right") buttons = 2;
  else if (name == "middle") buttons = 4;
  else if (name == "none") buttons = 0;
  else return false;
  return words.size() == at + 1;
}

// A point off the screen is a pointer outside the window, as the window reports it.
// Wide, since a cell far outside the grid lies beyond any int pixel.
ScriptStep MouseStep(long long x, long long y, int buttons) {
  ScriptStep step;
  step.kind = ScriptStep::Kind::Mouse;
  bool on_screen = x >= 0 && y >= 0 && x < SCREEN_WIDTH && y < SCREEN_HEIGHT;
  // One coordinate off the screen is enough to turn both into -1: (-1, 300) is reported as (-1,
  // -1).
  step.x = on_screen ? static_cast<int>(x) : -1;
  step.y = on_screen ? static_cast<int>(y) : -1;
  step.buttons = buttons;
  return step;
}

// Splits off UTF-8 characters one by one.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> characters;
  for (std::size_t i = 0; i < text.size();) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    // The lead byte tells the length: 0xC3 starts a two-byte character, 0xE2 a three-byte one. A
    // stray continuation byte counts as one, and substr cuts a sequence that the text ends too
    // early.
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    characters.push_back(text.substr(i, length));
    i += length;
  }
  return characters;
}

// One line of the script as its command's parser sees it.
struct ScriptLine {
  // The members refer to the caller's objects and a ScriptLine lasts only for one ParseLine call,
  // so a step that runs later must copy what it needs from the text or the words.
  const std::string& text;                // the whole line
  const std::vector<std::string>& words;  // words[0] is the command
  const TrackGrid& grid;                  // what save-track writes
  std::string Command() const { return Lowered(words[0]); }
};

// Each parser appends the line's steps; false when the line makes no sense.
using LineParser = bool (*)(const ScriptLine& line, std::vector<ScriptStep>& steps);

bool ParseKey(const ScriptLine& line, std::vector<ScriptStep>& steps) {
  ScriptStep step;
  if (line.words.size() != 2 || !KeyStep(line.words[1], step)) return false;
  steps.push_back(step);
  return true;
}

// Works on the raw line instead of the words, so that blanks inside the string survive. One pair
// of enclosing quotes is dropped: text "a b" gives three steps, a, the blank and b.
bool ParseText(const ScriptLine& line, std::vector<ScriptStep>& steps) {
  const std::vector<std::string>& words = line.words;
  if (words.size() < 2) return false;
  std::string text = line.text.substr(line.text.find(words[0]) + words[0].size() + 1);
  std::size_t first = text.find_first_not_of(" \t");
  // The second word guarantees a character that is not a blank, so both searches succeed.
  text = text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  for (const std::string& character : Characters(text)) {
    ScriptStep key;
    key.key = character;
    steps.push_back(key);
  }
  return true;
}

// hold KEY and release KEY.
bool ParseHeld(const ScriptLine& line, std::vector<ScriptStep>& steps) {
  if (line.words.size() != 2) return false;
  const auto held = HeldKeys().find(Lowered(line.words[1]));
  if (held == HeldKeys().end()) return false;
  ScriptStep step;
  step.kind = line.Command() == "hold" ? ScriptStep::Kind::Hold : ScriptStep::Kind::Release;
  step.scan = held->second;
  steps.push_back(step);
  return true;
}

// mouse, click and cell: a point and a button.
bool ParsePointer(const ScriptLine& line, std::vector<ScriptStep>& steps) {
  const std::vector<std::string>& words = line.words;
  const std::string command = line.Command();
  // Without a button word, click means the left button and mouse and cell mean none, so a plain
  // mouse line also lets go of a button held by an earlier one.
  int x = 0, y = 0, buttons = 0;
  if (words.size() < 3 || !ParseInt(words[1], x) || !ParseInt(words[2], y) ||
      !Button(words, 3, command == "click" ? 1 : 0, buttons))
    return false;
  long long px = x, py = y;
  if (command == "cell") {
    // Cells count from 1, so cell 1 has its centre half a CELL_SIZE past GRID_X. The
    // multiplication is done in long long, where no int cell number can overflow it.
    px = GRID_X + CELL_SIZE * (px - 1) + CELL_SIZE / 2;
    py = GRID_Y + CELL_SIZE * (py - 1) + CELL_SIZE / 2;
  }
  steps.push_back(MouseStep(px, py, buttons));
  // MouseStep has set the kind to Mouse; a click differs only in this field.
  if (command == "click") steps.back().kind = ScriptStep::Kind::Click;
  return true;
}

bool ParseWheel(const ScriptLine& line, std::vector<ScriptStep>& steps) {
  ScriptStep step;
  if (line.words.size() != 2 || !ParseInt(line.words[1], step.wheel)) return false;
  step.kind = ScriptStep::Kind::Wheel;
  steps.push_back(step);
  return true;
}

bool ParseWait(const ScriptLine& line, std::vector<ScriptStep>& steps) {
  if (line.words.size() != 2) return false;
  char* end = nullptr;
  // strtod takes fractions such as "0.5" but also "inf" and "nan", hence the test for a finite
  // value; a rest such as the s in "2s" shows at `end`.
  const double seconds = std::strtod(line.words[1].c_str(), &end);
  // A finite time up to a day: an endless wait would never let the script end.
  if (*end != '\0' || !std::isfinite(seconds) || seconds < 0 || seconds > MAX_WAIT_SECONDS) return false;
  ScriptStep step;
  step.kind = ScriptStep::Kind::Wait;
  step.seconds = seconds;
  steps.push_back(step);
  return true;
}

bool ParseShot(const ScriptLine& line, std::vector<ScriptStep>& steps) {
  if (line.words.size() != 2) return false;
  ScriptStep step;
  step.kind = ScriptStep::Kind::Run;
  // The path is copied into the function, since the line's words are gone when the step runs.
  step.run = [path = line.words[1]] { SaveScreenPng(path); };
  steps.push_back(step);
  return true;
}

bool ParseDrop(const ScriptLine& line, std::vector<ScriptStep>& steps) {
  if (line.words.size() != 2) return false;
  ScriptStep step;
  step.kind = ScriptStep::Kind::Drop;
  step.file = line.words[1];
  steps.push_back(step);
  return true;
}

bool ParseSaveTrack(const ScriptLine& line, std::vector<ScriptStep>& steps) {
  if (line.words.size() != 2) return false;
  ScriptStep step;
  step.kind = ScriptStep::Kind::Run;
  // The grid is captured by reference, so the step writes it as it is when it runs, not as it was
  // when the script was parsed. The caller's grid must therefore outlive the steps.
  step.run = [path = line.words[1], &grid = line.grid] { WriteFileAtomic(path, WriteTrackBlock(grid)); };
  steps.push_back(step);
  return true;
}

// Commands that share a parser are told apart inside it by Command(). A new command needs an entry
// here and a parser that returns false without a usable line.
const std::map<std::string, LineParser>& ScriptCommands() {
  static const std::map<std::string, LineParser> commands = {
      {"key", ParseKey},       {"text", ParseText},       {"hold", ParseHeld},  {"release", ParseHeld},
      {"mouse", ParsePointer}, {"click", ParsePointer},   {"cell", ParsePointer}, {"wheel", ParseWheel},
      {"wait", ParseWait},     {"shot", ParseShot},       {"drop", ParseDrop},  {"save-track", ParseSaveTrack},
  };
  return commands;
}

// One line into steps; false when the line makes no sense.
bool ParseLine(const std::string& text, const TrackGrid& grid, std::vector<ScriptStep>& steps) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  // Blank lines and comments succeed without adding a step. Only a first word starting with '#'
  // makes a comment; later in a line it is an ordinary argument.
  if (words.empty() || words[0][0] == '#') return true;
  const ScriptLine line{text, words, grid};
  const auto command = ScriptCommands().find(line.Command());
  return command != ScriptCommands().end() && command->second(line, steps);
}

}  // namespace

std::optional<std::vector<ScriptStep>> ParseScript(const std::string& text, const TrackGrid& grid, std::string& error) {
  std::vector<ScriptStep> steps;
  std::istringstream in(text);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    // Blank and comment lines are counted too, so the number in the message is the line's place in
    // the file.
    ++number;
    // getline leaves the '\r' of a CR LF line end in place; it would otherwise show up in the
    // error message.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!ParseLine(line, grid, steps)) {
      error = "script line " + std::to_string(number) + " is not understood: " + line;
      return std::nullopt;
    }
  }
  return steps;
}
