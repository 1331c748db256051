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

// Companion of `name` in `directory`.
std::string Companion(const std::string& directory, const std::string& name) {
  std::size_t dot = name.find('.');
  return directory + (dot == std::string::npos ? name + "." : name.substr(0, dot + 1)) + "smd";
}

// A replay names its raced track in free bytes: a separator in them must not
// lead a companion lookup or a later save out of the replay's directory.
std::string SafeFileName(std::string name) {
  std::replace(name.begin(), name.end(), PATH_SEPARATOR, '_');
  std::replace(name.begin(), name.end(), '\\', '_');
  return name;
}

bool IsSplit(StorageFormat format) { return format == StorageFormat::BinarySplit || format == StorageFormat::TextSplit; }

// A companion the format does not use would bring outdated metadata back at
// the next load (which also finds it under another letter case).  But every
// track whose name starts alike shares its name (ZCT.v1.trk and ZCT.v2.trk
// both have ZCT.smd), so it belongs to the track being saved only when that
// track is already there and no other track file of the folder shares it
// (and never when it is the track file itself).
// Returns the companion to delete, or "" for none.
std::string StaleCompanion(const std::string& track_path, const std::string& companion) {
  const std::string existing = ResolvePathCase(companion);
  const std::string track = ResolvePathCase(track_path);
  if (!FileExists(existing) || !FileExists(track) || Lowered(existing) == Lowered(track)) return "";
  const std::string directory = DirectoryPart(track);
  const std::string own = FileNamePart(track), shared = Lowered(FileNamePart(existing));
  for (const DirectoryEntry& entry : ListDirectory(directory)) {
    if (entry.is_directory || entry.name == own || !EndsWithIgnoringCase(entry.name, ".trk")) continue;
    if (Lowered(FileNamePart(Companion(directory, entry.name))) == shared) return "";
  }
  return existing;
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

std::string CompanionFileName(const std::string& path) { return Companion(DirectoryPart(path), FileNamePart(path)); }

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

bool LoadTrackFile(const std::string& path, TrackRecords track, const LoadContext& context) {
  // A save the program did not live to finish is completed first, so the
  // track and its companion are read as a pair; no other editor saves there
  // meanwhile.
  const std::string directory = DirectoryPart(WithTrackExtension(path));
  const FolderLock lock(directory);
  FinishInterruptedWrites(directory);
  std::string name = ResolvePathCase(WithTrackExtension(path));
  std::optional<Bytes> data = ReadWholeFile(name, MAX_TRACK_FILE_SIZE);
  if (!data) return false;
  bool replay = IsReplayName(name);
  if (replay) {
    track.current_file_name = SafeFileName(ReplayTrackName(*data)) + ".trk";
    ReadTrackBlock(*data, LocateReplayTrack(*data), track.grid);
  } else {
    track.current_file_name = FileNamePart(name);
    ReadTrackBlock(*data, 0, track.grid);
  }
  ClearTrackMetadata(track.metadata, context.clock);

  std::string companion = ResolvePathCase(Companion(DirectoryPart(name), track.current_file_name));
  std::optional<Bytes> companion_data;
  if (!replay && data->size() > TRACK_BLOCK_SIZE) {
    Bytes block(data->begin() + TRACK_BLOCK_SIZE, data->end());
    ReadTrackMetadata(block, context.clock, track.metadata, track.grid);
    track.storage_format = StorageFormat::OneFile;
  } else if (FileExists(companion) && (companion_data = ReadWholeFile(companion, MAX_COMPANION_FILE_SIZE))) {
    track.storage_format = ReadTrackMetadata(*companion_data, context.clock, track.metadata, track.grid)
                               .value_or(StorageFormat::BinarySplit);
  } else if (!IdentifyKnownTrack(track.grid, track.metadata, context.registry_path, context.clock)) {
    DetectCreator(track.grid, context, track.metadata, track.storage_format);
  }
  return true;
}

TrackWriteResult SaveTrackFile(const std::string& path, TrackRecords track, double clock) {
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
  FinishInterruptedWrites(DirectoryPart(name));
  const std::string stale = IsSplit(format) ? "" : StaleCompanion(name, companion);
  if (!stale.empty() && IsCompanionWriteProtected(stale)) return TrackWriteResult::WriteProtected;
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
  if (!stale.empty()) files.push_back({stale, std::nullopt});
  if (!ReplaceFiles(files)) return TrackWriteResult::WriteFailed;
  if (IsReplayName(name)) return TrackWriteResult::Written;
  track.current_file_name = FileNamePart(name);
  track.metadata = metadata;
  return TrackWriteResult::Written;
}
