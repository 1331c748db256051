/*
 * Wraps the POSIX file calls: questions about a path, whole-file reads, directory listing, making
 * and removing directories, and lookup without regard to letter case. Directory and file name are
 * joined by plain concatenation, so a directory text without its closing separator would name a
 * different file; WithTrailingSeparator puts one into the right form. DataFilePath rests on
 * ResolvePathCase, which walks a path through ListDirectory one component at a time. Nothing is
 * kept between calls, so each answer holds only for the moment it was asked.
 */
#include "platform/fs.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cctype>
#include <cstdio>

#include "platform/stored_files.h"

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  // The sizes are compared first because std::equal reads as many characters from b as a has.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           // The unsigned parameters matter: tolower is undefined for the negative values a plain
           // char can hold, as in UTF-8 names.
           return std::tolower(x) == std::tolower(y);
         });
}

}  // namespace

bool FileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
  struct stat st;
  return ::stat(path.empty() ? "." : path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

long long FileLength(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<long long>(st.st_size);
}

std::optional<Bytes> ReadWholeFile(const std::string& path, std::size_t max_size) {
  // Plain descriptors: a stream over a directory throws while reading.  Opened
  // without blocking, so that a FIFO is turned away instead of waited on.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<Bytes> data = ReadOpenFile(fd, max_size);
  ::close(fd);
  return data;
}

std::optional<Bytes> ReadOpenFile(int fd, std::size_t max_size) {
  struct stat st;
  // Asked of the open descriptor, not the path, so the checks concern the very file that is read;
  // an oversized file is refused before memory is set aside for it.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<unsigned long long>(st.st_size) > max_size) {
    return std::nullopt;
  }
  // Read the size the file has, then on until the end in case it grew, but
  // never past the limit.
  Bytes data(static_cast<std::size_t>(st.st_size));
  std::size_t filled = 0;
  for (;;) {
    if (filled == data.size()) {
      if (filled > max_size) break;
      // Reached when the reported size is 0, as for files under /proc. The one byte beyond the
      // limit tells a file that just fits from one that is too long: with a limit of 100 the
      // buffer gets 101 bytes, and filling them all makes the result nothing.
      data.resize(std::min(filled + 65536, max_size + 1));
    }
    ssize_t n = ::read(fd, data.data() + filled, data.size() - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
    // A file with a reported size is done once that many bytes are in. One that shrank meanwhile
    // ends at the zero read above and is cut to what came.
    if (filled == static_cast<std::size_t>(st.st_size) && st.st_size > 0) break;
  }
  if (filled > max_size) return std::nullopt;
  data.resize(filled);
  return data;
}

bool IsSymbolicLink(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool DeleteFile(const std::string& path) {
  if (::unlink(path.c_str()) != 0) return false;
  FileDeleted(path);
  return true;
}

std::string DirectoryOf(const std::string& path) {
  std::size_t cut = path.find_last_of(PATH_SEPARATOR);
  return cut == std::string::npos ? "" : path.substr(0, cut + 1);
}

std::string ResolvePathCase(const std::string& path) {
  struct stat st;
  if (path.empty() || ::stat(path.c_str(), &st) == 0) return path;
  // Component by component from the start, so that a path of any depth costs
  // no stack and the walk ends at the first component nothing matches.
  std::string resolved;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = path.find(PATH_SEPARATOR, start);
    const std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!name.empty()) {
      std::string candidate = resolved + name;
      // An exact name wins over one that differs in case; otherwise the first match in listing
      // order is taken. For "Data/a.trk" with only "data/A.TRK" on disk, `resolved` grows from
      // "data" to "data/" to "data/A.TRK".
      if (::stat(candidate.c_str(), &st) != 0) {
        candidate.clear();
        for (const DirectoryEntry& entry : ListDirectory(resolved)) {
          if (SameIgnoringCase(entry.name, name)) {
            candidate = resolved + entry.name;
            break;
          }
        }
        if (candidate.empty()) return path;
      }
      resolved = std::move(candidate);
    }
    if (end == std::string::npos) return resolved;
    resolved += PATH_SEPARATOR;
    start = end + 1;
  }
}

std::vector<DirectoryEntry> ListDirectory(const std::string& directory) {
  std::vector<DirectoryEntry> entries;
  DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
  if (!dir) return entries;
  while (dirent* e = ::readdir(dir)) {
    std::string name = e->d_name;
    if (name == "." || (name[0] == '.' && name != "..")) continue;
    DirectoryEntry entry{name, false};
    struct stat st;
    // stat follows links, so a link to a directory counts as one; an entry that cannot be examined
    // stays listed as a non-directory.
    if (::stat((directory + name).c_str(), &st) == 0) entry.is_directory = S_ISDIR(st.st_mode);
    entries.push_back(entry);
  }
  ::closedir(dir);
  return entries;
}

namespace {

bool IsPlainPath(const std::string& path) {
  return !path.empty() && std::all_of(path.begin(), path.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-';
  });
}

}  // namespace

std::string MakePrivateDirectory() {
  const char* configured = std::getenv("TMPDIR");
  std::string folder = configured != nullptr && IsPlainPath(configured) ? configured : "/tmp";
  std::string name = WithTrailingSeparator(folder) + "plyme-XXXXXX";
  // mkdtemp overwrites the six X in `name` itself, hence the writable data().
  if (::mkdtemp(name.data()) == nullptr) return "";
  return name + PATH_SEPARATOR;
}

void RemovePrivateDirectory(const std::string& directory) {
  if (DIR* dir = ::opendir(directory.c_str())) {
    while (dirent* e = ::readdir(dir)) {
      const std::string name = e->d_name;
      // unlink does not remove subdirectories; if one is present, it and the directory stay.
      if (name != "." && name != "..") ::unlink((directory + name).c_str());
    }
    ::closedir(dir);
  }
  ::rmdir(directory.c_str());
}

std::string WithTrailingSeparator(const std::string& directory) {
  if (directory.empty() || directory.back() == PATH_SEPARATOR) return directory;
  return directory + PATH_SEPARATOR;
}

std::string CurrentDirectory() {
  char buffer[4096];
  if (!::getcwd(buffer, sizeof buffer)) return "";
  return WithTrailingSeparator(buffer);
}

bool MakeDirectories(const std::string& path) {
  std::string built;
  std::size_t at = 0;
  while (at < path.size()) {
    // Searching from at + 1 steps over the separator just reached: "/a/b" gives "/a", then "/a/b".
    std::size_t end = path.find(PATH_SEPARATOR, at + 1);
    if (end == std::string::npos) end = path.size();
    built = path.substr(0, end);
    at = end;
    if (!built.empty() && built.back() != PATH_SEPARATOR && !DirectoryExists(built)) ::mkdir(built.c_str(), 0755);
  }
  // Results of mkdir are ignored, since only the end state counts; a directory another process
  // made in between is fine too.
  return DirectoryExists(path);
}

std::string DataFilePath(const std::string& home_directory, const std::string& file_name) {
  const std::string own = ResolvePathCase(home_directory + file_name);
  if (FileExists(own)) return own;
  const std::string shipped = ResolvePathCase(ProgramDirectory() + file_name);
  return FileExists(shipped) ? shipped : own;
}

std::string ProgramDirectory() {
  char buffer[4096];
  ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return CurrentDirectory();
  // readlink writes no terminating zero, so the length has to come from n.
  std::string path(buffer, static_cast<std::size_t>(n));
  return path.substr(0, path.find_last_of(PATH_SEPARATOR) + 1);
}
