// Loading and saving a track with its metadata in the four storage formats,
// and into the game's replay files.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
// The companion file a split save writes: the track's directory, its name up
// to and including the last ".", then "smd" (MYTRACK.TRK -> MYTRACK.smd,
// MYTRACK.old.trk -> MYTRACK.old.smd).
std::string CompanionFileName(const std::string& path);
// The companion file loading the track `path` reads, as named on disk, or ""
// for none: its own (above) when there, else the one older saves named after
// the name up to the first "." (MYTRACK.smd for MYTRACK.old.trk), unless that
// is the own companion of another track of the folder (MYTRACK.TRK).
std::string CompanionToRead(const std::string& path);

// The metadata that came with the track file or replay `path` (as named on
// disk) whose bytes are `data`: a track file's own block, else the companion
// of the track (a replay's raced track).  Returns the form it was stored in,
// nothing when there was none.  Reads only.
std::optional<StorageFormat> ReadAttachedMetadata(const std::string& path, const Bytes& data, double clock,
                                                  TrackMetadata& metadata, TrackGrid& grid);

// What a load found worth telling.
struct LoadNotes {
  bool short_file = false;  // fewer bytes than a track: the rest of the grid kept from before
  // Interrupted saves of the folder that do not match its files, met for the first time and left alone.
  std::vector<std::string> refused_journals;
};

// Loads a track file or a replay with its metadata, from the file itself, the
// companion file, the known tracks, or by guessing the creator; a track with
// no tool record has no tool.  Nothing, with
// nothing changed, when the file cannot be read.
std::optional<LoadNotes> LoadTrackFile(const std::string& path, TrackRecords track, const LoadContext& context);

// Writes the track in `storage_format` (or its block into the replay `path`)
// and removes a companion file the format does not use.  Every file is
// written beside the old one and renamed over it, so on failure the previous
// files stay whole; the metadata and `current_file_name` change only on
// success.  A companion the format does not use is kept when it belongs to
// no track that exists (a new track's name, say): a later load of the track
// would read it, so its name goes to `leftover_companion` ("" for none).
// Interrupted saves of the folder met for the first time and left alone, for
// not matching its files, go to `refused_journals`.
TrackWriteResult SaveTrackFile(const std::string& path, TrackRecords track, double clock,
                               std::string* leftover_companion = nullptr,
                               std::vector<std::string>* refused_journals = nullptr);
// What the user is told of such a companion: "NEW.smd was kept: no track owns it".
std::string LeftoverCompanionMessage(const std::string& companion);

// Sets the tool and the storage format of a track that came without
// metadata, by the byte the editor that saved it left behind.
void DetectCreator(const TrackGrid& grid, const LoadContext& context, TrackMetadata& metadata,
                   StorageFormat& storage_format);
