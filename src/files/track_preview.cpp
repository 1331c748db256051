/*
 * Reads the file into memory once, takes the grid and then looks up the texts, and keeps the
 * result in a map under the path as given.
 */
#include "files/track_preview.h"

#include "files/storage.h"
#include "files/track_file.h"
#include "platform/fs.h"
#include "platform/text.h"

TrackPreview ReadTrackPreview(const std::string& path) {
  TrackPreview preview;
  const std::string found = ResolvePathCase(path);
  const std::optional<Bytes> data = ReadWholeFile(found, MAX_TRACK_FILE_SIZE);
  if (!data) return preview;
  // A replay that fits neither header form also gives offset 0.
  ReadTrackBlock(*data, IsReplayName(found) ? LocateReplayTrack(*data) : 0, preview.grid);
  preview.readable = true;
  TrackMetadata metadata;
  TrackGrid colours = preview.grid;  // the metadata's cell colours land here, not in the picture
  if (ReadAttachedMetadata(found, *data, 0, metadata, colours)) {
    preview.title = Trimmed(metadata.title);
    preview.author = Trimmed(metadata.author);
  }
  return preview;
}

const TrackPreview& TrackPreviewCache::Get(const std::string& path) {
  auto found = previews_.find(path);
  // An unreadable file's preview is kept too, so it is not retried.
  if (found == previews_.end()) found = previews_.emplace(path, ReadTrackPreview(path)).first;
  return found->second;
}
