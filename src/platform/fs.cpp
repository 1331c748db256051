#include "platform/fs.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cctype>
#include <cstdio>

#include "platform/stored_files.h"

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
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

std::optional<Bytes> ReadWholeFile(const std::string& path) {
  // Plain descriptors: a stream over a directory throws while reading.
  int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return std::nullopt;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  // Read the size the file has, then on until the end in case it grew.
  Bytes data(static_cast<std::size_t>(st.st_size));
  std::size_t filled = 0;
  for (;;) {
    if (filled == data.size()) data.resize(filled + 65536);
    ssize_t n = ::read(fd, data.data() + filled, data.size() - filled);
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
    if (filled == static_cast<std::size_t>(st.st_size) && st.st_size > 0) break;
  }
  ::close(fd);
  data.resize(filled);
  return data;
}

bool WriteFileAtomic(const std::string& path, const Bytes& data) {
  // A unique temporary name, so two running editors writing the same file
  // (the shared clipboard) never write into each other's temporary.
  std::string temporary = path + ".plyme-tmp-XXXXXX";
  int fd = ::mkstemp(temporary.data());
  if (fd < 0) return false;
  // Keep the permissions of the file being replaced; a new file gets the
  // usual ones.
  struct stat old;
  mode_t mode = 0666;
  if (::stat(path.c_str(), &old) == 0) {
    mode = old.st_mode & 07777;
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode &= ~mask;
  }
  bool ok = ::fchmod(fd, mode) == 0;
  ok = ok && WriteAll(fd, data.data(), data.size()) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok) ok = ::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(temporary.c_str());
  if (ok) FileWritten(path);
  return ok;
}

bool WriteFileAtomic(const std::string& path, const std::string& data) {
  return WriteFileAtomic(path, Bytes(data.begin(), data.end()));
}

bool DeleteFile(const std::string& path) {
  if (::unlink(path.c_str()) != 0) return false;
  FileDeleted(path);
  return true;
}

std::string ResolvePathCase(const std::string& path) {
  struct stat st;
  if (path.empty() || ::stat(path.c_str(), &st) == 0) return path;
  std::size_t cut = path.find_last_of(PATH_SEPARATOR);
  std::string directory = cut == std::string::npos ? "" : path.substr(0, cut + 1);
  std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
  if (!directory.empty() && ::stat(directory.c_str(), &st) != 0 && directory.size() > 1) {
    std::string resolved = ResolvePathCase(directory.substr(0, directory.size() - 1));
    directory = resolved + PATH_SEPARATOR;
  }
  for (const DirectoryEntry& entry : ListDirectory(directory)) {
    if (SameIgnoringCase(entry.name, name)) return directory + entry.name;
  }
  return path;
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
    if (::stat((directory + name).c_str(), &st) == 0) entry.is_directory = S_ISDIR(st.st_mode);
    entries.push_back(entry);
  }
  ::closedir(dir);
  return entries;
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

std::string ProgramDirectory() {
  char buffer[4096];
  ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return CurrentDirectory();
  std::string path(buffer, static_cast<std::size_t>(n));
  return path.substr(0, path.find_last_of(PATH_SEPARATOR) + 1);
}
