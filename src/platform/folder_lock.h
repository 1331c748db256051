// Saves into one folder, one process at a time.  While a FolderLock is alive
// no other process that takes one changes the files of that folder: saves of
// a track with its companion, the finishing of interrupted saves and the
// clean-up of temporaries all take it.  It is an advisory lock (flock) on the
// folder itself, so it needs no file of its own and holds for a track that
// does not exist yet.  A process takes it once per folder, however often it
// takes it again inside; another process waits for it a few seconds at most.
// On a file system without locks it is held without one.
#pragma once
#include <string>

// One try at an exclusive advisory lock on an open file, taken up again when
// a signal interrupts it.
enum class LockAttempt { Taken, HeldElsewhere, NoLocksHere, Failed };
LockAttempt TryLock(int fd);

class FolderLock {
 public:
  explicit FolderLock(const std::string& directory);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // False when the folder cannot be opened or another process kept it past the wait.
  bool held() const { return folder_ >= 0; }
  // The open folder, for calls relative to it.
  int folder() const { return folder_; }

 private:
  int folder_ = -1;
};
