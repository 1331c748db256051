#include "app/file_commands.h"

#include <cstdio>

#include "files/track_file.h"
#include "files/track_hash.h"

int HashCommand(const std::vector<std::string>& paths, std::ostream& out, std::ostream& errors) {
  if (paths.empty()) {
    errors << "plyme: --hash needs at least one track or replay file\n";
    return 1;
  }
  int exit_code = 0;
  for (const std::string& path : paths) {
    TrackGrid grid;
    if (!FileExists(ResolvePathCase(path)) || !ReadTrackFromFile(path, grid)) {
      errors << "plyme: cannot read " << path << "\n";
      exit_code = 1;
      continue;
    }
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08X", ComputeTrackHash(grid));
    out << hex << "  " << path << "\n";
  }
  return exit_code;
}
