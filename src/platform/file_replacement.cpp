// Replacing files so that a failure or a kill never leaves them half written
// or, for a group of files, some new and some old.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>

#include "platform/fs.h"
#include "platform/stored_files.h"

namespace {

// Short, so that a name as long as the system allows can still be replaced;
// hidden, so that the file browser does not list it.
constexpr const char* TEMPORARY_PATTERN = ".plyme-XXXXXX";
constexpr const char* JOURNAL_PATTERN = ".plyme-journal-XXXXXX";
constexpr const char* JOURNAL_PREFIX = ".plyme-journal-";
constexpr const char* TEMPORARY_PREFIX = ".plyme-";
// Earlier versions named their temporaries after the file.
constexpr const char* OLD_TEMPORARY_MARK = ".plyme-tmp-";
constexpr const char* JOURNAL_HEADER = "plyme journal 1";
constexpr const char* JOURNAL_END = "end";
// A temporary is created a moment before its writer locks it; one younger
// than this is left alone even when unlocked.
constexpr std::time_t TEMPORARY_GRACE_SECONDS = 5;
constexpr int MAX_LINK_DEPTH = 40;

// How a prepared file reaches its target.
enum class StepKind : char { Rename = 'R', CopyInPlace = 'C', Delete = 'D' };

struct Step {
  StepKind kind;
  std::string temporary;  // empty for Delete
  std::string target;
  int lock = -1;  // the temporary, held open and locked until the end
};

std::string DirectoryOf(const std::string& path) {
  const std::size_t cut = path.find_last_of(PATH_SEPARATOR);
  return cut == std::string::npos ? "" : path.substr(0, cut + 1);
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// The file a chain of symbolic links ends at (the path itself when it is none).
std::string FollowLinks(std::string path) {
  for (int depth = 0; depth < MAX_LINK_DEPTH; ++depth) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
    const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) return path;
    target.resize(static_cast<std::size_t>(n));
    path = target.front() == PATH_SEPARATOR ? target : DirectoryOf(path) + target;
  }
  return path;
}

void FlushDirectory(const std::string& directory) {
  const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Overwrites the file's own content, keeping its inode and so its other names.
bool WriteInPlace(const std::string& path, const Bytes& data) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, data.data(), data.size()) && ::ftruncate(fd, static_cast<off_t>(data.size())) == 0 &&
            ::fsync(fd) == 0;
  return (::close(fd) == 0) && ok;
}

void Release(Step& step) {
  if (step.lock >= 0) ::close(step.lock);
  step.lock = -1;
}

void Abandon(std::vector<Step>& steps) {
  for (Step& step : steps) {
    if (!step.temporary.empty()) ::unlink(step.temporary.c_str());
    Release(step);
  }
}

// Writes the new content beside the target, flushed and locked; false when
// the target may not or cannot be replaced.
bool Prepare(const FileReplacement& file, Step& step) {
  if (!file.data) {
    struct stat st;
    step = {StepKind::Delete, "", file.path};
    return ::lstat(file.path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode);
  }
  const std::string target = FollowLinks(file.path);
  struct stat old;
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && (!S_ISREG(old.st_mode) || IsWriteProtected(target))) return false;
  std::string temporary = DirectoryOf(target) + TEMPORARY_PATTERN;
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return false;
  step = {exists && old.st_nlink > 1 ? StepKind::CopyInPlace : StepKind::Rename, temporary, target, fd};
  ::flock(fd, LOCK_EX);
  // The permissions of the file being replaced; a new file gets the usual ones.
  mode_t mode = 0666;
  if (exists) {
    mode = old.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode &= ~mask;
  }
  return ::fchmod(fd, mode) == 0 && WriteAll(fd, file.data->data(), file.data->size()) && ::fsync(fd) == 0;
}

bool Apply(const Step& step) {
  switch (step.kind) {
    case StepKind::Rename: return ::rename(step.temporary.c_str(), step.target.c_str()) == 0;
    case StepKind::CopyInPlace: {
      const std::optional<Bytes> data = ReadWholeFile(step.temporary, MAX_DATA_FILE_SIZE);
      if (!data || !WriteInPlace(step.target, *data)) return false;
      ::unlink(step.temporary.c_str());
      return true;
    }
    case StepKind::Delete: return ::unlink(step.target.c_str()) == 0 || errno == ENOENT;
  }
  return false;
}

Bytes JournalText(const std::vector<Step>& steps) {
  std::string text = std::string(JOURNAL_HEADER) + '\0';
  for (const Step& step : steps) {
    text += static_cast<char>(step.kind);
    text += '\0' + step.temporary + '\0' + step.target + '\0';
  }
  text += std::string(JOURNAL_END) + '\0';
  return Bytes(text.begin(), text.end());
}

// The steps of a journal, or nothing when it was not written to its end (the
// renames had then not begun).
std::optional<std::vector<Step>> ReadJournal(const Bytes& journal) {
  std::vector<std::string> fields;
  std::string field;
  for (std::uint8_t byte : journal) {
    if (byte != 0) {
      field += static_cast<char>(byte);
    } else {
      fields.push_back(field);
      field.clear();
    }
  }
  if (fields.size() < 2 || fields.front() != JOURNAL_HEADER || fields.back() != JOURNAL_END ||
      (fields.size() - 2) % 3 != 0)
    return std::nullopt;
  std::vector<Step> steps;
  for (std::size_t at = 1; at + 2 < fields.size(); at += 3) {
    const std::string& kind = fields[at];
    if (kind.size() != 1 || (kind[0] != 'R' && kind[0] != 'C' && kind[0] != 'D')) return std::nullopt;
    steps.push_back({static_cast<StepKind>(kind[0]), fields[at + 1], fields[at + 2]});
  }
  return steps;
}

// Locks a file nobody else holds; -1 when another process holds it.
int LockIfFree(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Carries out the steps of a journal whose writer died; adds the temporaries
// that a step still needs (it failed again, or the writer is still at work)
// to `needed`.
void FinishJournal(const std::string& path, std::vector<std::string>& needed) {
  const int lock = LockIfFree(path);
  if (lock < 0) return;  // its writer is still at work, and holds its temporaries locked
  const std::optional<Bytes> text = ReadWholeFile(path, MAX_DATA_FILE_SIZE);
  const std::optional<std::vector<Step>> steps = text ? ReadJournal(*text) : std::nullopt;
  bool done = true;
  if (steps) {
    // Every new content was on disk before the journal was: carry each step out.
    for (const Step& step : *steps) {
      struct stat st;
      const bool pending = step.kind == StepKind::Delete || ::lstat(step.temporary.c_str(), &st) == 0;
      if (pending && !Apply(step)) {
        done = false;
        needed.push_back(step.temporary);
      }
    }
  }
  if (done) ::unlink(path.c_str());
  ::close(lock);
}

bool IsOldTemporary(const std::string& name) { return name.find(OLD_TEMPORARY_MARK) != std::string::npos; }

}  // namespace

bool IsWriteProtected(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return false;
  return (st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

bool ReplaceFiles(const std::vector<FileReplacement>& files) {
  // A write past the process's file-size limit would kill the program with
  // SIGXFSZ; ignored, it fails like a full disk and is reported as such.
  ::signal(SIGXFSZ, SIG_IGN);
  if (files.empty()) return true;
  // Whatever an earlier run left half done here is finished before anything new.
  FinishInterruptedWrites(DirectoryOf(files[0].path));
  std::vector<Step> steps(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (!Prepare(files[i], steps[i])) {
      Abandon(steps);
      return false;
    }
  }
  std::string journal;
  int journal_fd = -1;
  if (steps.size() > 1 || (steps.size() == 1 && steps[0].kind == StepKind::CopyInPlace)) {
    journal = DirectoryOf(files[0].path) + JOURNAL_PATTERN;
    journal_fd = ::mkstemp(journal.data());
    const Bytes text = JournalText(steps);
    const bool written = journal_fd >= 0 && ::flock(journal_fd, LOCK_EX) == 0 &&
                         WriteAll(journal_fd, text.data(), text.size()) && ::fsync(journal_fd) == 0;
    if (!written) {
      if (journal_fd >= 0) {
        ::unlink(journal.c_str());
        ::close(journal_fd);
      }
      Abandon(steps);
      return false;
    }
    FlushDirectory(DirectoryOf(journal));
  }
  bool ok = true;
  std::vector<std::string> directories;
  for (Step& step : steps) {
    ok = Apply(step) && ok;
    const std::string directory = DirectoryOf(step.target);
    if (std::find(directories.begin(), directories.end(), directory) == directories.end()) directories.push_back(directory);
  }
  for (const std::string& directory : directories) FlushDirectory(directory);
  for (Step& step : steps) Release(step);
  // A step that failed stays in the journal, for FinishInterruptedWrites to retry.
  if (journal_fd >= 0) {
    if (ok) ::unlink(journal.c_str());
    ::close(journal_fd);
  } else if (!ok) {
    Abandon(steps);
  }
  if (ok) {
    for (const FileReplacement& file : files) file.data ? FileWritten(file.path) : FileDeleted(file.path);
  }
  return ok;
}

bool WriteFileAtomic(const std::string& path, const Bytes& data) { return ReplaceFiles({{path, data}}); }

bool WriteFileAtomic(const std::string& path, const std::string& data) {
  return WriteFileAtomic(path, Bytes(data.begin(), data.end()));
}

void FinishInterruptedWrites(const std::string& directory) {
  DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
  if (!dir) return;
  std::vector<std::string> journals, temporaries;
  while (dirent* e = ::readdir(dir)) {
    const std::string name = e->d_name;
    if (name.starts_with(JOURNAL_PREFIX)) journals.push_back(directory + name);
    else if (name.starts_with(TEMPORARY_PREFIX) || IsOldTemporary(name)) temporaries.push_back(directory + name);
  }
  ::closedir(dir);
  std::vector<std::string> needed;
  for (const std::string& journal : journals) FinishJournal(journal, needed);
  const std::time_t now = std::time(nullptr);
  for (const std::string& temporary : temporaries) {
    struct stat st;
    if (::lstat(temporary.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || now - st.st_mtime < TEMPORARY_GRACE_SECONDS ||
        std::find(needed.begin(), needed.end(), temporary) != needed.end())
      continue;
    const int lock = LockIfFree(temporary);
    if (lock < 0) continue;
    ::unlink(temporary.c_str());
    ::close(lock);
  }
}
