// Where plyme.cfg and the data files are: the current directory, else the
// first entry of the PATH list that holds plyme.cfg, else the per-user folder
// ($XDG_CONFIG_HOME/plyme, else ~/.config/plyme), else the folder the program
// itself lies in (so that /path/to/plyme runs from anywhere).
#pragma once
#include <optional>
#include <string>

// The separator of the PATH list: ':' on POSIX systems, ';' on Windows.
#ifdef _WIN32
constexpr char PATH_LIST_SEPARATOR = ';';
#else
constexpr char PATH_LIST_SEPARATOR = ':';
#endif

// The per-user folder, ending in a separator: "plyme" in $XDG_CONFIG_HOME
// when that is an absolute path, else in ~/.config; "" without either.
std::string UserFolder(const char* xdg_config_home, const char* home);

// "" for the current directory, else the directory with a trailing separator;
// nothing when no directory holds plyme.cfg.  Entries are trimmed of blanks;
// `user_folder` and `program_directory` end in a separator (or are "").
std::optional<std::string> FindHomeDirectory(const std::string& path_list, const std::string& user_folder,
                                             const std::string& program_directory);
// The same with this process's PATH, per-user folder and program directory.
std::optional<std::string> FindOwnHomeDirectory();

// The editor's home: a `home` found only in the program's own folder (not in
// the current directory or on `path_list`) moves into the per-user folder,
// which is made and given a copy of plyme.cfg, so that the settings, the
// clipboard and the track-shots live there from then on and never in the
// folder a build or an install rewrites.  Any other home stays, and so does
// this one when there is no per-user folder or the copy fails.
std::string SettleHomeDirectory(const std::string& home, const std::string& path_list, const std::string& user_folder,
                                const std::string& program_directory);
// The same with this process's PATH, per-user folder and program directory.
std::string SettleOwnHomeDirectory(const std::string& home);

// The console text for a missing plyme.cfg.
extern const char* const NO_CONFIGURATION_MESSAGE;
