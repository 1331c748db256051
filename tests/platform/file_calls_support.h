// Tests put their own system calls under the file replacement: these keep
// the ones in use and give them back afterwards.
#pragma once
#include "platform/file_system_calls.h"

struct ScopedFileCalls {
  FileSystemCalls previous = FileCalls();
  explicit ScopedFileCalls(const FileSystemCalls& calls) { FileCalls() = calls; }
  ~ScopedFileCalls() { FileCalls() = previous; }
  ScopedFileCalls(const ScopedFileCalls&) = delete;
  ScopedFileCalls& operator=(const ScopedFileCalls&) = delete;
};
