// File services: existence, length, whole-file reads, atomic writes, directory
// listing, the working directory and the program's own directory.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// Directory texts are empty (the current directory) or end in this separator.
constexpr char PATH_SEPARATOR = '/';

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// -1 when the file does not exist.
long long FileLength(const std::string& path);
// Every reader names the most it takes of its kind of file; this one serves
// the program's own data files (the sprite sheet is the largest of them).
constexpr std::size_t MAX_DATA_FILE_SIZE = std::size_t{64} << 20;

// The whole file, or nothing when it cannot be read, is no regular file (a
// FIFO or a device would block or never end) or is longer than `max_size`.
std::optional<Bytes> ReadWholeFile(const std::string& path, std::size_t max_size = MAX_DATA_FILE_SIZE);
// Writes a temporary file beside `path`, flushes it and renames it over `path`,
// so a failing write leaves the old file whole.  False on any failure.
bool WriteFileAtomic(const std::string& path, const Bytes& data);
bool WriteFileAtomic(const std::string& path, const std::string& data);
bool DeleteFile(const std::string& path);

// On case-sensitive systems a name that does not exist as typed is looked up
// without regard to letter case within its directory.  Returns the path that
// exists, or `path` itself when nothing matches.
std::string ResolvePathCase(const std::string& path);

struct DirectoryEntry {
  std::string name;
  bool is_directory = false;
};
// Every entry except "." (".." included), hidden entries left out.
std::vector<DirectoryEntry> ListDirectory(const std::string& directory);

// Both end in PATH_SEPARATOR.
std::string CurrentDirectory();
std::string ProgramDirectory();
// Appends PATH_SEPARATOR when the text is not empty and does not end in one.
std::string WithTrailingSeparator(const std::string& directory);
