/*
 * Finds the directory holding plyme.cfg by testing candidates in a fixed order and stopping at the
 * first hit. The search takes its places as parameters; FindOwnHomeDirectory supplies the real
 * ones.
 */
#include "app/home_directory.h"

#include <cstdlib>

#include "platform/fs.h"
#include "platform/text.h"

const char* const NO_CONFIGURATION_MESSAGE =
    "\nConfiguration file not found!\nCreate an empty one or reinstall Plyme.\n\n";

std::optional<std::string> FindHomeDirectory(const std::string& path_list, const std::string& program_directory) {
  if (FileExists("plyme.cfg")) return "";
  std::size_t start = 0;
  // With <=, an empty list or a trailing separator gives one last empty entry, which is skipped;
  // start then passes the size and the loop ends.
  while (start <= path_list.size()) {
    std::size_t end = path_list.find(PATH_LIST_SEPARATOR, start);
    if (end == std::string::npos) end = path_list.size();
    std::string entry = Trimmed(path_list.substr(start, end - start), " \t");
    // An empty entry would mean the current directory, already tried.
    if (!entry.empty()) {
      std::string directory = WithTrailingSeparator(entry);
      if (FileExists(directory + "plyme.cfg")) return directory;
    }
    start = end + 1;
  }
  if (!program_directory.empty() && FileExists(program_directory + "plyme.cfg")) return program_directory;
  return std::nullopt;
}

std::optional<std::string> FindOwnHomeDirectory() {
  const char* path_list = std::getenv("PATH");
  return FindHomeDirectory(path_list ? path_list : "", ProgramDirectory());
}
