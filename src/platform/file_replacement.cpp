// Replacing files so that a failure or a kill never leaves them half written
// or, for a group of files, some new and some old.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <mutex>
#include <set>
#include <tuple>

#include "platform/file_system_calls.h"
#include "platform/folder_lock.h"
#include "platform/fs.h"
#include "platform/journal.h"
#include "platform/replacement_names.h"
#include "platform/stored_files.h"

namespace {

constexpr int MAX_LINK_DEPTH = 40;
// A fresh id is drawn again when a temporary of its name is already there.
constexpr int ID_ATTEMPTS = 8;
constexpr std::size_t MAX_JOURNAL_SIZE = 64 * 1024;

// A file of a folder held by a FolderLock, and the name of it there.
struct Place {
  std::string folder;  // empty or ending in PATH_SEPARATOR
  std::string name;
};

Place PlaceOf(const std::string& path) {
  const std::size_t cut = path.find_last_of(PATH_SEPARATOR);
  if (cut == std::string::npos) return {"", path};
  return {path.substr(0, cut + 1), path.substr(cut + 1)};
}

struct Step {
  JournalStep file;
  int folder = -1;  // the open folder of the target and its temporary
  int lock = -1;    // the temporary, held open and locked until the end
};

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = FileCalls().write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Locks a file of ours without waiting; a file system without locks has none to take.
bool LockNow(int fd) {
  const LockAttempt attempt = TryLock(fd);
  return attempt == LockAttempt::Taken || attempt == LockAttempt::NoLocksHere;
}

bool StatAt(int folder, const std::string& name, struct stat& st) {
  return ::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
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
    path = target.front() == PATH_SEPARATOR ? target : PlaceOf(path).folder + target;
  }
  return path;
}

int OpenAt(int folder, const std::string& name, int flags, mode_t mode = 0) {
  return FileCalls().openat(folder, name.c_str(), flags | O_CLOEXEC | O_NOFOLLOW, mode);
}

// Overwrites the file's own content, keeping its inode and so its other names.
bool WriteInPlace(int folder, const std::string& name, const Bytes& data) {
  const int fd = OpenAt(folder, name, O_WRONLY);
  if (fd < 0) return false;
  const bool ok = WriteAll(fd, data.data(), data.size()) &&
                  FileCalls().ftruncate(fd, static_cast<off_t>(data.size())) == 0 && FileCalls().fsync(fd) == 0;
  return FileCalls().close(fd) == 0 && ok;
}

void Release(Step& step) {
  if (step.lock >= 0) FileCalls().close(step.lock);
  step.lock = -1;
}

void Abandon(std::vector<Step>& steps) {
  for (Step& step : steps) {
    if (step.lock >= 0) FileCalls().unlinkat(step.folder, step.file.temporary.c_str(), 0);
    Release(step);
  }
}

// A new temporary of ours in `folder`, locked; -1 on failure, with `taken`
// set when a file of its name is already there.
int CreateTemporary(int folder, const std::string& name, bool& taken) {
  const int fd = OpenAt(folder, name, O_WRONLY | O_CREAT | O_EXCL, 0600);
  taken = fd < 0 && errno == EEXIST;
  if (fd < 0) return -1;
  if (!LockNow(fd)) {
    FileCalls().unlinkat(folder, name.c_str(), 0);
    FileCalls().close(fd);
    return -1;
  }
  return fd;
}

// Writes the new content beside the target, flushed and locked; false when
// the target may not or cannot be replaced.
bool Prepare(const FileReplacement& file, const Place& place, int folder, const std::string& temporary, Step& step,
             bool& taken) {
  struct stat old;
  const bool exists = StatAt(folder, place.name, old);
  const bool link = exists && S_ISLNK(old.st_mode);
  step = {{StepKind::Rename, "", 0, place.name, exists ? static_cast<std::uint64_t>(old.st_ino) : 0}, folder};
  if (exists && !link && (!S_ISREG(old.st_mode) || IsWriteProtected(place.folder + place.name))) return false;
  if (!file.data) {
    step.file.kind = StepKind::Delete;
    return true;
  }
  if (exists && !link && old.st_nlink > 1 && file.follow_links) step.file.kind = StepKind::CopyInPlace;
  step.file.temporary = temporary;
  step.lock = CreateTemporary(folder, temporary, taken);
  if (step.lock < 0) return false;
  // The permissions of the file being replaced; a new file gets the usual ones.
  mode_t mode = 0666;
  if (exists && !link) {
    mode = old.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode &= ~mask;
  }
  struct stat written;
  if (FileCalls().fchmod(step.lock, mode) != 0 || !WriteAll(step.lock, file.data->data(), file.data->size()) ||
      FileCalls().fsync(step.lock) != 0 || ::fstat(step.lock, &written) != 0)
    return false;
  step.file.temporary_inode = static_cast<std::uint64_t>(written.st_ino);
  return true;
}

bool Apply(int folder, const JournalStep& step) {
  switch (step.kind) {
    case StepKind::Rename:
      return FileCalls().renameat(folder, step.temporary.c_str(), folder, step.target.c_str()) == 0;
    case StepKind::CopyInPlace: {
      const int fd = OpenAt(folder, step.temporary, O_RDONLY | O_NONBLOCK);
      if (fd < 0) return false;
      const std::optional<Bytes> data = ReadOpenFile(fd, MAX_DATA_FILE_SIZE);
      FileCalls().close(fd);
      if (!data || !WriteInPlace(folder, step.target, *data)) return false;
      FileCalls().unlinkat(folder, step.temporary.c_str(), 0);
      return true;
    }
    case StepKind::Delete:
      return FileCalls().unlinkat(folder, step.target.c_str(), 0) == 0 || errno == ENOENT;
  }
  return false;
}

// Puts the journal of the steps on disk under its name, whole and locked:
// written and flushed as a temporary first, then renamed.  The descriptor
// that holds its lock, or -1.
int WriteJournal(int folder, const std::string& id, const std::vector<Step>& steps) {
  std::vector<JournalStep> files;
  for (const Step& step : steps) files.push_back(step.file);
  const Bytes text = JournalText(files);
  const std::string temporary = TemporaryName(id, static_cast<int>(steps.size()));
  bool taken = false;
  const int fd = CreateTemporary(folder, temporary, taken);
  if (fd < 0) return -1;
  if (WriteAll(fd, text.data(), text.size()) && FileCalls().fsync(fd) == 0 &&
      FileCalls().renameat(folder, temporary.c_str(), folder, JournalName(id).c_str()) == 0) {
    if (FileCalls().fsync(folder) == 0) return fd;
    FileCalls().unlinkat(folder, JournalName(id).c_str(), 0);
  } else {
    FileCalls().unlinkat(folder, temporary.c_str(), 0);
  }
  FileCalls().close(fd);
  return -1;
}

// Locks a file nobody else holds; -1 when another process holds it.
int LockIfFree(int folder, const std::string& name) {
  const int fd = OpenAt(folder, name, O_RDONLY | O_NONBLOCK);
  if (fd < 0) return -1;
  if (TryLock(fd) == LockAttempt::Taken) return fd;
  FileCalls().close(fd);
  return -1;
}

// Where a step of a journal stands now.
enum class StepState { Done, Ready, Foreign };

StepState StateOf(int folder, const JournalStep& step) {
  struct stat st;
  if (step.kind != StepKind::Delete) {
    if (!StatAt(folder, step.temporary, st)) return errno == ENOENT ? StepState::Done : StepState::Foreign;
    if (!S_ISREG(st.st_mode) || st.st_ino != step.temporary_inode) return StepState::Foreign;
  }
  if (!StatAt(folder, step.target, st)) {
    if (errno != ENOENT) return StepState::Foreign;
    if (step.kind == StepKind::Delete) return StepState::Done;
    return step.kind == StepKind::Rename && step.target_inode == 0 ? StepState::Ready : StepState::Foreign;
  }
  const bool replaceable = S_ISREG(st.st_mode) || (step.kind != StepKind::CopyInPlace && S_ISLNK(st.st_mode));
  return replaceable && step.target_inode != 0 && st.st_ino == step.target_inode ? StepState::Ready
                                                                                 : StepState::Foreign;
}

std::mutex reported_mutex;

// Says once per process that a journal is left alone; true the first time.
bool ReportOnce(int folder, const std::string& directory, const std::string& name) {
  // A file is told apart by its number and the moment it was last changed.
  static std::set<std::tuple<dev_t, ino_t, time_t, long>> reported;
  struct stat st;
  if (!StatAt(folder, name, st)) return false;
  std::lock_guard guard(reported_mutex);
  if (!reported.insert({st.st_dev, st.st_ino, st.st_ctim.tv_sec, st.st_ctim.tv_nsec}).second) return false;
  std::fprintf(stderr, "plyme: an interrupted save does not match the files of its folder and is left alone: %s%s\n",
               directory.c_str(), name.c_str());
  return true;
}

// Carries out a journal whose writer died, when every step of it checks out.
// Adds the ids of journals still at work or left alone to `kept`, and a journal
// left alone for the first time to `reports`.
void FinishJournal(int folder, const std::string& directory, const std::string& name, std::set<std::string>& kept,
                   std::vector<std::string>& reports) {
  const std::string id = JournalId(name);
  kept.insert(id);
  const auto leave_alone = [&] {
    if (ReportOnce(folder, directory, name)) reports.push_back(directory + name);
  };
  const int lock = OpenAt(folder, name, O_RDONLY | O_NONBLOCK);
  if (lock < 0) {
    if (errno != ENOENT) leave_alone();
    return;
  }
  // Its writer is still at work (where locks fail, the folder's lock has to do).
  if (TryLock(lock) == LockAttempt::HeldElsewhere) {
    FileCalls().close(lock);
    return;
  }
  const std::optional<Bytes> text = ReadOpenFile(lock, MAX_JOURNAL_SIZE);
  std::optional<std::vector<JournalStep>> steps = text ? ReadJournal(*text, id) : std::nullopt;
  std::vector<StepState> states;
  if (steps) {
    for (const JournalStep& step : *steps) states.push_back(StateOf(folder, step));
  }
  if (!steps || std::find(states.begin(), states.end(), StepState::Foreign) != states.end()) {
    leave_alone();
    FileCalls().close(lock);
    return;
  }
  bool done = true;
  for (std::size_t i = 0; i < steps->size(); ++i) {
    if (states[i] == StepState::Ready && !Apply(folder, (*steps)[i])) done = false;
  }
  if (done && FileCalls().fsync(folder) == 0 && FileCalls().unlinkat(folder, name.c_str(), 0) == 0) kept.erase(id);
  FileCalls().close(lock);
}

// The folders written in, each held while alive.
struct HeldFolders {
  std::vector<std::string> names;  // sorted, each once
  std::vector<std::unique_ptr<FolderLock>> locks;

  explicit HeldFolders(const std::vector<Place>& places) {
    for (const Place& place : places) names.push_back(place.folder);
    // Always in one order, so that two processes never wait for each other.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    for (const std::string& name : names) locks.push_back(std::make_unique<FolderLock>(name));
  }
  bool held() const {
    return std::all_of(locks.begin(), locks.end(), [](const auto& lock) { return lock->held(); });
  }
  int FolderOf(const Place& place) const {
    return locks[std::lower_bound(names.begin(), names.end(), place.folder) - names.begin()]->folder();
  }
};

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
  if (files.size() >= static_cast<std::size_t>(MAX_REPLACEMENT_TEMPORARIES)) return false;
  std::vector<Place> places;
  for (const FileReplacement& file : files)
    places.push_back(PlaceOf(file.follow_links && file.data ? FollowLinks(file.path) : file.path));
  const HeldFolders folders(places);
  if (!folders.held()) return false;
  // Whatever an earlier run left half done here is finished before anything new.
  for (const std::string& folder : folders.names) FinishInterruptedWrites(folder);
  std::vector<Step> steps(files.size());
  std::string id;
  bool prepared = false;
  for (int attempt = 0; attempt < ID_ATTEMPTS && !prepared; ++attempt) {
    id = NewReplacementId();
    prepared = true;
    bool taken = false;
    for (std::size_t i = 0; i < files.size() && prepared; ++i) {
      prepared = Prepare(files[i], places[i], folders.FolderOf(places[i]), TemporaryName(id, static_cast<int>(i)),
                         steps[i], taken);
    }
    if (!prepared) Abandon(steps);
    if (!prepared && !taken) return false;
  }
  if (!prepared) return false;
  // A journal names the files of its own folder only: a group that spans
  // folders, or holds other than tracks and companions, goes step by step.
  const bool one_folder = std::all_of(steps.begin(), steps.end(), [&](const Step& s) { return s.folder == steps[0].folder; });
  const bool journal_names = std::all_of(steps.begin(), steps.end(), [](const Step& s) { return IsJournalTargetName(s.file.target); });
  int journal = -1;
  if ((steps.size() > 1 || steps[0].file.kind == StepKind::CopyInPlace) && one_folder && journal_names) {
    journal = WriteJournal(steps[0].folder, id, steps);
    if (journal < 0) {
      Abandon(steps);
      return false;
    }
  }
  bool ok = true;
  for (Step& step : steps) ok = Apply(step.folder, step.file) && ok;
  for (const auto& lock : folders.locks) ok = FileCalls().fsync(lock->folder()) == 0 && ok;
  for (Step& step : steps) Release(step);
  // A step that failed stays in the journal, for FinishInterruptedWrites to retry.
  if (journal >= 0) {
    if (ok) FileCalls().unlinkat(steps[0].folder, JournalName(id).c_str(), 0);
    FileCalls().close(journal);
  } else if (!ok) {
    for (Step& step : steps)
      if (step.file.kind != StepKind::Delete) FileCalls().unlinkat(step.folder, step.file.temporary.c_str(), 0);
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

std::vector<std::string> FinishInterruptedWrites(const std::string& directory) {
  std::vector<std::string> reports;
  const FolderLock lock(directory);
  if (!lock.held()) return reports;
  const int listing = ::dup(lock.folder());
  DIR* dir = listing < 0 ? nullptr : ::fdopendir(listing);
  if (!dir) {
    if (listing >= 0) ::close(listing);
    return reports;
  }
  ::rewinddir(dir);
  std::vector<std::string> journals, temporaries;
  while (dirent* e = ::readdir(dir)) {
    const std::string name = e->d_name;
    if (!JournalId(name).empty()) journals.push_back(name);
    else if (!TemporaryId(name).empty()) temporaries.push_back(name);
  }
  ::closedir(dir);
  std::set<std::string> kept;
  for (const std::string& journal : journals) FinishJournal(lock.folder(), directory, journal, kept, reports);
  for (const std::string& temporary : temporaries) {
    struct stat st;
    if (kept.count(TemporaryId(temporary)) || !StatAt(lock.folder(), temporary, st) || !S_ISREG(st.st_mode)) continue;
    const int held = LockIfFree(lock.folder(), temporary);
    if (held < 0) continue;
    FileCalls().unlinkat(lock.folder(), temporary.c_str(), 0);
    FileCalls().close(held);
  }
  return reports;
}
