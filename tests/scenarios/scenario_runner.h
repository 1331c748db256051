// Runs the real editor headless on a script, in a home directory of its own
// (the data files of the build copied in), and reads back the tracks the
// script saved.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "model/track_grid.h"
#include "test_support.h"

// The exit code of a run whose script ended before the editor did.
constexpr int SCRIPT_ENDED = 3;

class EditorScenario : public ::testing::Test {
 protected:
  void SetUp() override;

  // Exit code of `plyme --headless --script` (SCRIPT_ENDED: the script ended first), the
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
// A script line that puts the pointer on the centre of grid cell (x, y) with
// the button (left, right, middle or none) held.
std::string Cell(int x, int y, const char* button = "left");
// A script line that clicks with the button at screen pixel (x, y).
std::string Click(int x, int y, const char* button = "left");
