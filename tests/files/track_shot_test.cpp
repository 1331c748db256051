#include "files/track_shot.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "../render/drawing_fixture.h"
#include "../render/screen_capture.h"
#include "files/tga_image.h"
#include "test_support.h"

namespace {

// Every name in the folder, hidden ones too.
std::set<std::string> Names(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// An environment variable set for the life of the object.
struct EnvironmentSetting {
  std::string name;
  std::optional<std::string> before;
  EnvironmentSetting(const std::string& n, const std::string& value) : name(n) {
    if (const char* old = std::getenv(n.c_str())) before = old;
    ::setenv(n.c_str(), value.c_str(), 1);
  }
  ~EnvironmentSetting() {
    if (before) ::setenv(name.c_str(), before->c_str(), 1);
    else ::unsetenv(name.c_str());
  }
};

struct TrackShotTest : DrawingTest {
  ScratchDirectory scratch;
  // Members initialise in declaration order, so scratch must stay above dir, which copies its
  // path.
  std::string dir = scratch.path;

  GridScene Scene() { return GridSceneOf(); }
};

TEST_F(TrackShotTest, PictureSizeFollowsGridLinesAndSelection) {
  grid.At(1, 2).track = ROAD;
  Image whole = RenderTrackShot(Scene());
  // 30 cells of 22 pixels make 660, and one closing grid line makes 661.
  EXPECT_EQ(whole.width, 661);
  EXPECT_EQ(whole.height, 661);
  EXPECT_EQ(whole.At(660, 660), GRID_LINE_COLOUR);

  // The corners may come in either order: columns 1 to 3 and rows 2 to 5 give 3 * 22 + 1 = 67 by 4
  // * 22 + 1 = 89 pixels.
  selection = Selection{3, 5, 1, 2};
  Image part = RenderTrackShot(Scene());
  ASSERT_EQ(part.width, 67);
  ASSERT_EQ(part.height, 89);
  // Taken from left 0, top 22, and never tinted by the selection it covers.
  for (auto [x, y] : {std::pair{0, 0}, {10, 10}, {66, 88}, {30, 50}}) EXPECT_EQ(part.At(x, y), whole.At(x, y + 22));
  EXPECT_EQ(part.At(10, 10), SpriteColour(1, 1));

  // Without grid lines the closing line goes too, leaving 30 * 22 = 660.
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
    // The opaque corner leaves no translucent pixel, so this round must give 24 bits; the end of
    // the loop puts the translucent one back for the 32-bit round.
    if (std::string(name) == "shot24.tga") picture.At(0, 0) = 0xFF000000;
    ASSERT_TRUE(WriteTgaImage(path, picture));
    const auto file = ReadWholeFile(path);
    ASSERT_TRUE(file);
    // Byte 16 of a TGA header holds the bits per pixel.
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
    EXPECT_EQ(Names(dir), std::set<std::string>{std::string("format_") + name});  // nothing of the conversion left
    DeleteFile(path);
  }
  // No extension: a TGA with ".tga" appended; an unknown one writes nothing.
  DeleteFile(dir + "plain.tga");
  EXPECT_TRUE(WriteTrackShot(dir + "plain", picture));
  EXPECT_TRUE(FileExists(dir + "plain.tga"));
  EXPECT_FALSE(WriteTrackShot(dir + "picture.xyz", picture));
  EXPECT_FALSE(FileExists(dir + "picture.xyz"));
}

// ImageMagick reads "%d" in an output name as a number to fill in, "name[...]"
// as a frame or size selection, "*" and "?" as patterns, "@" as a list of
// files and "fmt:" as a format: none of it may reach the converter from the
// picture's name or its folder's, and nothing but the picture is left there.
TEST_F(TrackShotTest, ConvertedPicturesKeepTheirNameLiterally) {
  const std::string folder = dir + "50% of [1] * @ ~/";
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  const std::string temporary_folder = dir + "temporary/";
  ASSERT_TRUE(std::filesystem::create_directory(temporary_folder));
  EnvironmentSetting temporary("TMPDIR", temporary_folder);
  const Image picture = RenderTrackShot(Scene());
  for (const char* name : {"%d.jpg", "shot%03d%%.gif", "frame[0].pcx", "a[2x2].jpg", "*.gif", "?.pcx", "@list.jpg",
                           "gif:cover.jpg", "-resize 1x1.gif", "%[width].jpg"}) {
    SCOPED_TRACE(name);
    const std::string path = folder + name;
    ASSERT_TRUE(WriteTrackShot(path, picture));
    EXPECT_EQ(Names(folder), std::set<std::string>{name});
    // Read back under a plain name, where the reader's own call leaves it alone.
    const std::string plain = dir + "plain" + std::filesystem::path(name).extension().string();
    std::filesystem::copy_file(path, plain, std::filesystem::copy_options::overwrite_existing);
    const Image written = ReadPictureByImageMagick(plain);
    EXPECT_EQ(written.width, picture.width);
    EXPECT_EQ(written.height, picture.height);
    EXPECT_TRUE(Names(temporary_folder).empty());
    DeleteFile(path);
  }
}

TEST_F(TrackShotTest, AFailedConversionKeepsTheOlderFileAndReportsFailure) {
  const std::string path = dir + "older.jpg";
  ASSERT_TRUE(WriteFileAtomic(path, std::string("older picture")));
  {
    EnvironmentSetting no_converter("PATH", dir + "nothing");
    EXPECT_FALSE(WriteTrackShot(path, RenderTrackShot(Scene())));
  }
  EXPECT_EQ(ReadWholeFile(path), (Bytes{'o', 'l', 'd', 'e', 'r', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'}));
  EXPECT_EQ(Names(dir), std::set<std::string>{"older.jpg"});  // nothing stray beside it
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

// Only a .trk ending, in either letter case, is replaced; another extension stays, as in
// LAP1.RPL.png. An empty or blank name becomes "track", while "TRK" without a dot counts as a name
// and is kept.
TEST(TrackShotFileName, NamedAfterTheTrack) {
  EXPECT_EQ(TrackShotFileName("MYTRACK.TRK", "tga"), "MYTRACK.tga");
  EXPECT_EQ(TrackShotFileName("loop.trk", "png"), "loop.png");
  EXPECT_EQ(TrackShotFileName("LAP1.RPL", "png"), "LAP1.RPL.png");
  EXPECT_EQ(TrackShotFileName("", "bmp"), "track.bmp");
  EXPECT_EQ(TrackShotFileName("   ", "gif"), "track.gif");
  EXPECT_EQ(TrackShotFileName("TRK", "jpg"), "TRK.jpg");
}

}  // namespace
