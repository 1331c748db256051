// The last tracks opened, newest first, kept in recent.txt of the home
// directory (one full path a line), so that the Load dialog offers them first.
#pragma once
#include <string>
#include <vector>

constexpr const char* RECENT_FILE_NAME = "recent.txt";
constexpr std::size_t RECENT_TRACKS = 5;
constexpr std::size_t MAX_RECENT_FILE_SIZE = 64 * 1024;

// The list in `home` + recent.txt; empty when there is none.
std::vector<std::string> ReadRecentTracks(const std::string& home);
// `path` first, the others after it without it, at most RECENT_TRACKS.
std::vector<std::string> WithRecentTrack(const std::vector<std::string>& recent, const std::string& path);
// Writes the list; false when it cannot be written.
bool WriteRecentTracks(const std::string& home, const std::vector<std::string>& recent);
