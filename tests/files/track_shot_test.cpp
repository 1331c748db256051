#include "files/track_shot.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "../render/drawing_fixture.h"
#include "../render/screen_capture.h"
#include "files/tga_image.h"
#include "test_support.h"

namespace {

struct TrackShotTest : DrawingTest {
  ScratchDirectory scratch;
  std::string dir = scratch.path;

  GridScene Scene() { return GridSceneOf(); }
};

TEST_F(TrackShotTest, PictureSizeFollowsGridLinesAndSelection) {
  grid.At(1, 2).track = ROAD;
  Image whole = RenderTrackShot(Scene());
  EXPECT_EQ(whole.width, 661);
  EXPECT_EQ(whole.height, 661);
  EXPECT_EQ(whole.At(660, 660), GRID_LINE_COLOUR);

  selection = Selection{3, 5, 1, 2};
  Image part = RenderTrackShot(Scene());
  ASSERT_EQ(part.width, 67);
  ASSERT_EQ(part.height, 89);
  // Taken from left 0, top 22, and never tinted by the selection it covers.
  for (auto [x, y] : {std::pair{0, 0}, {10, 10}, {66, 88}, {30, 50}}) EXPECT_EQ(part.At(x, y), whole.At(x, y + 22));
  EXPECT_EQ(part.At(10, 10), SpriteColour(1, 1));

  editor.show_grid = false;
  selection = Selection{};
  whole = RenderTrackShot(Scene());
  EXPECT_EQ(whole.width, 660);
  EXPECT_EQ(whole.height, 660);
  for (Colour c : whole.pixels) ASSERT_EQ(c >> 24, 0xFFu);
}

TEST_F(TrackShotTest, WrittenTgaReadsBackThroughImageMagick) {
  grid.At(4, 4) = {BIG, 9};
  grid.At(5, 5).border_colour = 0xFF123456;
  Image picture = RenderTrackShot(Scene());
  picture.At(0, 0) = 0x80FFFFFF;  // one translucent pixel makes the file 32 bits deep
  for (const char* name : {"shot24.tga", "shot32.tga"}) {
    const std::string path = dir + name;
    if (std::string(name) == "shot24.tga") picture.At(0, 0) = 0xFF000000;
    ASSERT_TRUE(WriteTgaImage(path, picture));
    const auto file = ReadWholeFile(path);
    ASSERT_TRUE(file);
    EXPECT_EQ((*file)[16], std::string(name) == "shot24.tga" ? 24 : 32);
    EXPECT_EQ(ReadPictureByImageMagick(path).pixels, picture.pixels) << name;
    picture.At(0, 0) = 0x80FFFFFF;
  }
}

TEST_F(TrackShotTest, EveryFormatOpensWithThePicturesSize) {
  grid.At(2, 2).track = ROAD;
  selection = Selection{1, 1, 3, 2};
  const Image picture = RenderTrackShot(Scene());
  for (const char* name : {"a.tga", "a.bmp", "a.png", "a.jpg", "a.pcx", "a.gif", "A.PNG"}) {
    const std::string path = dir + "format_" + name;
    DeleteFile(path);
    ASSERT_TRUE(WriteTrackShot(path, picture)) << name;
    const auto pixels = ReadPictureByImageMagick(path).pixels;
    ASSERT_EQ(pixels.size(), picture.pixels.size()) << name;
    if (std::string(name) != "a.jpg") {
      EXPECT_EQ(pixels, picture.pixels) << name;  // lossless formats
    }
    EXPECT_FALSE(FileExists(path + ".plyme-shot.bmp"));
    DeleteFile(path);
  }
  // No extension: a TGA with ".tga" appended; an unknown one writes nothing.
  DeleteFile(dir + "plain.tga");
  EXPECT_TRUE(WriteTrackShot(dir + "plain", picture));
  EXPECT_TRUE(FileExists(dir + "plain.tga"));
  EXPECT_FALSE(WriteTrackShot(dir + "picture.xyz", picture));
  EXPECT_FALSE(FileExists(dir + "picture.xyz"));
}

TEST_F(TrackShotTest, AFailedConversionKeepsTheOlderFileAndReportsFailure) {
  const std::string path = dir + "older.jpg";
  ASSERT_TRUE(WriteFileAtomic(path, std::string("older picture")));
  // The converter's input cannot be written where a directory stands in its way.
  ASSERT_EQ(::mkdir((path + ".plyme-shot.bmp").c_str(), 0755) == 0 || DirectoryExists(path + ".plyme-shot.bmp"), true);
  EXPECT_FALSE(WriteTrackShot(path, RenderTrackShot(Scene())));
  EXPECT_EQ(ReadWholeFile(path), (Bytes{'o', 'l', 'd', 'e', 'r', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'}));
  ::rmdir((path + ".plyme-shot.bmp").c_str());
  DeleteFile(path);

  // Shell text in a name stays part of the name.
  const std::string odd = dir + "odd name;touch x$(id).gif";
  DeleteFile(odd);
  EXPECT_TRUE(WriteTrackShot(odd, RenderTrackShot(Scene())));
  EXPECT_TRUE(FileExists(odd));
  DeleteFile(odd);
}

}  // namespace

#include "screens/track_shot_dialog.h"

namespace {

TEST(TrackShotFileName, NamedAfterTheTrack) {
  EXPECT_EQ(TrackShotFileName("MYTRACK.TRK", "tga"), "MYTRACK.tga");
  EXPECT_EQ(TrackShotFileName("loop.trk", "png"), "loop.png");
  EXPECT_EQ(TrackShotFileName("LAP1.RPL", "png"), "LAP1.RPL.png");
  EXPECT_EQ(TrackShotFileName("", "bmp"), "track.bmp");
  EXPECT_EQ(TrackShotFileName("   ", "gif"), "track.gif");
  EXPECT_EQ(TrackShotFileName("TRK", "jpg"), "TRK.jpg");
}

}  // namespace
