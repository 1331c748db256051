// What the file dialogs show of a track before it is opened: its grid, and its
// title and author when it has them.  Read from the file on demand and kept,
// so that moving the highlight back and forth reads each file once.
#pragma once
#include <map>
#include <string>

#include "model/track_grid.h"

struct TrackPreview {
  bool readable = false;  // false: no picture, the file could not be read
  TrackGrid grid;
  std::string title, author;  // UTF-8, trimmed; "" when the track has none
};

// Reads the track block of a track file or a replay, and the metadata that
// comes with it (its own block or its companion).  Reads only.
TrackPreview ReadTrackPreview(const std::string& path);

class TrackPreviewCache {
 public:
  // The preview of `path`, read the first time it is asked for.
  const TrackPreview& Get(const std::string& path);
  std::size_t FilesRead() const { return previews_.size(); }

 private:
  std::map<std::string, TrackPreview> previews_;
};
