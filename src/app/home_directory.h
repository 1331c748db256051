// Where plyme.cfg and the data files are: the current directory, else the
// first entry of the PATH list that holds plyme.cfg, else the folder the
// program itself lies in (so that /path/to/plyme runs from anywhere).
#pragma once
#include <optional>
#include <string>

// The separator of the PATH list: ':' on POSIX systems, ';' on Windows.
#ifdef _WIN32
constexpr char PATH_LIST_SEPARATOR = ';';
#else
constexpr char PATH_LIST_SEPARATOR = ':';
#endif

// "" for the current directory, else the directory with a trailing separator;
// nothing when no directory holds plyme.cfg.  Entries are trimmed of blanks;
// `program_directory` ends in a separator (or is "").
std::optional<std::string> FindHomeDirectory(const std::string& path_list, const std::string& program_directory);
// The same with this process's PATH and program directory.
std::optional<std::string> FindOwnHomeDirectory();

// The console text for a missing plyme.cfg.
extern const char* const NO_CONFIGURATION_MESSAGE;
