// Runs the real editor headless on a script, in a home directory of its own
// (the data files of the build copied in), and reads back the tracks the
// script saved.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "model/track_grid.h"
#include "test_support.h"

class EditorScenario : public ::testing::Test {
 protected:
  void SetUp() override;

  // Exit code of `plyme --headless --script` (3: the script ended first), the
  // about box closed before the script begins.  A save-track step runs as soon
  // as the step before it has been taken in, which for a key is before the key
  // is handled: scripts wait a moment first.
  int Run(const std::string& script, const std::string& track = "");
  // As Run, but the script starts with the about box still open.
  int RunAsWritten(const std::string& script, const std::string& track = "");
  // A track the script wrote with save-track, relative to the home directory.
  TrackGrid SavedTrack(const std::string& name);

  ScratchDirectory scratch;
  std::string home = scratch.path;  // ends in PATH_SEPARATOR
};

// Script lines that press a key `count` times.
std::string Keys(const std::string& key, int count);
