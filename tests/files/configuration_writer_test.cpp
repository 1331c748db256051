// Writing "plyme.cfg": the exact lines, the cases that change them, and a
// written file reading back to the settings it came from.
#include <gtest/gtest.h>

#include "files/configuration.h"
#include "files/file_test_support.h"

namespace {

// Ends the last line with "\r\n" too, so a comparison with this text also demands a line break at
// the end of the configuration.
std::string Lines(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) text += std::string(line) + "\r\n";
  return text;
}

// A base that the tests copy and then change. Its switches are a mix of on and off, so a line that
// took its value from the wrong switch can show up as a difference.
Settings Sample() {
  Settings s;
  // The blanks and lower case are deliberate: " stunts " with "/games/stunts/ " must come out as
  // "stunts=/games/stunts/". A name that is neither tracks nor stunts, such as Contest, gets a
  // "dirlink=name:path" line instead.
  s.shortcuts = {{"Tracks", "/races/"}, {" stunts ", "/games/stunts/ "}, {"Contest", "/contest/2024/"}};
  s.default_author = "Zoë Racer";
  s.calibration = 7.2955;
  s.default_format = StorageFormat::TextSplit;
  s.show_grid = false;
  s.allow_conflicts = true;
  s.show_conflicts = true;
  s.image_format = "png";
  s.use_curl = false;
  s.show_game_verdict = false;
  return s;
}

// Compares the text as a whole, so a moved section, a missing blank line or a changed explanation
// fails here. The other tests look at single lines or at values read back.
TEST(ConfigurationWriter, WritesEveryLineInOrder) {
  EXPECT_EQ(ConfigurationText(Sample(), "/races/"),
            Lines({"; Plyme configuration file",
                   "",
                   "; Starting track directory. Plyme home directory by default",
                   "tracks=/races/",
                   "",
                   "; Other directories",
                   "stunts=/games/stunts/",
                   "dirlink=Contest:/contest/2024/",
                   "",
                   "; Default author name",
                   "author=Zoë Racer",
                   "",
                   "; Racer speed calibration quotient",
                   "calibration= 7.2955",
                   "",
                   "; Default format for new tracks",
                   "format=text",
                   "",
                   "; Show grid at start time",
                   "grid=no",
                   "",
                   "; Enable generating track conflicts (superpositions)",
                   "superpositions=yes",
                   "",
                   "; Show terrain conflict warnings",
                   "warnings=yes",
                   "",
                   "; Show the game's own verdict on the track below the option icons",
                   "gamecheck=no",
                   "",
                   "; Image format when saving a track-shot",
                   "imageformat=png",
                   "",
                   "; Use curl in order to support https",
                   "curl=no"}));
}

TEST(ConfigurationWriter, LinesThatDependOnTheSettings) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*change)(Settings&);
    const char* present;  // a whole line the text holds
    // Searched for as a substring anywhere in the text. That is why the empty author case asks for
    // "\nauthor=" with its line break: the needle then means a line that starts with the key.
    const char* absent;   // a text it must not hold, or null
  };
  const Case cases[] = {
      {"empty author", [](Settings& s) { s.default_author = ""; }, "; author=Your Name", "\nauthor="},
      {"only the tracks shortcut", [](Settings& s) { s.shortcuts = {{"TRACKS ", "/races/"}}; }, "tracks=/races/",
       "; Other directories"},
      {"no shortcuts", [](Settings& s) { s.shortcuts.clear(); }, "; Default author name", "; Other directories"},
      {"stunts alone", [](Settings& s) { s.shortcuts = {{"Stunts", "/stunts/"}}; }, "stunts=/stunts/", "dirlink"},
      {"Raw", [](Settings& s) { s.default_format = StorageFormat::Raw; }, "format=none", nullptr},
      {"one file", [](Settings& s) { s.default_format = StorageFormat::OneFile; }, "format=plyme", nullptr},
      {"binary split", [](Settings& s) { s.default_format = StorageFormat::BinarySplit; }, "format=split", nullptr},
      {"a quotient from a timed lap", [](Settings& s) { s.calibration = 13825.0 / 1895; },
       "calibration= 7.295514511873351", nullptr},
      {"a whole quotient", [](Settings& s) { s.calibration = 20; }, "calibration= 20", "20."},
      {"switches flipped",
       [](Settings& s) {
         // Each switch is set to the opposite of its value in Sample(), so "superpositions=no" and
         // the missing "warnings=yes" can come only from this change.
         s.show_grid = true;
         s.allow_conflicts = false;
         s.show_conflicts = false;
         s.use_curl = true;
       },
       "superpositions=no", "warnings=yes"},
      {"grid on", [](Settings& s) { s.show_grid = true; }, "grid=yes", "curl=yes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh sample for each case keeps one change from leaking into the next.
    Settings s = Sample();
    c.change(s);
    const std::string text = ConfigurationText(s, "/races/");
    // The line breaks on both sides make this a match of a whole line: "calibration= 20" would not
    // be found in "calibration= 20.5". The very first line of the text has no break before it and
    // could not be matched this way.
    EXPECT_NE(text.find(std::string("\n") + c.present + "\r\n"), std::string::npos) << text;
    if (c.absent) {
      EXPECT_EQ(text.find(c.absent), std::string::npos) << text;
    }
  }
}

TEST(ConfigurationWriter, WrittenFileReadsBackToTheSameSettings) {
  ScratchDirectory home;
  Settings written = Sample();
  // About 7.9155673, a quotient with no short decimal form, so the comparison below fails if the
  // writer rounds to a few digits.
  written.calibration = 15000.0 / 1895;
  // Replaces the sample's untidy names. The file holds lower-case keys and trimmed values, so "
  // stunts " could not come back as it was; "Tracks" and "Stunts" are the spellings the reader
  // gives.
  written.shortcuts = {{"Tracks", "/races/"}, {"Stunts", "/games/stunts/"}, {"Contest", "/contest/2024/"}};
  ASSERT_TRUE(WriteConfiguration(home.path, written, "/races/"));
  Settings read;
  // Differs from the written directory, so finding "/races/" afterwards proves that the reader set
  // it.
  std::string track_directory = "/start/";
  CarList cars;
  ReadConfiguration(home.path, read, track_directory, cars);
  EXPECT_EQ(track_directory, "/races/");
  EXPECT_EQ(read.shortcuts, written.shortcuts);
  EXPECT_EQ(read.default_author, written.default_author);
  EXPECT_DOUBLE_EQ(read.calibration, written.calibration);
  EXPECT_EQ(read.default_format, written.default_format);
  EXPECT_EQ(read.show_grid, written.show_grid);
  EXPECT_EQ(read.allow_conflicts, written.allow_conflicts);
  EXPECT_EQ(read.show_conflicts, written.show_conflicts);
  EXPECT_EQ(read.image_format, written.image_format);
  EXPECT_EQ(read.use_curl, written.use_curl);

  // The empty author line is a comment: the default comes back.
  written.default_author = "";
  ASSERT_TRUE(WriteConfiguration(home.path, written, "/races/"));
  // Reads into the same settings, which still hold the author from the first reading. "Anonymous"
  // therefore shows that the old name is replaced even though the file sets none.
  ReadConfiguration(home.path, read, track_directory, cars);
  EXPECT_EQ(read.default_author, "Anonymous");
}

TEST(ConfigurationWriter, ValuesWithSemicolonsAndQuotesReadBackExactly) {
  // A semicolon starts a comment and a quote can open a quoted value, so these texts put both at
  // the start, in the middle and next to each other.
  const std::string values[] = {"Ann; Bob", "\"Quoted\" Name", "a;\"b\";c", "; Nobody", "Ann \"the\" Ace"};
  for (const std::string& value : values) {
    SCOPED_TRACE(value);
    Settings written;
    written.default_author = value;
    written.shortcuts = {{"Tracks", "/races;2024/"}, {"Stunts", "/games;x/"}, {"Con;test", "/c;d/"}};
    Settings read;
    std::string track_directory;
    // Goes through the text in memory, without a file. The directory and the shortcut names and
    // paths carry semicolons as well, so more than the author line is put to the test.
    ParseConfiguration(ConfigurationText(written, "/races;2024/"), read, track_directory);
    EXPECT_EQ(read.default_author, value);
    EXPECT_EQ(read.shortcuts, written.shortcuts);
    EXPECT_EQ(track_directory, "/races;2024/");
  }
  // Values without them are written as they always were; a comment after a
  // quoted value is still a comment.
  EXPECT_NE(ConfigurationText(Sample(), "/races/").find("\r\nauthor=Zoë Racer\r\n"), std::string::npos);
  Settings read;
  std::string track_directory;
  // The semicolon inside the quotes belongs to the value, the one after them starts a comment. The
  // author2 line must not be taken for a second author.
  ParseConfiguration("author=\"Ann; Bob\" ; the two of us\r\nauthor2=x\r\n", read, track_directory);
  EXPECT_EQ(read.default_author, "Ann; Bob");
}

TEST(ConfigurationWriter, FailedWriteKeepsTheOldFile) {
  ScratchDirectory home;
  // Written before the limit is set, since 4000 bytes would not fit under it.
  const std::string old_text(4000, ';');
  ASSERT_TRUE(WriteFileAtomic(home.path + "plyme.cfg", old_text));
  {
    // The configuration passes 100 bytes by its fourth line, which ends at byte 107, so the write
    // must fail partway. The limit ends with this block, before the old file is read back.
    FileSizeLimit full_disk(100);
    EXPECT_FALSE(WriteConfiguration(home.path, Sample(), "/races/"));
  }
  const std::optional<Bytes> kept = ReadWholeFile(home.path + "plyme.cfg");
  ASSERT_TRUE(kept);
  EXPECT_EQ(std::string(kept->begin(), kept->end()), old_text);
  // Saving into a folder that does not exist fails as well; the folder is not made on the way.
  EXPECT_FALSE(WriteConfiguration(home.path + "missing/", Sample(), "/races/"));
}

}  // namespace
