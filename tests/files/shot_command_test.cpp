// `plyme --shot` of real tracks, the whole program, in every format.
#include <gtest/gtest.h>

#include "../render/screen_capture.h"
#include "run_plyme.h"
#include "test_support.h"

namespace {

TEST(ShotCommand, EveryFormatOfARealTrackOpensWithTheGridsSize) {
  REQUIRE_SHARED_TRACKS();
  const std::string track = SharedTracksDirectory() + "ZCT070.TRK";
  const ScratchDirectory scratch;
  const std::string out = scratch.path + "zct070";
  Image tga;
  for (const char* extension : {".tga", ".bmp", ".png", ".jpg", ".pcx", ".gif"}) {
    const std::string path = out + extension;
    DeleteFile(path);
    ASSERT_EQ(RunPlyme({"--shot", track, path}, "", true).exit_code, 0) << extension;
    const Image picture = ReadPictureByImageMagick(path);
    EXPECT_EQ(picture.width, 661) << extension;  // the configuration shows the grid
    EXPECT_EQ(picture.height, 661) << extension;
    if (tga.Empty()) tga = picture;
    // Lossless formats hold the same picture as the TGA (GIF only where its palette suffices).
    if (std::string(extension) == ".bmp" || std::string(extension) == ".png" || std::string(extension) == ".pcx") {
      EXPECT_EQ(picture.pixels, tga.pixels) << extension;
    }
    DeleteFile(path);
  }
  EXPECT_FALSE(tga.Empty());
  // The closing grid line and a cell's top-left grid line are black.
  EXPECT_EQ(tga.At(660, 100), 0xFF000000u);
  EXPECT_EQ(tga.At(22 * 7, 22 * 7 + 5), 0xFF000000u);
}

TEST(ShotCommand, BadTrackOrPictureGivesANonZeroExitCode) {
  REQUIRE_SHARED_TRACKS();
  const ScratchDirectory scratch;
  const std::string out = scratch.path + "bad.png";
  EXPECT_NE(RunPlyme({"--shot", scratch.path + "no_such_track.trk", out}, "", true).exit_code, 0);
  EXPECT_FALSE(FileExists(out));
  EXPECT_NE(RunPlyme({"--shot", SharedTracksDirectory() + "ZCT070.TRK", scratch.path + "shot.unknown"}, "", true).exit_code, 0);
  EXPECT_NE(RunPlyme({"--shot", SharedTracksDirectory() + "ZCT070.TRK"}, "", true).exit_code, 0);
}

}  // namespace
