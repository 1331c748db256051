// A simulated full disk for the file tests, and their scratch directories.
#pragma once
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "platform/fs.h"
#include "test_support.h"

// While alive, the process may not write files beyond `limit` bytes: a write
// past it fails the way it fails on a full disk.
struct FileSizeLimit {
  rlimit previous{};
  void (*previous_handler)(int) = nullptr;
  explicit FileSizeLimit(rlim_t limit) {
    ::getrlimit(RLIMIT_FSIZE, &previous);
    previous_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    small.rlim_cur = limit;
    ::setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previous_handler);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
};

inline Bytes ReadBytes(const std::string& path) { return ReadWholeFile(path).value_or(Bytes{}); }
