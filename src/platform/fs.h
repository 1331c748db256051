// File services: existence, length, whole-file reads, atomic writes, directory
// listing, the working directory and the program's own directory.
#pragma once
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
// The whole file, or nothing when it cannot be read.
std::optional<Bytes> ReadWholeFile(const std::string& path);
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
