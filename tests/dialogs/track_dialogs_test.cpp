#include "screens/track_dialogs.h"

#include <algorithm>
#include <filesystem>

#include "dialogs/headless_dialog.h"
#include "files/file_test_support.h"
#include "files/storage.h"
#include "files/track_file.h"
#include "files/recent_tracks.h"
#include "files/track_preview.h"
#include "test_support.h"
#include "ui/ui_context.h"

namespace {

// Points the track directory at a scratch folder and builds the scripts that the tests share.
class TrackDialogs : public HeadlessDialog {
 protected:
  void SetUp() override {
    HeadlessDialog::SetUp();
    program.track_directory = scratch.path;
  }
  // Types `name` key by key and presses Enter, then the steps that follow.
  static std::vector<ScriptStep> TypedName(const std::string& name, const std::vector<ScriptStep>& after = {}) {
    std::vector<ScriptStep> steps;
    // One step per byte, so a name must hold single-byte characters to arrive as whole keys. An
    // empty name gives no key steps and leaves just the Enter.
    for (char c : name) steps.push_back(KeyStep(std::string(1, c)));
    steps.push_back(KeyStep("\r"));
    steps.insert(steps.end(), after.begin(), after.end());
    return steps;
  }
  // Then a message box, closed with Space.
  static std::vector<ScriptStep> TypedNameAndMessage(const std::string& name) {
    // The pause separates the Enter that ends the name from the Space meant for the box.
    return TypedName(name, {WaitStep(0.01), KeyStep(" ")});
  }
  // A real track, as the shared folder holds it.
  static TrackGrid SharedTrack(const std::string& name) {
    TrackGrid grid;
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
    // returning void. On failure the name is reported and the grid still goes back to the caller.
    EXPECT_TRUE(ReadTrackFromFile(SharedTracksDirectory() + name, grid)) << name;
    return grid;
  }
  // Clicks the button with `id` of the dialog open at that moment.
  static ScriptStep ClickButton(int id) {
    // The search runs when the script reaches this step, since the button's position is known only
    // once its dialog is open. The id is captured by value because the step outlives this call.
    return RunStep([id] {
      for (int i = 1; i <= Ui().button_table.button_count; ++i) {
        // Entries are numbered from 1, hence the loop up to and including button_count.
        const Button& b = Ui().button_table.buttons[i];
        if (b.id != id) continue;
        int x = (b.x1 + b.x2) / 2, y = (b.y1 + b.y2) / 2;
        SetHeadlessScript({MouseStep(x, y, 1), MouseStep(x, y, 1), MouseStep(x, y, 1), MouseStep(x, y, 0),
                           WaitStep(0.01), KeyStep(END_KEY)});
        return;
      }
      ADD_FAILURE() << "no button " << id;
    });
  }
  // GoogleTest builds a new fixture object for each test, so each gets its own member. Names are
  // appended directly to its path.
  ScratchDirectory scratch;
};

TEST_F(TrackDialogs, TypedNameLoadsTheTrackFromTheTrackDirectory) {
  REQUIRE_SHARED_TRACKS();
  ASSERT_TRUE(WriteFileAtomic(scratch.path + "zct070.trk", ReadBytes(SharedTracksDirectory() + "ZCT070.TRK")));
  SetScriptWithEnd(TypedName("zct070"));
  LoadTrackDialog(program);
  EXPECT_EQ(NextKey(), END_KEY);
  EXPECT_EQ(program.grid, SharedTrack("ZCT070.TRK"));
  EXPECT_EQ(program.current_file_name, "zct070.trk");
  EXPECT_FALSE(program.editor.track_modified);
}

// A name typed in another letter case finds the file; the title bar and the
// Save dialog then show the file's own name, for a load and for an overwrite.
TEST_F(TrackDialogs, AFileFoundInAnotherCaseIsNamedAsItIsOnDisk) {
  TrackGrid track;
  track.At(2, 2).track = 0x04;
  ASSERT_TRUE(WriteFileAtomic(scratch.path + "RING4.TRK", WriteTrackBlock(track)));
  SetScriptWithEnd(TypedName("ring4.trk"));
  LoadTrackDialog(program);
  EXPECT_EQ(NextKey(), END_KEY);
  EXPECT_EQ(program.grid, track);
  EXPECT_EQ(program.current_file_name, "RING4.TRK");

  program.current_file_name = "";
  program.storage_format = StorageFormat::Raw;
  std::vector<ScriptStep> steps = TypedName("Ring4");
  steps.push_back(WaitStep(0.01));
  steps.push_back(ClickButton(1));  // "  SAVE  " over the file there
  SetHeadlessScript(steps);
  SaveTrackDialog(program);
  EXPECT_EQ(NextKey(), END_KEY);
  EXPECT_EQ(program.current_file_name, "RING4.TRK");
}

TEST_F(TrackDialogs, AFilePickedInTheBrowserIsLoaded) {
  REQUIRE_SHARED_TRACKS();
  ASSERT_TRUE(WriteFileAtomic(scratch.path + "picked.trk", ReadBytes(SharedTracksDirectory() + "ZCT82.TRK")));
  // The list of the dialog centred on the grid: "[..]" in row 0, the track in row 1.
  const int x = DIALOG_CENTRE_X - 224 + 16 + 8 + 40, y = DIALOG_CENTRE_Y - 224 + 44 + 40 + 12 + 16 + 6;
  SetScriptWithEnd({WaitStep(0.05), MouseStep(x, y), MouseStep(x, y, 1), WaitStep(0.05), MouseStep(x, y, 0),
                    KeyStep("\r")});
  LoadTrackDialog(program);
  EXPECT_EQ(NextKey(), END_KEY);
  EXPECT_EQ(program.current_file_name, "picked.trk");
  EXPECT_EQ(program.grid, SharedTrack("ZCT82.TRK"));
}

// Row `row` of the list of a file dialog centred on the grid.
constexpr int ROW_X = DIALOG_CENTRE_X - 224 + 16 + 8 + 40;
int RowY(int row) { return DIALOG_CENTRE_Y - 224 + 44 + 40 + 12 + 16 * row + 6; }

// Two clicks on a name, `pause` seconds apart, each a press and a release.
std::vector<ScriptStep> TwoClicks(int row, double pause) {
  return {WaitStep(0.05),       MouseStep(ROW_X, RowY(row)), MouseStep(ROW_X, RowY(row), 1),
          MouseStep(ROW_X, RowY(row)), WaitStep(pause),     MouseStep(ROW_X, RowY(row), 1),
          MouseStep(ROW_X, RowY(row))};
}

// A double-click on a name does what the dialog's button does; two clicks
// further apart only pick the name.
TEST_F(TrackDialogs, ADoubleClickOnANameLoadsIt) {
  TrackGrid track;
  track.At(6, 6).track = 0x05;
  ASSERT_TRUE(WriteFileAtomic(scratch.path + "ONE.TRK", WriteTrackBlock(track)));
  SetScriptWithEnd(TwoClicks(1, 0.05));  // "[..]" in row 0, the track in row 1
  LoadTrackDialog(program);
  EXPECT_EQ(NextKey(), END_KEY);
  EXPECT_EQ(program.grid, track);
  EXPECT_EQ(program.current_file_name, "ONE.TRK");

  program = Program{};
  program.track_directory = scratch.path;
  std::vector<ScriptStep> slow = TwoClicks(1, 1.0);
  slow.push_back(WaitStep(0.05));
  slow.push_back(KeyStep("\x1b"));
  SetScriptWithEnd(slow);
  LoadTrackDialog(program);
  EXPECT_EQ(NextKey(), END_KEY);
  EXPECT_EQ(program.grid, TrackGrid{});  // the dialog stayed open until Esc
}

// A double-click on a folder enters it; its second click does not go on to
// the entry that then stands under the pointer.
TEST_F(TrackDialogs, ADoubleClickOnAFolderEntersItAndNoMore) {
  ASSERT_TRUE(std::filesystem::create_directory(scratch.path + "SUB"));
  TrackGrid track;
  track.At(6, 6).track = 0x05;
  ASSERT_TRUE(WriteFileAtomic(scratch.path + "SUB" + PATH_SEPARATOR + "X.TRK", WriteTrackBlock(track)));
  // Here "[..]" and "[SUB]"; in SUB "[..]" and X.TRK, in the same rows.
  std::vector<ScriptStep> steps = TwoClicks(1, 0.05);
  steps.push_back(WaitStep(0.05));
  steps.push_back(KeyStep("\r"));  // with no name picked: a message, closed by a key
  steps.push_back(WaitStep(0.05));
  steps.push_back(KeyStep(" "));
  SetScriptWithEnd(steps);
  LoadTrackDialog(program);
  EXPECT_EQ(NextKey(), END_KEY);
  EXPECT_EQ(program.track_directory, scratch.path + "SUB" + PATH_SEPARATOR);
  EXPECT_EQ(program.grid, TrackGrid{});
}

// `text` in the built-in font, centred on x = 168 at y, is what the screen shows there.
bool PaneLineReads(int y, const std::string& text, Colour colour) {
  Image expected = CreateImage(SCREEN_WIDTH, 16, PANEL_COLOUR);
  DrawCentredDefaultText(&expected, 168, 0, text, colour);
  for (int dy = 0; dy < 16; ++dy)
    for (int x = 52; x <= 283; ++x)
      if (GetPixel(nullptr, x, y + dy) != GetPixel(&expected, x, dy)) return false;
  return true;
}

// Beside the list, the track under the pointer: its map, its name, and its
// title and author when it has them; moving to another name shows that one.
TEST_F(TrackDialogs, TheTrackUnderThePointerIsPreviewedWithItsTitleAndAuthor) {
  StandaloneTrack titled;
  titled.grid.At(1, 1).track = 0x04;
  titled.metadata.title = "Loop";
  titled.metadata.author = "Ann";
  titled.storage_format = StorageFormat::OneFile;
  ASSERT_EQ(SaveTrackFile(scratch.path + "A.TRK", titled.Records(), 0), TrackWriteResult::Written);
  TrackGrid plain;
  plain.At(30, 30).track = 0x04;
  ASSERT_TRUE(WriteFileAtomic(scratch.path + "B.TRK", WriteTrackBlock(plain)));
  const int map_x = 108, map_y = 122, text_y = 122 + 120 + 14;
  const Colour road = 0xFFB4B4B4;
  SetScriptWithEnd({WaitStep(0.05), MouseStep(ROW_X, RowY(1)), WaitStep(0.05), RunStep([&] {
                      EXPECT_EQ(GetPixel(nullptr, map_x + 1, map_y + 1), road);  // cell (1, 1)
                      EXPECT_NE(GetPixel(nullptr, map_x + 118, map_y + 118), road);
                      EXPECT_TRUE(PaneLineReads(text_y, "A.TRK", 0xFFFFFFFF));
                      EXPECT_TRUE(PaneLineReads(text_y + 16, "Loop", 0xFFA0A0F0));
                      EXPECT_TRUE(PaneLineReads(text_y + 32, "by Ann", 0xFFA0A0F0));
                    }),
                    MouseStep(ROW_X, RowY(2)), WaitStep(0.05), RunStep([&] {
                      EXPECT_NE(GetPixel(nullptr, map_x + 1, map_y + 1), road);
                      EXPECT_EQ(GetPixel(nullptr, map_x + 118, map_y + 118), road);  // cell (30, 30)
                      EXPECT_TRUE(PaneLineReads(text_y, "B.TRK", 0xFFFFFFFF));
                      EXPECT_TRUE(PaneLineReads(text_y + 16, "", 0xFFA0A0F0));  // no title
                    }),
                    KeyStep("\x1b")});
  LoadTrackDialog(program);
  EXPECT_EQ(NextKey(), END_KEY);
}

// Each file is read once however often the highlight comes back to it.
TEST_F(TrackDialogs, PreviewsAreReadOnceAndKept) {
  TrackGrid grid;
  grid.At(4, 4).track = 0x04;
  ASSERT_TRUE(WriteFileAtomic(scratch.path + "C.TRK", WriteTrackBlock(grid)));
  TrackPreviewCache cache;
  EXPECT_TRUE(cache.Get(scratch.path + "C.TRK").readable);
  ASSERT_TRUE(DeleteFile(scratch.path + "C.TRK"));
  const TrackPreview& again = cache.Get(scratch.path + "C.TRK");
  EXPECT_TRUE(again.readable);
  EXPECT_EQ(again.grid, grid);
  EXPECT_EQ(cache.FilesRead(), 1u);
  EXPECT_FALSE(cache.Get(scratch.path + "NONE.TRK").readable);
  EXPECT_FALSE(ReadTrackPreview(scratch.path + "C.TRK").readable);
}

// The longest format, "Raw (no metadata)", stands whole in its box, and at
// least a letter's width of space parts it from the arrow at the box's end.
TEST_F(TrackDialogs, TheLongestFormatFitsItsBox) {
  program.storage_format = StorageFormat::Raw;
  const int x = DIALOG_CENTRE_X - 224 + 16 + 8 + 7 + 8, y = DIALOG_CENTRE_Y - 232 + 44 + 359 + 7;
  SetScriptWithEnd({MouseStep(900, 100), WaitStep(0.05), RunStep([&] {
                      Image expected = CreateImage(17 * 8, 16, PANEL_COLOUR);
                      DrawDefaultText(&expected, 0, 0, "Raw (no metadata)", INK_COLOUR);
                      int last_ink = -1;
                      for (int dy = 0; dy < 16; ++dy)
                        for (int dx = 0; dx < 17 * 8; ++dx) {
                          ASSERT_EQ(GetPixel(nullptr, x + dx, y + dy), GetPixel(&expected, dx, dy)) << dx << "," << dy;
                          if (GetPixel(&expected, dx, dy) == INK_COLOUR) last_ink = std::max(last_ink, dx);
                        }
                      const auto column_has_ink = [&](int column) {
                        for (int dy = 0; dy < 16; ++dy)
                          if (GetPixel(nullptr, x + column, y + dy) == INK_COLOUR) return true;
                        return false;
                      };
                      int arrow = last_ink + 1;
                      while (arrow < 200 && !column_has_ink(arrow)) ++arrow;
                      EXPECT_GE(arrow - last_ink - 1, 8) << "blank columns before the arrow";
                    }),
                    KeyStep("\x1b")});
  SaveTrackDialog(program);
  EXPECT_EQ(NextKey(), END_KEY);
}

// The Load dialog offers the last tracks opened first, beside the list: the
// pointer on one previews it, a click lists its folder with its name in the
// box, and loading it puts it at the head of the list again.
TEST_F(TrackDialogs, TheRecentTracksAreOfferedFirst) {
  ASSERT_TRUE(std::filesystem::create_directory(scratch.path + "SUB"));
  TrackGrid track;
  track.At(1, 1).track = 0x04;
  const std::string far_away = scratch.path + "SUB" + PATH_SEPARATOR + "R.TRK";
  ASSERT_TRUE(WriteFileAtomic(far_away, WriteTrackBlock(track)));
  program.recent_tracks = {scratch.path + "OTHER.TRK", far_away};
  const int x = 100, second_row_y = 312 + 2 * 16 + 8;
  SetScriptWithEnd({WaitStep(0.05), MouseStep(x, second_row_y), WaitStep(0.05), RunStep([] {
                      EXPECT_EQ(GetPixel(nullptr, 108 + 1, 122 + 1), 0xFFB4B4B4);  // R.TRK's cell (1, 1)
                    }),
                    MouseStep(x, second_row_y, 1), MouseStep(x, second_row_y), WaitStep(0.05), KeyStep("\r")});
  LoadTrackDialog(program);
  EXPECT_EQ(NextKey(), END_KEY);
  EXPECT_EQ(program.grid, track);
  EXPECT_EQ(program.track_directory, scratch.path + "SUB" + PATH_SEPARATOR);
  EXPECT_EQ(program.recent_tracks, (std::vector<std::string>{far_away, scratch.path + "OTHER.TRK"}));
}

TEST(RecentTracks, TheNewestFirstFiveAtMostEachOnceAndKeptOnDisk) {
  std::vector<std::string> recent;
  for (const char* path : {"/a", "/b", "/c", "/b", "/d", "/e", "/f"}) recent = WithRecentTrack(recent, path);
  EXPECT_EQ(recent, (std::vector<std::string>{"/f", "/e", "/d", "/b", "/c"}));
  ScratchDirectory home;
  EXPECT_TRUE(ReadRecentTracks(home.path).empty());
  ASSERT_TRUE(WriteRecentTracks(home.path, recent));
  EXPECT_EQ(ReadRecentTracks(home.path), recent);
  // Lines in any ending, blank and repeated lines, and more than five: five, each once.
  ASSERT_TRUE(WriteFileAtomic(home.path + RECENT_FILE_NAME, std::string("/x\n\n/y\r/x\r\n/z\n/v\n/w\n/u\n")));
  EXPECT_EQ(ReadRecentTracks(home.path), (std::vector<std::string>{"/x", "/y", "/z", "/v", "/w"}));
}

TEST_F(TrackDialogs, ANameLongerThanTheFieldIsLoadedAndSavedWhole) {
  REQUIRE_SHARED_TRACKS();
  const std::string name = std::string(63, 'L') + ".trk";  // 67 characters in a 40-character field
  ASSERT_TRUE(WriteFileAtomic(scratch.path + name, ReadBytes(SharedTracksDirectory() + "ZCT82.TRK")));
  const int x = DIALOG_CENTRE_X - 224 + 16 + 8 + 40, y = DIALOG_CENTRE_Y - 224 + 44 + 40 + 12 + 16 + 6;
  SetScriptWithEnd({WaitStep(0.05), MouseStep(x, y), MouseStep(x, y, 1), WaitStep(0.05), MouseStep(x, y, 0),
                    WaitStep(1), KeyStep("\r")});
  LoadTrackDialog(program);
  EXPECT_EQ(NextKey(), END_KEY);
  EXPECT_EQ(program.current_file_name, name);
  EXPECT_EQ(program.grid, SharedTrack("ZCT82.TRK"));
  // The Save dialog opens with it and writes that same file.
  program.grid.At(1, 1).track = 0x04;
  program.storage_format = StorageFormat::Raw;
  SetHeadlessScript({WaitStep(1), KeyStep("\r"), WaitStep(0.01), ClickButton(1)});
  SaveTrackDialog(program);
  EXPECT_EQ(NextKey(), END_KEY);
  EXPECT_EQ(ReadBytes(scratch.path + name), WriteTrackBlock(program.grid));
}

TEST_F(TrackDialogs, AReplayShowsItsOwnNameWhenLoadedThroughTheDialog) {
  REQUIRE_SHARED_TRACKS();
  ASSERT_TRUE(WriteFileAtomic(scratch.path + "lap.rpl", ReadBytes(SharedTracksDirectory() + "gan_dup.rpl")));
  SetScriptWithEnd(TypedName("lap.rpl"));
  LoadTrackDialog(program);
  EXPECT_EQ(NextKey(), END_KEY);
  EXPECT_EQ(program.current_file_name, "lap.rpl");
  EXPECT_EQ(program.grid, SharedTrack("gan_dup.rpl"));
}

TEST_F(TrackDialogs, MissingNameIsReportedAndNothingLoads) {
  SetScriptWithEnd(TypedNameAndMessage("nothere"));
  program.grid.At(3, 3).track = 7;
  LoadTrackDialog(program);
  EXPECT_EQ(NextKey(), END_KEY);
  EXPECT_EQ(program.grid.At(3, 3).track, 7);
  EXPECT_EQ(program.current_file_name, "");
}

TEST_F(TrackDialogs, AnEmptyNameIsReportedByBothDialogs) {
  // The message box takes the Space that follows; without it the key would be left over.
  program.current_file_name = "";
  for (void (*dialog)(Program&) : {LoadTrackDialog, SaveTrackDialog}) {
    SetScriptWithEnd(TypedNameAndMessage(""));
    dialog(program);
    EXPECT_EQ(NextKey(), END_KEY);
  }
}

TEST_F(TrackDialogs, BothDialogsShowTheirFolderBelowTheButtons) {
  // The line's band below the buttons, as wide as the name box.
  const int left = DIALOG_CENTRE_X - 224 + 24, top = DIALOG_CENTRE_Y - 232 + 44 + 397;
  auto band = [&](int x1, int x2) {
    std::vector<Colour> pixels;
    for (int y = top; y < top + LINE_HEIGHT; ++y)
      for (int x = x1; x <= x2; ++x) pixels.push_back(ScreenImage()->At(x, y));
    return pixels;
  };
  for (void (*dialog)(Program&) : {LoadTrackDialog, SaveTrackDialog}) {
    std::vector<std::vector<Colour>> shown;
    for (const std::string& directory : {scratch.path, scratch.path + "other/", scratch.path + std::string(80, 'd') + "/"}) {
      program.track_directory = directory;
      std::vector<Colour> beyond;
      SetScriptWithEnd({WaitStep(0.01), RunStep([&] {
                          shown.push_back(band(left, left + 399));
                          beyond = band(left + 400, DIALOG_CENTRE_X + 224 - 8);
                        }),
                        KeyStep("\x1b")});
      dialog(program);
      EXPECT_EQ(NextKey(), END_KEY);
      // A long folder is cut at its start, so nothing is drawn past the name box.
      EXPECT_EQ(std::count(beyond.begin(), beyond.end(), PANEL_COLOUR), static_cast<long>(beyond.size())) << directory;
    }
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NE(shown[0], shown[1]);
    EXPECT_NE(shown[1], shown[2]);
    EXPECT_GT(std::count_if(shown[0].begin(), shown[0].end(), [](Colour c) { return c != PANEL_COLOUR; }), 100);
  }
}

TEST_F(TrackDialogs, EscapeCancels) {
  SetScriptWithEnd({KeyStep("\x1b")});
  program.current_file_name = "KEEP.TRK";
  SaveTrackDialog(program);
  EXPECT_EQ(NextKey(), END_KEY);
  EXPECT_FALSE(FileExists(scratch.path + "KEEP.TRK"));
}

TEST_F(TrackDialogs, SavingANewNameWritesItInTheSelectedFormat) {
  program.storage_format = StorageFormat::TextSplit;
  program.editor.track_modified = true;
  program.grid.At(2, 2).track = 0x01;
  SetScriptWithEnd(TypedName("mytrack"));
  SaveTrackDialog(program);
  EXPECT_EQ(NextKey(), END_KEY);
  EXPECT_EQ(FileLength(scratch.path + "mytrack.trk"), 1802);
  EXPECT_TRUE(FileExists(scratch.path + "mytrack.smd"));
  EXPECT_EQ(program.current_file_name, "mytrack.trk");
  EXPECT_FALSE(program.editor.track_modified);
}

TEST_F(TrackDialogs, OverwritingAsksFirst) {
  Bytes old(1802, 9);
  ASSERT_TRUE(WriteFileAtomic(scratch.path + "OLD.TRK", old));
  program.current_file_name = "OLD.TRK";
  program.storage_format = StorageFormat::Raw;
  // A key at the warning keeps the old file.
  SetScriptWithEnd({KeyStep("\r"), WaitStep(0.01), KeyStep("n")});
  SaveTrackDialog(program);
  EXPECT_EQ(NextKey(), END_KEY);
  EXPECT_EQ(ReadBytes(scratch.path + "OLD.TRK"), old);
  // "  SAVE  " writes it.
  SetHeadlessScript({KeyStep("\r"), WaitStep(0.01), ClickButton(1)});
  SaveTrackDialog(program);
  EXPECT_EQ(NextKey(), END_KEY);
  EXPECT_EQ(ReadBytes(scratch.path + "OLD.TRK"), WriteTrackBlock(program.grid));
}

TEST_F(TrackDialogs, ANameThatIsNotUtf8IsSavedUnderItsOwnBytes) {
  const std::string name = "caf\xE9.trk";
  ASSERT_TRUE(WriteFileAtomic(scratch.path + name, Bytes(1802, 9)));
  program.current_file_name = name;
  program.storage_format = StorageFormat::Raw;
  program.grid.At(3, 3).track = 0x04;
  // Time for the cursor to blink a few times before Enter; then "  SAVE  ".
  SetHeadlessScript({WaitStep(1), KeyStep("\r"), WaitStep(0.01), ClickButton(1)});
  SaveTrackDialog(program);
  EXPECT_EQ(NextKey(), END_KEY);
  EXPECT_EQ(ReadBytes(scratch.path + name), WriteTrackBlock(program.grid));
  EXPECT_EQ(program.current_file_name, name);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(scratch.path)) names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{name});
}

TEST_F(TrackDialogs, AReadOnlyFileIsRefusedWithoutTheOverwriteQuestion) {
  const Bytes old(1802, 9);
  ASSERT_TRUE(WriteFileAtomic(scratch.path + "RO.TRK", old));
  std::filesystem::permissions(scratch.path + "RO.TRK", std::filesystem::perms::owner_read);
  program.current_file_name = "RO.TRK";
  program.storage_format = StorageFormat::Raw;
  // A message box with its one button, not the question with "  SAVE  " and " Cancel ".
  int buttons = 0;
  SetScriptWithEnd({KeyStep("\r"), WaitStep(0.01), RunStep([&] { buttons = Ui().button_table.button_count; }),
                    KeyStep(" ")});
  SaveTrackDialog(program);
  EXPECT_EQ(NextKey(), END_KEY);
  EXPECT_EQ(buttons, 1);
  EXPECT_EQ(ReadBytes(scratch.path + "RO.TRK"), old);
}

TEST_F(TrackDialogs, ReplaysAndFailedWritesAreReported) {
  program.storage_format = StorageFormat::OneFile;
  // A replay that does not exist is not created.
  SetScriptWithEnd(TypedNameAndMessage("lap.rpl"));
  SaveTrackDialog(program);
  EXPECT_EQ(NextKey(), END_KEY);
  EXPECT_FALSE(FileExists(scratch.path + "lap.rpl"));

  // A name taken by a directory cannot be written: a message, and the modified flag stays.
  std::filesystem::create_directory(scratch.path + "taken.trk");
  program.editor.track_modified = true;
  SetScriptWithEnd(TypedNameAndMessage("taken.trk"));
  SaveTrackDialog(program);
  EXPECT_EQ(NextKey(), END_KEY);
  EXPECT_TRUE(program.editor.track_modified);
  EXPECT_TRUE(DirectoryExists(scratch.path + "taken.trk"));
}

TEST_F(TrackDialogs, AFolderThatIsNotThereIsNamedAsSuch) {
  program.track_directory = scratch.path + "gone/";
  program.storage_format = StorageFormat::Raw;
  const std::vector<Colour> expected = ExpectedMessageBox("Folder not found", "Error!");
  ASSERT_FALSE(expected == ExpectedMessageBox("Invalid track file name", "Error!"));  // the pixels tell texts apart
  for (void (*dialog)(Program&) : {SaveTrackDialog, LoadTrackDialog}) {
    std::vector<Colour> seen;
    SetScriptWithEnd(TypedName("NEW", SeeMessageBox(seen)));
    dialog(program);
    EXPECT_EQ(NextKey(), END_KEY);
    EXPECT_TRUE(seen == expected);
  }
  EXPECT_FALSE(DirectoryExists(scratch.path + "gone"));
  // A name that cannot be a file in a folder that is there keeps its own message.
  program.track_directory = scratch.path;
  std::vector<Colour> seen;
  SetScriptWithEnd(TypedName("..", SeeMessageBox(seen)));
  SaveTrackDialog(program);
  EXPECT_EQ(NextKey(), END_KEY);
  EXPECT_TRUE(seen == ExpectedMessageBox("Invalid track file name", "Error!"));
}

TEST_F(TrackDialogs, SavingBesideACompanionNoTrackOwnsSaysItWasKept) {
  ASSERT_TRUE(WriteFileAtomic(scratch.path + "NEW.smd", std::string("[smdf]\r\ntitle=Someone else's\r\n")));
  program.storage_format = StorageFormat::Raw;
  std::vector<Colour> seen;
  SetScriptWithEnd(TypedName("NEW", SeeMessageBox(seen)));
  SaveTrackDialog(program);
  EXPECT_EQ(NextKey(), END_KEY);
  EXPECT_TRUE(FileExists(scratch.path + "NEW.trk"));
  EXPECT_TRUE(FileExists(scratch.path + "NEW.smd"));
  EXPECT_TRUE(seen == ExpectedMessageBox("NEW.smd was kept: no track owns it", "Warning!"));
}

}  // namespace
