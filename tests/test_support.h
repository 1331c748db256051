// Helpers shared by the tests: where the real tracks and the built data live.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/fs.h"

// The folder of real player tracks, "" when it is absent (a fresh clone).
inline std::string SharedTracksDirectory() {
  std::string dir = std::string(PLYME_SHARED_DIR) + "tracks/";
  return DirectoryExists(dir) ? dir : "";
}

// The home directory the build fills with the program's data files.
inline std::string BuiltHomeDirectory() { return PLYME_HOME_DIR; }

#define REQUIRE_SHARED_TRACKS()                                                        \
  do {                                                                                 \
    if (SharedTracksDirectory().empty()) GTEST_SKIP() << "../shared/tracks is absent"; \
  } while (0)
