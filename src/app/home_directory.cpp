/*
 * Finds the directory that holds the configuration file and, when that is the program's own
 * folder, moves the home to the per-user folder. FindHomeDirectory returns the first match in a
 * fixed order; SettleHomeDirectory takes the home found and may replace it. Both get their search
 * places as parameters, and the Own variants fill these in from the environment.
 */
#include "app/home_directory.h"

#include <cstdlib>

#include "files/configuration.h"
#include "platform/fs.h"
#include "platform/text.h"

const char* const NO_CONFIGURATION_MESSAGE =
    "\nConfiguration file not found!\nCreate an empty one or reinstall Plyme.\n\n";

// On a POSIX system, HOME=/home/u without an absolute XDG_CONFIG_HOME gives
// /home/u/.config/plyme/.
std::string UserFolder(const char* xdg_config_home, const char* home) {
  // The base directory specification ignores a relative XDG_CONFIG_HOME.
  if (xdg_config_home && xdg_config_home[0] == PATH_SEPARATOR)
    return WithTrailingSeparator(xdg_config_home) + "plyme" + PATH_SEPARATOR;
  if (home && home[0] != '\0') return WithTrailingSeparator(home) + ".config" + PATH_SEPARATOR + "plyme" + PATH_SEPARATOR;
  return "";
}

std::optional<std::string> FindHomeDirectory(const std::string& path_list, const std::string& user_folder,
                                             const std::string& program_directory) {
  if (FileExists(CONFIGURATION_FILE_NAME)) return "";
  std::size_t start = 0;
  // Each round moves start past one separator: for "/a:/b" with ':' it goes 0, 3, 6, and 6 lies
  // beyond the size of 5, which ends the loop.
  while (start <= path_list.size()) {
    std::size_t end = path_list.find(PATH_LIST_SEPARATOR, start);
    if (end == std::string::npos) end = path_list.size();
    std::string entry = Trimmed(path_list.substr(start, end - start), " \t");
    // An empty entry would mean the current directory, already tried.
    if (!entry.empty()) {
      std::string directory = WithTrailingSeparator(entry);
      if (FileExists(directory + CONFIGURATION_FILE_NAME)) return directory;
    }
    start = end + 1;
  }
  for (const std::string& directory : {user_folder, program_directory})
    if (!directory.empty() && FileExists(directory + CONFIGURATION_FILE_NAME)) return directory;
  return std::nullopt;
}

std::optional<std::string> FindOwnHomeDirectory() {
  // getenv gives a null pointer for an unset variable, and a std::string cannot be made from that;
  // UserFolder tests its two arguments itself.
  const char* path_list = std::getenv("PATH");
  return FindHomeDirectory(path_list ? path_list : "", UserFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")),
                           ProgramDirectory());
}

std::string SettleHomeDirectory(const std::string& home, const std::string& path_list, const std::string& user_folder,
                                const std::string& program_directory) {
  // A home the current directory or PATH gives (the program's own folder on
  // PATH, say) is the user's choice.
  if (FindHomeDirectory(path_list, "", "")) return home;
  // Only a home in the program's folder moves on; if that folder already is the per-user one,
  // there is nothing to copy.
  if (user_folder.empty() || home != program_directory || home == user_folder) return home;
  // Read before any folder is made, so an unreadable configuration leaves no new folder behind.
  const std::optional<Bytes> settings = ReadWholeFile(home + CONFIGURATION_FILE_NAME, MAX_SETTINGS_FILE_SIZE);
  if (!settings || !MakeDirectories(user_folder)) return home;
  // Another copy of the editor starting at the same moment may have written it first.
  if (FileExists(user_folder + CONFIGURATION_FILE_NAME)) return user_folder;
  return WriteFileAtomic(user_folder + CONFIGURATION_FILE_NAME, *settings) ? user_folder : home;
}

std::string SettleOwnHomeDirectory(const std::string& home) {
  const char* path_list = std::getenv("PATH");
  return SettleHomeDirectory(home, path_list ? path_list : "", UserFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")),
                             ProgramDirectory());
}
