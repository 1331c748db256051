// The settings read from "plyme.cfg" and the car list of "handicap.cfg".
#pragma once
#include <string>
#include <vector>

#include "files/storage_format.h"

constexpr const char* CONFIGURATION_FILE_NAME = "plyme.cfg";
constexpr const char* HANDICAP_FILE_NAME = "handicap.cfg";
constexpr std::size_t MAX_SHORTCUTS = 10;
constexpr std::size_t MAX_CARS = 20;
// Both files are a few dozen lines; a far larger one is not read.
constexpr std::size_t MAX_SETTINGS_FILE_SIZE = 1 << 20;

// A directory shortcut of the file browser; `path` ends in a separator.
struct DirectoryLink {
  std::string name;
  std::string path;
  bool operator==(const DirectoryLink&) const = default;
};

struct Settings {
  std::vector<DirectoryLink> shortcuts;  // at most MAX_SHORTCUTS, in order of appearance
  std::string default_author = "Anonymous";
  double calibration = 7.2955;  // hundredths of a second per token
  StorageFormat default_format = StorageFormat::OneFile;
  bool show_conflicts = true;
  bool allow_conflicts = false;
  bool show_grid = true;
  bool show_game_verdict = true;  // the game's own verdict below the option icons
  std::string image_format = "tga";
  bool use_curl = true;  // only carried along for the file's sake
  std::string track_path;  // the "tracks" value as written ("" for where the program starts)
};

struct CarHandicap {
  std::string car_id;  // exactly 4 characters
  std::string car_name;
  float factor = 1;
};

struct CarList {
  std::vector<CarHandicap> cars;  // at most MAX_CARS, never empty once read
  int reference_car = 1;          // 1-based
};

// Applies the lines of a "plyme.cfg" text; "tracks" lines also move
// `track_directory`.  Unknown keys and malformed lines change nothing.
void ParseConfiguration(const std::string& text, Settings& settings, std::string& track_directory);

// The cars of a "handicap.cfg" text; the single reference car (Porsche
// March Indy) when the text names none.
CarList ParseCarList(const std::string& text);
CarList DefaultCarList();

// The first shortcut whose trimmed name is `name` in any letter case, or null.
DirectoryLink* FindShortcut(Settings& settings, const std::string& name);

// The complete "plyme.cfg" text for these settings, lines ended by CR LF;
// `track_path` is the starting track directory ("" for the program's own).
std::string ConfigurationText(const Settings& settings, const std::string& track_path);
// Replaces home_directory + "plyme.cfg" atomically: on failure (false) the old
// file is left whole.
bool WriteConfiguration(const std::string& home_directory, const Settings& settings, const std::string& track_path);

// Starts from the defaults and reads both files from `home_directory`; a
// missing or unreadable file leaves the defaults.
void ReadConfiguration(const std::string& home_directory, Settings& settings, std::string& track_directory,
                       CarList& cars);
