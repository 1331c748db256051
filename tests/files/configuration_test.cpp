/*
 * Checks how the settings text and the car list are read, first from strings and then from files
 * in a home directory. Parse starts from a fresh Settings and a known track directory, so a case
 * sees the defaults wherever its text sets nothing. The car list has its own parser and fallback.
 * ReadConfiguration joins both and is run on an empty home, on files written here and on the
 * shipped ones.
 */
#include "files/configuration.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "files/file_test_support.h"
#include "test_support.h"

namespace {

struct Parsed {
  Settings settings;
  std::string track_directory = "/start/";
};

Parsed Parse(const std::string& text) {
  Parsed p;
  ParseConfiguration(text, p.settings, p.track_directory);
  return p;
}

// Keys and values ignore case and surrounding blanks, a semicolon starts a comment, and CR, LF and
// CRLF each end a line. The later line for a key wins, so grid=no followed by grid=ON shows the
// grid. Lines without an equals sign, without a key or with an unknown key change nothing.
TEST(Configuration, Flags) {
  struct Case {
    const char* text;
    bool show_grid, show_conflicts, allow_conflicts, use_curl, show_game_verdict;
  };
  const Case cases[] = {
      {"", true, true, false, true, true},
      {"GRID = Off ; comment", false, true, false, true, true},
      {"grid=1", false, true, false, true, true},
      {"grid=no\r\ngrid=ON", true, true, false, true, true},
      {"warnings=no\nsuperposition=Yes\ncurl=false", true, false, true, false, true},
      {"warning=TRUE\rsuperpositions=on", true, true, true, true, true},
      {"; grid=no\n grid no \n=no\nunknown=yes", true, true, false, true, true},
      // A file written before the game's verdict line existed shows it; one that says no hides it.
      {"grid=no\nwarnings=yes", false, true, false, true, true},
      {"GameCheck = no ; the line below the icons", true, true, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Parsed p = Parse(c.text);
    EXPECT_EQ(p.settings.show_grid, c.show_grid);
    EXPECT_EQ(p.settings.show_conflicts, c.show_conflicts);
    EXPECT_EQ(p.settings.allow_conflicts, c.allow_conflicts);
    EXPECT_EQ(p.settings.use_curl, c.use_curl);
    EXPECT_EQ(p.settings.show_game_verdict, c.show_game_verdict);
  }
}

// An unknown name leaves the setting as it was: after format=none has selected Raw, format=xyz
// keeps Raw, while xyz alone leaves the default OneFile. Calibration is held between 4 and 20, so
// 2 becomes 4 and 100 becomes 20; NaN ends at 4. Only the first equals sign divides a line, so an
// author may be x=y.
TEST(Configuration, Values) {
  struct Case {
    const char* text;
    StorageFormat format;
    const char* image_format;
    double calibration;
    const char* author;
  };
  const Case cases[] = {
      {"format=LW", StorageFormat::Raw, "tga", 7.2955, "Anonymous"},
      {"format=plyme", StorageFormat::OneFile, "tga", 7.2955, "Anonymous"},
      {"format=none\nformat=xyz", StorageFormat::Raw, "tga", 7.2955, "Anonymous"},
      {"format=xyz", StorageFormat::OneFile, "tga", 7.2955, "Anonymous"},
      {"format=Human-Readable", StorageFormat::TextSplit, "tga", 7.2955, "Anonymous"},
      {"format=companion", StorageFormat::BinarySplit, "tga", 7.2955, "Anonymous"},
      {"imageformat=.JPEG", StorageFormat::OneFile, "jpg", 7.2955, "Anonymous"},
      {"imageformat=tif", StorageFormat::OneFile, "tga", 7.2955, "Anonymous"},
      {"imageformat=PNG", StorageFormat::OneFile, "png", 7.2955, "Anonymous"},
      {"calibration=2", StorageFormat::OneFile, "tga", 4, "Anonymous"},
      {"speed=100", StorageFormat::OneFile, "tga", 20, "Anonymous"},
      {"calibration= 8.5", StorageFormat::OneFile, "tga", 8.5, "Anonymous"},
      {"calibration=nan", StorageFormat::OneFile, "tga", 4, "Anonymous"},
      {"author = Ann Smith ; me", StorageFormat::OneFile, "tga", 7.2955, "Ann Smith"},
      {"AUTHOR=x=y", StorageFormat::OneFile, "tga", 7.2955, "x=y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Parsed p = Parse(c.text);
    EXPECT_EQ(p.settings.default_format, c.format);
    EXPECT_EQ(p.settings.image_format, c.image_format);
    EXPECT_DOUBLE_EQ(p.settings.calibration, c.calibration);
    EXPECT_EQ(p.settings.default_author, c.author);
  }
}

// The last track path wins as the directory, yet the earlier one keeps its shortcut, and shortcuts
// stay in the order of the lines. A dirlink without a colon is named after its path.
TEST(Configuration, DirectoriesAndShortcuts) {
  Parsed p = Parse("tracks=/games/tracks\nstunts = /games/stunts/\ndirlink=Contest:/races/\ndirlink=/plain\ntrack=/other");
  EXPECT_EQ(p.track_directory, "/other/");
  const std::vector<DirectoryLink> expected = {{"Tracks", "/games/tracks/"}, {"Stunts", "/games/stunts/"},
                                               {"Contest", "/races/"},       {"/plain", "/plain/"},
                                               {"Tracks", "/other/"}};
  EXPECT_EQ(p.settings.shortcuts, expected);

  Parsed drive = Parse("dirlink=C:\\GAMES");
  ASSERT_EQ(drive.settings.shortcuts.size(), 1u);
  EXPECT_EQ(drive.settings.shortcuts[0].name, "C");
  EXPECT_EQ(drive.settings.shortcuts[0].path, "\\GAMES/");
  EXPECT_EQ(drive.track_directory, "/start/");

  // Twelve links are offered and ten kept, d0 to d9; tracks= still sets the directory when its
  // shortcut no longer fits.
  std::string many;
  for (int i = 0; i < 12; ++i) many += "dirlink=d" + std::to_string(i) + ":/d" + std::to_string(i) + "\n";
  many += "tracks=/late";
  Parsed full = Parse(many);
  EXPECT_EQ(full.settings.shortcuts.size(), 10u);
  EXPECT_EQ(full.settings.shortcuts.back().name, "d9");
  EXPECT_EQ(full.track_directory, "/late/");

  // An empty track path is the directory the user started in, never the root
  // and never the program's own folder (the build, which `make clean` deletes).
  ScratchDirectory started;
  // The working directory belongs to the whole process, so it is put back straight after parsing,
  // before the scratch directory goes away.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(started.path);
  Parsed empty = Parse("tracks=");
  std::filesystem::current_path(before);
  // The path is made canonical because the system may report the working directory by another path
  // than the one used to enter it.
  EXPECT_EQ(empty.track_directory, WithTrailingSeparator(std::filesystem::canonical(started.path).string()));
  EXPECT_NE(empty.track_directory, ProgramDirectory());
}

TEST(CarList, Lines) {
  CarList list = ParseCarList(
      "; cars\r\n\r\nPMIN;Porsche March Indy;1.0\r\nCustom car;0.001\r\nno factor here\r\nJAGU;;7\r\n"
      "FGTO;Ferrari GTO;1\r\nLM02;Lamborghini;1.25\r\n");
  // The comment, the empty line and the line without a separator give no car. Two fields mean a
  // name and a factor, with **** as the id. The factors 0.001 and 7 are both replaced by 1.5.
  ASSERT_EQ(list.cars.size(), 5u);
  EXPECT_EQ(list.cars[0].car_id, "PMIN");
  EXPECT_EQ(list.cars[0].car_name, "Porsche March Indy");
  EXPECT_EQ(list.cars[0].factor, 1.0f);
  EXPECT_EQ(list.cars[1].car_id, "****");
  EXPECT_EQ(list.cars[1].car_name, "Custom car");
  EXPECT_EQ(list.cars[1].factor, 1.5f);
  EXPECT_EQ(list.cars[2].car_name, "Unknown");
  EXPECT_EQ(list.cars[2].factor, 1.5f);
  EXPECT_EQ(list.cars[4].factor, 1.25f);
  // Counted from 1: car 4 is FGTO, which takes over from PMIN because it comes later.
  EXPECT_EQ(list.reference_car, 4);  // the last car with factor 1

  CarList no_reference = ParseCarList("A;2\nB;3\n");
  EXPECT_EQ(no_reference.reference_car, 1);

  std::string many;
  for (int i = 0; i < 25; ++i) many += "Car " + std::to_string(i) + ";1.1\n";
  EXPECT_EQ(ParseCarList(many).cars.size(), 20u);

  for (const char* nothing : {"", "; only comments\n", "no separators\n"}) {
    CarList fallback = ParseCarList(nothing);
    ASSERT_EQ(fallback.cars.size(), 1u);
    EXPECT_EQ(fallback.cars[0].car_id, "PMIN");
    EXPECT_EQ(fallback.reference_car, 1);
  }
}

TEST(Configuration, ReadsBothFilesFromTheHomeDirectory) {
  ScratchDirectory home;
  Settings settings;
  settings.default_author = "stale";
  std::string track_directory = "/cwd/";
  CarList cars;
  ReadConfiguration(home.path, settings, track_directory, cars);
  // Neither file exists yet, but the stale author is gone: reading starts from fresh defaults,
  // while the track directory passed in is kept.
  EXPECT_EQ(settings.default_author, "Anonymous");
  EXPECT_EQ(track_directory, "/cwd/");
  ASSERT_EQ(cars.cars.size(), 1u);
  EXPECT_EQ(cars.cars[0].car_name, "Porsche March Indy");

  ASSERT_TRUE(WriteFileAtomic(home.path + "plyme.cfg", std::string("author=Ann\r\ntracks=") + home.path + "t\r\n"));
  ASSERT_TRUE(WriteFileAtomic(home.path + "handicap.cfg", std::string("VETT;Corvette;0.9\nPMIN;Porsche;1\n")));
  ReadConfiguration(home.path, settings, track_directory, cars);
  EXPECT_EQ(settings.default_author, "Ann");
  EXPECT_EQ(track_directory, home.path + "t/");
  EXPECT_EQ(cars.cars.size(), 2u);
  EXPECT_EQ(cars.reference_car, 2);
}

}  // namespace

namespace {

TEST(Configuration, TheShippedFilesGiveTheDefaults) {
  Settings settings;
  std::string track_directory;
  CarList cars;
  ReadConfiguration(BuiltHomeDirectory(), settings, track_directory, cars);
  EXPECT_EQ(settings.default_author, "Anonymous");
  EXPECT_EQ(settings.default_format, StorageFormat::OneFile);
  EXPECT_DOUBLE_EQ(settings.calibration, 7.2955);
  EXPECT_TRUE(settings.show_grid);
  EXPECT_FALSE(track_directory.empty());
  // The fallback list has one car, also PMIN, so only a second car shows that the shipped list was
  // really read.
  ASSERT_GE(cars.cars.size(), 2u);
  EXPECT_EQ(cars.cars[cars.reference_car - 1].car_id, "PMIN");
}

}  // namespace
