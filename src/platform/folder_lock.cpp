/*
 * Holds a folder through an exclusive flock on its open descriptor, which keeps other processes
 * out. Within the process a map counts the holders of each folder, so nested or parallel locks
 * share the first descriptor. The last holder to go closes it, which also gives up the flock.
 */
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/file_system_calls.h"

namespace {

// A save holds the lock for milliseconds; only a writer that was stopped
// half way keeps it longer.
constexpr auto LONGEST_WAIT = std::chrono::seconds(10);
constexpr auto FIRST_PAUSE = std::chrono::milliseconds(1);
constexpr auto LONGEST_PAUSE = std::chrono::milliseconds(5);

struct HeldFolder {
  int folder = -1;
  int holders = 0;
};

std::mutex held_mutex;
// Keyed by device and inode, so different spellings of one folder's path meet in one entry.
std::map<std::pair<dev_t, ino_t>, HeldFolder>& HeldFolders() {
  static std::map<std::pair<dev_t, ino_t>, HeldFolder> held;
  return held;
}

// Waits for the folder's lock; false when another process kept it too long.
bool Lock(int folder) {
  const auto deadline = std::chrono::steady_clock::now() + LONGEST_WAIT;
  auto pause = FIRST_PAUSE;
  for (;;) {
    switch (TryLock(folder)) {
      case LockAttempt::Taken:
      case LockAttempt::NoLocksHere: return true;
      case LockAttempt::Failed: return false;
      case LockAttempt::HeldElsewhere: break;
    }
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(pause);
    // The pauses run 1, 2, 4, 5, 5 ms and so on.
    pause = std::min(pause * 2, LONGEST_PAUSE);
  }
}

std::pair<dev_t, ino_t> Identity(const struct stat& st) { return {st.st_dev, st.st_ino}; }

}  // namespace

LockAttempt TryLock(int fd) {
  for (;;) {
    if (FileCalls().flock(fd, LOCK_EX | LOCK_NB) == 0) return LockAttempt::Taken;
    if (errno == EINTR) continue;
    if (errno == EWOULDBLOCK) return LockAttempt::HeldElsewhere;
    // Lock counts this as success, leaving only the holder count within this process.
    if (errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS || errno == EINVAL) return LockAttempt::NoLocksHere;
    return LockAttempt::Failed;
  }
}

FolderLock::FolderLock(const std::string& directory) {
  const int folder = FileCalls().openat(AT_FDCWD, directory.empty() ? "." : directory.c_str(),
                                        O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  struct stat st;
  if (folder < 0) return;
  if (::fstat(folder, &st) != 0) {
    FileCalls().close(folder);
    return;
  }
  // Kept during the wait in Lock too, so other threads cannot see an entry whose lock is still
  // undecided.
  std::lock_guard guard(held_mutex);
  HeldFolder& held = HeldFolders()[Identity(st)];
  // A flock belongs to the open file description, so locking this second descriptor would conflict
  // with our own first one.
  if (held.holders > 0) {
    FileCalls().close(folder);
  } else if (Lock(folder)) {
    held.folder = folder;
  } else {
    FileCalls().close(folder);
    // The lookup above created the entry; without a lock it must not stay.
    HeldFolders().erase(Identity(st));
    return;
  }
  ++held.holders;
  folder_ = held.folder;
}

FolderLock::~FolderLock() {
  if (folder_ < 0) return;
  struct stat st;
  std::lock_guard guard(held_mutex);
  if (::fstat(folder_, &st) != 0) return;
  auto at = HeldFolders().find(Identity(st));
  if (at == HeldFolders().end() || --at->second.holders > 0) return;
  FileCalls().close(at->second.folder);
  HeldFolders().erase(at);
}
