// The system calls that change files when files are replaced, gathered in one
// table, so that a test can watch their order on real files, make one of them
// fail, or let the process die just before any one of them.
#pragma once
#include <sys/types.h>

struct FileSystemCalls {
  int (*openat)(int directory, const char* name, int flags, mode_t mode);
  ssize_t (*write)(int fd, const void* data, size_t size);
  int (*fsync)(int fd);
  int (*renameat)(int from_directory, const char* from, int to_directory, const char* to);
  int (*unlinkat)(int directory, const char* name, int flags);
  int (*flock)(int fd, int operation);
  int (*fchmod)(int fd, mode_t mode);
  int (*ftruncate)(int fd, off_t length);
  int (*close)(int fd);
};

// The operating system's own calls.
FileSystemCalls SystemFileCalls();
// The calls the file replacement makes: the system's unless a test put others
// in their place.
FileSystemCalls& FileCalls();
