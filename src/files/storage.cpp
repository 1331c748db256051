#include "files/storage.h"

#include <algorithm>

#include "files/known_tracks.h"
#include "platform/folder_lock.h"
#include "platform/text.h"

namespace {

std::string FileNamePart(const std::string& path) {
  std::size_t cut = path.find_last_of(PATH_SEPARATOR);
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string DirectoryPart(const std::string& path) { return path.substr(0, path.size() - FileNamePart(path).size()); }

// The companion a track file of this name owns: the name up to its last "."
// (MYTRACK.old.trk -> MYTRACK.old.smd), so that no two tracks share one.
std::string OwnCompanionName(const std::string& name) {
  std::size_t dot = name.rfind('.');
  return (dot == std::string::npos ? name + "." : name.substr(0, dot + 1)) + "smd";
}

// The name older saves gave it, cut at the first "." (MYTRACK.old.trk ->
// MYTRACK.smd); the same as the own name for the game's 8.3 names.
std::string FirstDotCompanionName(const std::string& name) {
  std::size_t dot = name.find('.');
  return (dot == std::string::npos ? name + "." : name.substr(0, dot + 1)) + "smd";
}

// The names of a folder in lower case, and its track files as they are.
struct FolderNames {
  std::vector<std::string> tracks;
  std::vector<std::string> lowered;
  bool Holds(const std::string& name) const {
    return std::find(lowered.begin(), lowered.end(), Lowered(name)) != lowered.end();
  }
};

FolderNames ListFolderNames(const std::string& directory) {
  FolderNames folder;
  for (const DirectoryEntry& entry : ListDirectory(directory)) {
    if (entry.is_directory) continue;
    folder.lowered.push_back(Lowered(entry.name));
    if (EndsWithIgnoringCase(entry.name, ".trk")) folder.tracks.push_back(entry.name);
  }
  return folder;
}

// The name (in lower case) of the companion that loading the track `name`
// reads in this folder, or "" for none: its own when it is there, else the
// one older saves named, unless that is the own companion of another track.
std::string CompanionReadIn(const FolderNames& folder, const std::string& name) {
  const std::string own = Lowered(OwnCompanionName(name));
  if (folder.Holds(own)) return own;
  const std::string older = Lowered(FirstDotCompanionName(name));
  if (older == own || !folder.Holds(older)) return "";
  for (const std::string& track : folder.tracks)
    if (Lowered(OwnCompanionName(track)) == older) return "";
  return older;
}

// A replay names its raced track in free bytes: a separator in them must not
// lead a companion lookup or a later save out of the replay's directory.
std::string SafeFileName(std::string name) {
  std::replace(name.begin(), name.end(), PATH_SEPARATOR, '_');
  std::replace(name.begin(), name.end(), '\\', '_');
  return name;
}

// The track's own name: a replay's is the raced track's.
std::string TrackNameOf(const std::string& path, const Bytes& data) {
  return IsReplayName(path) ? SafeFileName(ReplayTrackName(data)) + ".trk" : FileNamePart(path);
}

bool IsSplit(StorageFormat format) { return format == StorageFormat::BinarySplit || format == StorageFormat::TextSplit; }

// A companion the format does not use would bring outdated metadata back at
// the next load (which also finds it under another letter case).  It belongs
// to the track being saved only when that track is already there and no other
// track file of the folder reads it (ZCT.v1.trk and ZCT.v2.trk both read the
// ZCT.smd that older saves wrote): then it is deleted.  A companion that a
// new track would read but no existing track owns is kept, and named in
// `leftover`.  The track file itself is never its own stale companion.
struct CompanionCleanup {
  std::vector<std::string> stale;  // to delete, as named on disk
  std::string leftover;            // kept, though it belongs to no track there
};

CompanionCleanup StaleCompanions(const std::string& track_path) {
  CompanionCleanup cleanup;
  const std::string track = ResolvePathCase(track_path);
  const std::string directory = DirectoryPart(track), own = FileNamePart(track);
  const bool track_exists = FileExists(track);
  FolderNames folder = ListFolderNames(directory);
  // At most two: the companion read now, then the older one read once it is gone.
  for (int round = 0; round < 2; ++round) {
    const std::string read = CompanionReadIn(folder, own);
    if (read.empty() || read == Lowered(own)) break;
    for (const std::string& other : folder.tracks)
      if (other != own && CompanionReadIn(folder, other) == read) return cleanup;
    const std::string on_disk = ResolvePathCase(directory + read);
    if (!track_exists) {
      cleanup.leftover = on_disk;
      return cleanup;
    }
    cleanup.stale.push_back(on_disk);
    folder.lowered.erase(std::find(folder.lowered.begin(), folder.lowered.end(), read));
  }
  return cleanup;
}

// A companion is written as a file of its own: a link of its name is
// replaced, not written through, so it may be read-only only as a file.
bool IsCompanionWriteProtected(const std::string& companion) {
  return !IsSymbolicLink(companion) && IsWriteProtected(companion);
}

}  // namespace

std::string WithTrackExtension(const std::string& path) {
  return FileNamePart(path).find('.') == std::string::npos ? path + ".trk" : path;
}

std::string CompanionFileName(const std::string& path) { return DirectoryPart(path) + OwnCompanionName(FileNamePart(path)); }

std::string CompanionToRead(const std::string& path) {
  const std::string directory = DirectoryPart(path), name = FileNamePart(path);
  // The own companion, found without listing the folder, is by far the usual case.
  const std::string own = ResolvePathCase(directory + OwnCompanionName(name));
  if (FileExists(own)) return own;
  const std::string older = ResolvePathCase(directory + FirstDotCompanionName(name));
  if (Lowered(older) == Lowered(own) || !FileExists(older)) return "";
  const std::string read = CompanionReadIn(ListFolderNames(directory), name);
  return read.empty() ? "" : ResolvePathCase(directory + read);
}

void DetectCreator(const TrackGrid& grid, const LoadContext& context, TrackMetadata& metadata,
                   StorageFormat& storage_format) {
  struct Creator {
    const char* tool;
    std::uint32_t version;
    StorageFormat format;
  };
  Creator creator{"Unknown", 0, StorageFormat::BinarySplit};
  switch (grid.creator_marker) {
    case 0x96: creator = {"Plyme", 20100, StorageFormat::OneFile}; break;
    case 0x97:
    case 0x98:
    case 0x02: creator = {"Probably, Plyme", 20303, StorageFormat::OneFile}; break;
    case 0x00:
      if (context.has_non_standard_content && context.has_non_standard_content(grid)) {
        creator = {"Lane Weaver Pro", 50300, StorageFormat::BinarySplit};
      } else {
        creator = {"Stunts", 10100, StorageFormat::BinarySplit};
      }
      break;
    default: break;
  }
  metadata.tool = creator.tool;
  metadata.tool_version = creator.version;
  storage_format = creator.format;
}

std::optional<StorageFormat> ReadAttachedMetadata(const std::string& path, const Bytes& data, double clock,
                                                  TrackMetadata& metadata, TrackGrid& grid) {
  if (!IsReplayName(path) && data.size() > TRACK_BLOCK_SIZE) {
    ReadTrackMetadata(Bytes(data.begin() + TRACK_BLOCK_SIZE, data.end()), clock, metadata, grid);
    return StorageFormat::OneFile;
  }
  const std::string companion = CompanionToRead(DirectoryPart(path) + TrackNameOf(path, data));
  if (companion.empty()) return std::nullopt;
  const std::optional<Bytes> companion_data = ReadWholeFile(companion, MAX_COMPANION_FILE_SIZE);
  if (!companion_data) return std::nullopt;
  return ReadTrackMetadata(*companion_data, clock, metadata, grid).value_or(StorageFormat::BinarySplit);
}

std::optional<LoadNotes> LoadTrackFile(const std::string& path, TrackRecords track, const LoadContext& context) {
  // A save the program did not live to finish is completed first, so the
  // track and its companion are read as a pair; no other editor saves there
  // meanwhile.
  const std::string directory = DirectoryPart(WithTrackExtension(path));
  const FolderLock lock(directory);
  std::vector<std::string> refused_journals = FinishInterruptedWrites(directory);
  std::string name = ResolvePathCase(WithTrackExtension(path));
  std::optional<Bytes> data = ReadWholeFile(name, MAX_TRACK_FILE_SIZE);
  if (!data) return std::nullopt;
  const std::size_t offset = IsReplayName(name) ? LocateReplayTrack(*data) : 0;
  track.current_file_name = TrackNameOf(name, *data);
  ReadTrackBlock(*data, offset, track.grid);
  ClearTrackMetadata(track.metadata, context.clock);
  // A track without a tool record must not take the previous track's tool into its next save.
  track.metadata.tool.clear();
  track.metadata.tool_version = 0;
  LoadNotes notes;
  notes.refused_journals = std::move(refused_journals);
  notes.short_file = data->size() < offset + TRACK_BLOCK_SIZE;

  if (const std::optional<StorageFormat> format =
          ReadAttachedMetadata(name, *data, context.clock, track.metadata, track.grid)) {
    track.storage_format = *format;
  } else if (!IdentifyKnownTrack(track.grid, track.metadata, context.registry_path, context.clock)) {
    DetectCreator(track.grid, context, track.metadata, track.storage_format);
  }
  return notes;
}

TrackWriteResult SaveTrackFile(const std::string& path, TrackRecords track, double clock, std::string* leftover_companion,
                               std::vector<std::string>* refused_journals) {
  std::string name = WithTrackExtension(path);
  // A split save under a companion's name would put the metadata over the track.
  if (IsSplit(track.storage_format) && EndsWithIgnoringCase(FileNamePart(name), ".smd"))
    return TrackWriteResult::CompanionName;
  // From the first look at the folder to the last rename no other editor
  // saves there, so the pair ends as one save wrote it.
  const FolderLock lock(DirectoryPart(name));
  if (!lock.held()) return TrackWriteResult::WriteFailed;
  std::string companion = CompanionFileName(name);
  TrackMetadata metadata = track.metadata;
  StorageFormat format = track.storage_format;
  // A pair left half replaced is finished before deciding which companion is stale.
  std::vector<std::string> refused = FinishInterruptedWrites(DirectoryPart(name));
  if (refused_journals) *refused_journals = std::move(refused);
  const CompanionCleanup cleanup = IsSplit(format) ? CompanionCleanup{} : StaleCompanions(name);
  if (leftover_companion) *leftover_companion = "";
  for (const std::string& stale : cleanup.stale)
    if (IsCompanionWriteProtected(stale)) return TrackWriteResult::WriteProtected;
  std::vector<FileReplacement> files;
  if (IsReplayName(name)) {
    // Only an existing replay is written, so its name may differ in letter case.
    const std::string replay = ResolvePathCase(name);
    if (IsWriteProtected(replay)) return TrackWriteResult::WriteProtected;
    Bytes content;
    const TrackWriteResult result = TrackFileContent(replay, track.grid, content);
    if (result != TrackWriteResult::Written) return result;
    files.push_back({replay, content});
  } else {
    if (IsWriteProtected(name) || (IsSplit(format) && IsCompanionWriteProtected(ResolvePathCase(companion)))) {
      return TrackWriteResult::WriteProtected;
    }
    Bytes file = WriteTrackBlock(track.grid);
    if (format == StorageFormat::OneFile) {
      Bytes block = WriteTrackMetadata(metadata, track.grid, format, clock);
      file.insert(file.end(), block.begin(), block.end());
    }
    files.push_back({name, file});
    if (IsSplit(format)) {
      files.push_back({ResolvePathCase(companion), WriteTrackMetadata(metadata, track.grid, format, clock), false});
    }
  }
  // The track and its companion are replaced together: both new or, on any
  // failure, both as they were.
  for (const std::string& stale : cleanup.stale) files.push_back({stale, std::nullopt});
  if (!ReplaceFiles(files)) return TrackWriteResult::WriteFailed;
  if (leftover_companion) *leftover_companion = cleanup.leftover;
  if (IsReplayName(name)) return TrackWriteResult::Written;
  track.current_file_name = FileNamePart(name);
  track.metadata = metadata;
  return TrackWriteResult::Written;
}

std::string LeftoverCompanionMessage(const std::string& companion) {
  return FileNamePart(companion) + " was kept: no track owns it";
}
