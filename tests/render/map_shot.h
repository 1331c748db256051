// The map as a user sees it without the editor: `plyme --shot` of a track,
// drawn from the built data with the grid lines and warning markers switched
// off, read back through ImageMagick.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "files/track_file.h"
#include "model/track_grid.h"
#include "run_plyme.h"
#include "screen_capture.h"
#include "test_support.h"

// A home directory of the built data whose settings hide the grid.
inline void MakeHomeWithoutGrid(const std::string& home) {
  for (const char* name : {"xlation.dat", "biggfx.tga", "handicap.cfg", "latin1p.fnt", "terrains.dat"}) {
    auto data = ReadWholeFile(BuiltHomeDirectory() + name);
    ASSERT_TRUE(data) << name;
    ASSERT_TRUE(WriteFileAtomic(home + name, *data)) << name;
  }
  const std::string settings = "grid=no\nwarnings=no\n";
  ASSERT_TRUE(WriteFileAtomic(home + "plyme.cfg", Bytes(settings.begin(), settings.end())));
}

// The shot of `grid`: 660 x 660 pixels, cell (x, y) of the grid (1..30) at
// pixel (22 (x - 1), 22 (y - 1)).  Empty when the shot fails.
inline Image ShotOfGrid(const TrackGrid& grid) {
  const ScratchDirectory scratch;
  MakeHomeWithoutGrid(scratch.path);
  const std::string track = scratch.path + "SHOT.TRK", picture = scratch.path + "shot.tga";
  EXPECT_EQ(WriteTrackToFile(track, grid), TrackWriteResult::Written);
  EXPECT_EQ(RunPlyme({"--shot", track, picture}, scratch.path).exit_code, 0);
  return ReadPictureByImageMagick(picture);
}
