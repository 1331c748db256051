/*
 * Hashes and converts track files from the command line, without an editor window. Both commands
 * take their words and message streams as parameters, and the Run functions at the end bind them
 * to the standard streams. Hashing reads each path into a fresh grid; converting checks its words
 * first, then loads one track and saves it once. Converting also needs a test for non-standard
 * content, which RunConvertCommand builds on a tile catalog and hands in as a callback.
 */
#include "app/file_commands.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "analysis/nonstandard_content.h"
#include "app/exit_codes.h"
#include "app/home_directory.h"
#include "files/known_tracks.h"
#include "files/storage.h"
#include "files/track_file.h"
#include "files/track_hash.h"
#include "model/tile_catalog.h"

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
      // One unreadable file makes the whole run return 1, yet the remaining paths are still
      // hashed.
      exit_code = 1;
      continue;
    }
    // Eight hex digits and the closing zero: a hash of 0x1A2B prints as 00001A2B.
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08X", ComputeTrackHash(grid));
    out << hex << "  " << path << "\n";
  }
  return exit_code;
}

namespace {

bool FormatByName(const std::string& name, StorageFormat& format) {
  struct Named {
    const char* name;
    StorageFormat format;
  };
  for (Named n : {Named{"raw", StorageFormat::Raw}, Named{"onefile", StorageFormat::OneFile},
                  Named{"binary", StorageFormat::BinarySplit}, Named{"text", StorageFormat::TextSplit}}) {
    if (name == n.name) {
      format = n.format;
      return true;
    }
  }
  return false;
}

}  // namespace

int ConvertCommand(const std::vector<std::string>& arguments, std::ostream& errors,
                   const std::function<bool(const TrackGrid&)>& has_non_standard_content) {
  std::vector<std::string> files;
  std::optional<StorageFormat> chosen;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // Any other word counts as a file name, so a misspelt option ends in the usage message once
    // there are more than two.
    if (arguments[i] != "--format") {
      files.push_back(arguments[i]);
      continue;
    }
    StorageFormat format;
    if (i + 1 >= arguments.size() || !FormatByName(arguments[i + 1], format)) {
      errors << "plyme: --format takes raw, onefile, binary or text\n";
      return BAD_COMMAND_LINE_EXIT_CODE;
    }
    // A later --format replaces an earlier one; the extra step skips its value.
    chosen = format;
    ++i;
  }
  if (files.size() != 2) {
    errors << "plyme: usage: plyme --convert IN OUT [--format raw|onefile|binary|text]\n";
    return BAD_COMMAND_LINE_EXIT_CODE;
  }
  StandaloneTrack track;
  LoadContext context{0, REGISTRY_FILE_NAME, has_non_standard_content};
  std::string input = ResolvePathCase(WithTrackExtension(files[0]));
  if (!FileExists(input) || !LoadTrackFile(input, track.Records(), context)) {
    errors << "plyme: cannot read " << files[0] << "\n";
    return 1;
  }
  // This has to follow the load, which sets the format the track came in.
  if (chosen) track.storage_format = *chosen;
  std::string leftover;
  TrackWriteResult result = SaveTrackFile(files[1], track.Records(), 0, &leftover);
  if (result != TrackWriteResult::Written) {
    errors << "plyme: " << files[1] << ": " << TrackWriteMessage(result) << "\n";
    return 1;
  }
  // The track is already written here, so a leftover companion only brings a message and the exit
  // code stays 0.
  if (!leftover.empty()) errors << "plyme: " << LeftoverCompanionMessage(leftover) << "\n";
  return 0;
}

int RunHashCommand(const std::vector<std::string>& values) { return HashCommand(values, std::cout, std::cerr); }

int RunConvertCommand(const std::vector<std::string>& values) {
  // The creator of a track without metadata is guessed from its content,
  // which needs the tile catalog of the home directory.
  std::string home = FindOwnHomeDirectory().value_or(ProgramDirectory());
  TileCatalog catalog = LoadTileCatalog(home);
  // The callback holds the catalog by reference; the catalog lasts until ConvertCommand has
  // returned.
  return ConvertCommand(values, std::cerr, [&catalog](const TrackGrid& grid) {
    return FindNonStandardContent(grid, catalog).kind != STANDARD_CONTENT;
  });
}
