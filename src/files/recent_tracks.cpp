/*
 * Turns a small text file into a short list of distinct paths and back; reading, adding and
 * writing share no state, so the caller passes the list along.
 */
#include "files/recent_tracks.h"

#include <algorithm>

#include "platform/fs.h"

std::vector<std::string> ReadRecentTracks(const std::string& home) {
  std::vector<std::string> recent;
  const std::optional<Bytes> data = ReadWholeFile(home + RECENT_FILE_NAME, MAX_RECENT_FILE_SIZE);
  if (!data) return recent;
  std::string line;
  for (std::size_t i = 0; i <= data->size() && recent.size() < RECENT_TRACKS; ++i) {
    // One step past the last byte counts as a line end, so a final path without one is kept.
    const char c = i < data->size() ? static_cast<char>((*data)[i]) : '\n';
    if (c != '\r' && c != '\n') {
      line += c;
    } else if (!line.empty()) {
      // The first copy wins, so a repeated path keeps its newer place.
      if (std::find(recent.begin(), recent.end(), line) == recent.end()) recent.push_back(line);
      line.clear();
    }
  }
  return recent;
}

std::vector<std::string> WithRecentTrack(const std::vector<std::string>& recent, const std::string& path) {
  std::vector<std::string> list{path};
  for (const std::string& other : recent)
    if (other != path && list.size() < RECENT_TRACKS) list.push_back(other);
  return list;
}

bool WriteRecentTracks(const std::string& home, const std::vector<std::string>& recent) {
  std::string text;
  for (const std::string& path : recent) text += path + "\r\n";
  return WriteFileAtomic(home + RECENT_FILE_NAME, text);
}
