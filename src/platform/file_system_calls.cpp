/*
 * Fills the table of file calls with lambdas that pass straight through to the system, leaving
 * errno for the caller. The table is built on first use and handed out by reference, so a replaced
 * entry holds for all later calls.
 */
#include "platform/file_system_calls.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// Entries are matched to fields by position; fsync and close share a signature, so swapping them
// would still compile.
FileSystemCalls SystemFileCalls() {
  return {
      [](int directory, const char* name, int flags, mode_t mode) { return ::openat(directory, name, flags, mode); },
      [](int fd, const void* data, size_t size) { return ::write(fd, data, size); },
      [](int fd) { return ::fsync(fd); },
      [](int from_directory, const char* from, int to_directory, const char* to) {
        return ::renameat(from_directory, from, to_directory, to);
      },
      [](int directory, const char* name, int flags) { return ::unlinkat(directory, name, flags); },
      [](int fd, int operation) { return ::flock(fd, operation); },
      [](int fd, mode_t mode) { return ::fchmod(fd, mode); },
      [](int fd, off_t length) { return ::ftruncate(fd, length); },
      [](int fd) { return ::close(fd); },
  };
}

FileSystemCalls& FileCalls() {
  static FileSystemCalls calls = SystemFileCalls();
  return calls;
}
