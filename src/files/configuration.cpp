/*
 * Turns the text of the two settings files into a Settings and a CarList, and Settings back into
 * text. On reading, the text is cut into lines, and each line with a key and a value goes through
 * ApplySetting, which converts the value and stores it; car lines take their own path through
 * ParseCarList. Bad input is never reported: it is skipped, clamped or replaced by a fallback. On
 * writing, ConfigurationText builds the whole file afresh, so comments and unknown keys in an
 * existing file are not carried over. Words and quoting written there must stay readable by the
 * parsing half.
 */
#include "files/configuration.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/fs.h"
#include "platform/text.h"

namespace {

// Keys and values are read without the white space around them.
std::string Trim(std::string_view text) { return Trimmed(text, WHITE_SPACE); }

// CR and LF each end a line, so "a\r\nb" gives "a", "" and "b". Both parsers skip the empty lines
// this produces.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Running one step past the last character lets a final line without a line end be stored too.
  for (std::size_t at = 0; at <= text.size(); ++at) {
    if (at == text.size() || text[at] == '\r' || text[at] == '\n') {
      lines.push_back(text.substr(start, at - start));
      start = at + 1;
    }
  }
  return lines;
}

// The number at the start of the text, 0 when there is none.
double Number(const std::string& text) {
  // strtod also accepts the word "nan", which no later range check by clamping would catch, so it
  // becomes 0 here.
  double value = std::strtod(text.c_str(), nullptr);
  return std::isnan(value) ? 0 : value;
}

// Any other word counts as off, "1" included.
bool Flag(const std::string& value) {
  std::string v = Lowered(value);
  return v == "true" || v == "yes" || v == "on";
}

// A backslash at the end is accepted as a separator too. An empty path becomes the separator
// alone, so callers that give empty a meaning of its own must test for it first.
std::string DirectoryText(const std::string& path) {
  if (!path.empty() && (path.back() == PATH_SEPARATOR || path.back() == '\\')) return path;
  return path + PATH_SEPARATOR;
}

// Once the list is full, further shortcuts are dropped silently, so the first ones in the file
// win.
void AddShortcut(Settings& settings, const std::string& name, const std::string& path) {
  if (settings.shortcuts.size() < MAX_SHORTCUTS) settings.shortcuts.push_back({name, DirectoryText(path)});
}

// An unknown word leaves `format` untouched; ApplySetting relies on this to keep the earlier
// setting and ignores the result.
bool ParseFormat(const std::string& value, StorageFormat& format) {
  std::string v = Lowered(value);
  if (v == "stunts" || v == "none" || v == "lw" || v == "laneweaver") {
    format = StorageFormat::Raw;
  } else if (v == "plyme" || v == "overlay" || v == "combined") {
    format = StorageFormat::OneFile;
  } else if (v == "companion" || v == "split" || v == "binary") {
    format = StorageFormat::BinarySplit;
  } else if (v == "text" || v == "text-split" || v == "human" || v == "human-readable") {
    format = StorageFormat::TextSplit;
  } else {
    return false;
  }
  return true;
}

// The extension may be given with its dot, so ".JPEG" becomes "jpeg" and then "jpg". Whatever is
// not in the list gives "tga".
std::string ImageFormat(const std::string& value) {
  std::string v = Lowered(value);
  if (!v.empty() && v.front() == '.') v.erase(0, 1);
  if (v == "jpeg") return "jpg";
  for (const char* known : {"bmp", "gif", "pcx", "jpg", "png"})
    if (v == known) return v;
  return "tga";
}

// Expects a key already trimmed and in lower case, as ParseConfiguration passes it. A repeated key
// overrides the earlier value, except that each directory key adds another shortcut.
void ApplySetting(const std::string& key, const std::string& value, Settings& settings, std::string& track_directory) {
  if (key == "tracks" || key == "track") {
    // An empty value is the directory the user started the program in, as
    // the Settings dialog takes an emptied track path; appending a separator
    // would give the root, and the program's own folder may be deleted with
    // the build.
    track_directory = value.empty() ? CurrentDirectory() : DirectoryText(value);
    // Stays empty for an empty value, so the setting remains distinguishable from the directory it
    // currently leads to.
    settings.track_path = value.empty() ? "" : track_directory;
    AddShortcut(settings, "Tracks", track_directory);
  } else if (key == "stunts") {
    AddShortcut(settings, "Stunts", value);
  } else if (key == "dirlink") {
    // Only the first colon divides name from path, so a path may hold more of them: "Old:a:b"
    // gives the name "Old" and the path "a:b" plus a separator. Without a colon the value serves
    // as both.
    std::size_t colon = value.find(':');
    if (colon == std::string::npos) AddShortcut(settings, value, value);
    else AddShortcut(settings, Trim(value.substr(0, colon)), Trim(value.substr(colon + 1)));
  } else if (key == "superposition" || key == "superpositions") {
    settings.allow_conflicts = Flag(value);
  } else if (key == "warning" || key == "warnings") {
    settings.show_conflicts = Flag(value);
  } else if (key == "grid") {
    settings.show_grid = Flag(value);
  } else if (key == "gamecheck") {
    settings.show_game_verdict = Flag(value);
  } else if (key == "format") {
    ParseFormat(value, settings.default_format);
  } else if (key == "author") {
    settings.default_author = value;
  } else if (key == "calibration" || key == "speed") {
    // A value with no number in it reads as 0 and so ends up as 4, not as the default.
    settings.calibration = std::clamp(Number(value), 4.0, 20.0);
  } else if (key == "imageformat") {
    settings.image_format = ImageFormat(value);
  } else if (key == "curl") {
    settings.use_curl = Flag(value);
  }
}

// As the file has always shown it: up to 16 significant digits, no exponent
// for the values a calibration takes, a leading space unless negative.
std::string CalibrationText(double value) {
  // The sign, 16 digits, point and exponent of any double fit well within 64 characters. The
  // leading space added below is trimmed off again on reading.
  char digits[64];
  std::snprintf(digits, sizeof digits, "%.16g", value);
  std::string text = digits;
  return value >= 0 ? " " + text : text;
}

// Each word returned here must be one that ParseFormat maps back to the same format.
const char* FormatWord(StorageFormat format) {
  switch (format) {
    case StorageFormat::Raw: return "none";
    case StorageFormat::BinarySplit: return "split";
    case StorageFormat::TextSplit: return "text";
    case StorageFormat::OneFile: break;
  }
  return "plyme";
}

const char* YesNo(bool on) { return on ? "yes" : "no"; }

// A ";" starts a comment, so a value holding one (an author "Ann; Bob", a
// path) is written in double quotes, a quote inside doubled; every other
// value is written as it is, as the file has always had it.
std::string QuotedIfNeeded(const std::string& value) {
  // A value that begins with a quote is quoted as well, since UnquotedValue would otherwise take
  // that quote as its opening one. For example, Ann; "Bob" becomes "Ann; ""Bob""".
  if (value.find(';') == std::string::npos && (value.empty() || value.front() != '"')) return value;
  std::string quoted = "\"";
  for (char c : value) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// The value of a quoted setting, up to its closing quote (what follows is a
// comment).  False when the text is not quoted or the quote is not closed.
bool UnquotedValue(const std::string& text, std::string& value) {
  // On false, `value` may hold part of the text, so the caller has to replace it.
  if (text.empty() || text.front() != '"') return false;
  value.clear();
  for (std::size_t at = 1; at < text.size(); ++at) {
    if (text[at] != '"') {
      value += text[at];
    } else if (at + 1 < text.size() && text[at + 1] == '"') {
      value += '"';
      ++at;
    } else {
      return true;
    }
  }
  return false;
}

}  // namespace

// The pointer leads into settings.shortcuts and is valid only until that vector grows or is
// reassigned. `name` itself is not trimmed.
DirectoryLink* FindShortcut(Settings& settings, const std::string& name) {
  for (DirectoryLink& link : settings.shortcuts)
    if (Lowered(Trim(link.name)) == Lowered(name)) return &link;
  return nullptr;
}

std::string ConfigurationText(const Settings& settings, const std::string& track_path) {
  std::vector<std::string> lines{"; Plyme configuration file", "",
                                 "; Starting track directory. Plyme home directory by default",
                                 "tracks=" + QuotedIfNeeded(track_path), ""};
  const std::vector<DirectoryLink>& links = settings.shortcuts;
  // The heading is left out when the only shortcut is "Tracks", which the "tracks" line already
  // recreates on reading.
  if (!links.empty() && !(links.size() == 1 && Lowered(Trim(links[0].name)) == "tracks")) {
    lines.push_back("; Other directories");
    for (const DirectoryLink& link : links) {
      const std::string name = Trim(link.name);
      const std::string lower = Lowered(name);
      if (lower == "tracks") continue;
      // The name is implied by this key. For a "dirlink", name and path are quoted together,
      // because a quote is recognised only at the start of the whole value.
      if (lower == "stunts") lines.push_back("stunts=" + QuotedIfNeeded(Trim(link.path)));
      else lines.push_back("dirlink=" + QuotedIfNeeded(name + ":" + Trim(link.path)));
    }
    lines.push_back("");
  }
  lines.push_back("; Default author name");
  // An empty author becomes a comment line, so the next reading keeps the default author.
  lines.push_back(settings.default_author.empty() ? "; author=Your Name" : "author=" + QuotedIfNeeded(settings.default_author));
  lines.insert(lines.end(), {"", "; Racer speed calibration quotient", "calibration=" + CalibrationText(settings.calibration),
                             "", "; Default format for new tracks",
                             std::string("format=") + FormatWord(settings.default_format), "",
                             "; Show grid at start time", std::string("grid=") + YesNo(settings.show_grid), "",
                             "; Enable generating track conflicts (superpositions)",
                             std::string("superpositions=") + YesNo(settings.allow_conflicts), "",
                             "; Show terrain conflict warnings", std::string("warnings=") + YesNo(settings.show_conflicts),
                             "", "; Show the game's own verdict on the track below the option icons",
                             std::string("gamecheck=") + YesNo(settings.show_game_verdict), "", "; Image format when saving a track-shot", "imageformat=" + settings.image_format, "",
                             "; Use curl in order to support https", std::string("curl=") + YesNo(settings.use_curl)});
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

bool WriteConfiguration(const std::string& home_directory, const Settings& settings, const std::string& track_path) {
  // The file name is appended directly, so `home_directory` must end in a separator.
  return WriteFileAtomic(home_directory + CONFIGURATION_FILE_NAME, ConfigurationText(settings, track_path));
}

void ParseConfiguration(const std::string& text, Settings& settings, std::string& track_directory) {
  for (const std::string& raw : Lines(text)) {
    const std::string line = Trim(raw);
    // The "=" must come before the first ";", otherwise the line is a comment. As this is a prefix
    // of `line`, a position found in it holds for both.
    const std::string uncommented = line.substr(0, line.find(';'));
    const std::size_t equals = uncommented.find('=');
    if (equals == std::string::npos) continue;
    std::string value;
    // The quoted form is looked for in the full line, since its ";" belongs to the value:
    // author="Ann; Bob" gives Ann; Bob. Failing that, the text up to the ";" is used.
    if (!UnquotedValue(Trim(line.substr(equals + 1)), value)) value = Trim(uncommented.substr(equals + 1));
    ApplySetting(Lowered(Trim(line.substr(0, equals))), value, settings, track_directory);
  }
}

CarList DefaultCarList() { return {{{"PMIN", "Porsche March Indy", 1.0f}}, 1}; }

// A line reads "PMIN;Porsche March Indy;1.0", where the four-character id and its semicolon may be
// left out; the id is then "****".
CarList ParseCarList(const std::string& text) {
  CarList list;
  // 0 means that no reference car has been found yet; the real numbers start at 1.
  list.reference_car = 0;
  for (const std::string& raw : Lines(text)) {
    if (list.cars.size() >= MAX_CARS) break;
    std::string line = Trim(raw);
    if (line.empty() || line.front() == ';') continue;
    CarHandicap car{"****", "", 1};
    if (line.size() > 4 && line[4] == ';') {
      car.car_id = line.substr(0, 4);
      line = line.substr(5);
    }
    std::size_t semicolon = line.find(';');
    if (semicolon == std::string::npos) continue;
    car.car_name = Trim(line.substr(0, semicolon));
    if (car.car_name.empty()) car.car_name = "Unknown";
    car.factor = static_cast<float>(Number(Trim(line.substr(semicolon + 1))));
    // A missing factor reads as 0 and falls outside the range, so it becomes 1.5, as would a
    // factor of 7.
    if (!(car.factor >= 0.005f && car.factor <= 5.0f)) car.factor = 1.5f;
    list.cars.push_back(car);
    // Taken after the push, the size is the 1-based number of this car. With several factors of
    // exactly 1, the last one counts.
    if (car.factor == 1.0f) list.reference_car = static_cast<int>(list.cars.size());
  }
  // Lap times are always given for some car; a file naming none gives the default.
  if (list.cars.empty()) return DefaultCarList();
  // With no factor of 1 in the list, the first car is the reference.
  if (list.reference_car == 0) list.reference_car = 1;
  return list;
}

void ReadConfiguration(const std::string& home_directory, Settings& settings, std::string& track_directory,
                       CarList& cars) {
  // Only the settings are reset. `track_directory` keeps the caller's value unless a "tracks" line
  // replaces it, so the caller must set it beforehand.
  settings = Settings{};
  if (std::optional<Bytes> text = ReadWholeFile(home_directory + CONFIGURATION_FILE_NAME, MAX_SETTINGS_FILE_SIZE)) {
    ParseConfiguration(std::string(text->begin(), text->end()), settings, track_directory);
  }
  std::optional<Bytes> handicap = ReadWholeFile(DataFilePath(home_directory, HANDICAP_FILE_NAME), MAX_SETTINGS_FILE_SIZE);
  cars = handicap ? ParseCarList(std::string(handicap->begin(), handicap->end())) : DefaultCarList();
}
