// Loading and saving a track with its metadata in the four storage formats,
// and into the game's replay files.
#pragma once
#include <functional>
#include <string>

#include "files/metadata.h"
#include "files/storage_format.h"
#include "files/track_file.h"

// The records of the track being edited that loading and saving change.
struct TrackRecords {
  TrackGrid& grid;
  TrackMetadata& metadata;
  StorageFormat& storage_format;
  std::string& current_file_name;
};

// A track's records held on their own, apart from the editor's session: a
// conversion on the command line loads and saves through these.
struct StandaloneTrack {
  TrackGrid grid;
  TrackMetadata metadata;
  StorageFormat storage_format = StorageFormat::OneFile;
  std::string current_file_name;
  TrackRecords Records() { return {grid, metadata, storage_format, current_file_name}; }
};

struct LoadContext {
  double clock = 0;
  std::string registry_path;  // the known-track registry ("plyme.reg")
  // Whether the grid holds content the game's own editor would destroy; a
  // track made with another editor is told apart from the game's by it.
  std::function<bool(const TrackGrid&)> has_non_standard_content;
};

// A name without an extension gets ".trk".
std::string WithTrackExtension(const std::string& path);
// The companion file of a track file: its directory, its name up to and
// including the first ".", then "smd" (MYTRACK.TRK -> MYTRACK.smd).
std::string CompanionFileName(const std::string& path);

// Loads a track file or a replay with its metadata, from the file itself, the
// companion file, the known tracks, or by guessing the creator.  False, with
// nothing changed, when the file cannot be read.
bool LoadTrackFile(const std::string& path, TrackRecords track, const LoadContext& context);

// Writes the track in `storage_format` (or its block into the replay `path`)
// and removes a companion file the format does not use.  Every file is
// written beside the old one and renamed over it, so on failure the previous
// files stay whole; the metadata and `current_file_name` change only on
// success.
TrackWriteResult SaveTrackFile(const std::string& path, TrackRecords track, double clock);

// Sets the tool and the storage format of a track that came without
// metadata, by the byte the editor that saved it left behind.
void DetectCreator(const TrackGrid& grid, const LoadContext& context, TrackMetadata& metadata,
                   StorageFormat& storage_format);
