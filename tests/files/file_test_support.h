// A simulated full disk for the file tests, and the editor's records of a track.
#pragma once
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "files/storage.h"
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

// The editor's records of one track, and a loader bound to them.
struct Session : StandaloneTrack {
  LoadContext context{100.0, "/nonexistent/plyme.reg", nullptr};

  bool Load(const std::string& path) { return LoadTrackFile(path, Records(), context).has_value(); }
  TrackWriteResult Save(const std::string& path, StorageFormat format) {
    storage_format = format;
    return SaveTrackFile(path, Records(), 100.0);
  }
};
