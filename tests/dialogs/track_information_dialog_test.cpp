// The Track Information dialog driven in-process, and the texts it shows for
// the fields it does not edit.
#include "screens/track_information_dialog.h"

#include "dialogs/headless_dialog.h"
#include "files/storage.h"
#include "files/track_information.h"
#include "program/title_bar.h"
#include "program/track_files.h"
#include "test_support.h"
#include "ui/ui_context.h"

namespace {

TEST(TrackInformationTexts, DatesToolsTimesAndTitlesFromFileNames) {
  EXPECT_EQ(CreationDateText({2016, 10, 17}), "17-10-2016");
  EXPECT_EQ(CreationDateText({2016, 10, 0}), "10-2016");
  EXPECT_EQ(CreationDateText({2016, 0, 17}), "2016");
  EXPECT_EQ(CreationDateText({0, 10, 17}), "Unknown");

  EXPECT_EQ(CreatedWithText("Plyme", 20601), "Plyme 2.6.1");
  EXPECT_EQ(CreatedWithText("Stunts", 10100), "Stunts 1.1");
  EXPECT_EQ(CreatedWithText("Stunts", 10000), "Stunts 1.0");
  EXPECT_EQ(CreatedWithText("Lane Weaver Pro", 50300), "Lane Weaver Pro 5.3");
  EXPECT_EQ(CreatedWithText("Unknown", 0), "Unknown");
  EXPECT_EQ(CreatedWithText(std::string(40, 't'), 0), std::string(32, 't'));

  EXPECT_EQ(EditingTimeText(3723, 0), "1h 2' 3\"");
  EXPECT_EQ(EditingTimeText(330, 0), "5' 30\"");
  EXPECT_EQ(EditingTimeText(59, 0), "0' 59\"");
  EXPECT_EQ(EditingTimeText(100, 49.6), "2' 30\"");  // this session's time counts, rounded
  EXPECT_EQ(EditingTimeText(-1, 10), "Unknown");

  EXPECT_EQ(TitleFromFileName("MYTRACK.TRK"), "Mytrack");
  EXPECT_EQ(TitleFromFileName(" napalm.trk "), "Napalm");
  EXPECT_EQ(TitleFromFileName("lap1.rpl"), "Lap1");
}

// Row centres of the dialog: the panel is centred on the grid, its rows 48
// pixels apart below the title.
constexpr int ROW_X = 500;
int RowY(int row) { return 416 - 232 + 44 + 8 + 48 * row + 24; }

class TrackInformation : public HeadlessDialog {
 protected:
  void SetUp() override {
    HeadlessDialog::SetUp();
    program.storage_format = StorageFormat::OneFile;
    program.metadata.tool = "Plyme";
    program.metadata.tool_version = 20601;
  }
  // Clicks a row, types at the end of its text and ends the edit with Enter.
  static void Edit(std::vector<ScriptStep>& steps, int row, int backspaces, const std::string& text) {
    steps.push_back(MouseStep(ROW_X, RowY(row), 1));
    steps.push_back(MouseStep(ROW_X, RowY(row), 0));
    for (int i = 0; i < backspaces; ++i) steps.push_back(KeyStep("\b"));
    // One key per character: a UTF-8 sequence arrives as one key.
    for (std::size_t i = 0; i < text.size(); ++i) {
      std::string key(1, text[i]);
      while (i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) key += text[++i];
      steps.push_back(KeyStep(key));
    }
    steps.push_back(KeyStep("\r"));
    steps.push_back(WaitStep(0.01));  // the dialog pauses and empties the key buffer after an edit
  }
  static void Run(std::vector<ScriptStep> steps) {
    SetScriptWithEnd(std::move(steps));
    TrackInformationDialog(program);
    EXPECT_EQ(NextKey(), END_KEY);
  }
};

TEST_F(TrackInformation, ARawTrackIsSwitchedToOneFileEvenWhenTheDialogIsCancelled) {
  program.storage_format = StorageFormat::Raw;
  program.metadata.title = "Loop";
  const TrackMetadata before = program.metadata;
  Run({KeyStep(" "), WaitStep(0.01), KeyStep("\x1b")});  // the warning closes on a key
  EXPECT_EQ(program.storage_format, StorageFormat::OneFile);
  EXPECT_EQ(program.metadata, before);
  EXPECT_FALSE(program.editor.track_modified);
}

TEST_F(TrackInformation, ATitleShownFromTheFileNameIsStoredByEnter) {
  program.current_file_name = "NAPALM.TRK";
  Run({KeyStep("\r")});
  EXPECT_EQ(program.metadata.title, "Napalm");
  EXPECT_TRUE(program.editor.track_modified);
}

TEST_F(TrackInformation, EmptiedRowsAndTypedPlaceholdersStoreEmptyFields) {
  program.metadata.title = "Old title";
  program.metadata.author = "Ann";
  std::vector<ScriptStep> steps;
  Edit(steps, 1, 3, "");                 // the author cleared: "Anonymous" again
  Edit(steps, 0, 9, "Untitled");         // the placeholder typed as a title
  Edit(steps, 5, 0, "  Fast and wide ");  // a placeholder row starts empty
  steps.push_back(KeyStep("\r"));
  Run(steps);
  EXPECT_EQ(program.metadata.author, "");
  EXPECT_EQ(program.metadata.title, "");
  EXPECT_EQ(program.metadata.comment, "Fast and wide");
  EXPECT_EQ(program.metadata.tour_info, "");
}

TEST_F(TrackInformation, CancelKeepsTheMetadata) {
  program.metadata.author = "Ann";
  const TrackMetadata before = program.metadata;
  std::vector<ScriptStep> steps;
  Edit(steps, 1, 0, "ette");
  steps.push_back(RunStep([] {
    const Button& cancel = Ui().button_table.buttons[1];
    ASSERT_EQ(cancel.caption, " Cancel ");
    std::vector<ScriptStep> click;
    AddClick(click, cancel.x1 + 4, cancel.y1 + 4);
    click.push_back(WaitStep(0.01));
    click.push_back(KeyStep(END_KEY));
    SetHeadlessScript(click);
  }));
  SetHeadlessScript(steps);
  TrackInformationDialog(program);
  EXPECT_EQ(NextKey(), END_KEY);
  EXPECT_EQ(program.metadata, before);
}

TEST_F(TrackInformation, UpdatedTextsAreSavedWithTheTrackAndShownInTheTitleBar) {
  ScratchDirectory scratch;
  program.metadata.author = "Ann";
  std::vector<ScriptStep> steps;
  Edit(steps, 0, 0, "Loop");
  Edit(steps, 6, 0, "Round 3, \xC3\xA9t\xC3\xA9");  // UTF-8 stays UTF-8
  steps.push_back(RunStep([] {
    // The title bar is redrawn only once the dialog has closed.
    EXPECT_EQ(program.metadata.title, "");
  }));
  steps.push_back(KeyStep("\r"));
  Run(steps);
  EXPECT_EQ(program.metadata.title, "Loop");
  EXPECT_EQ(program.metadata.tour_info, "Round 3, \xC3\xA9t\xC3\xA9");
  Image bar = CreateImage(SCREEN_WIDTH, 32);
  DrawTitleBar(ComposeTitle("Loop", "Ann", ""), program.sprite_sheet, false, &bar);
  int differing = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < SCREEN_WIDTH; ++x) differing += GetPixel(nullptr, x, y) != GetPixel(&bar, x, y);
  EXPECT_EQ(differing, 0) << "the title bar shows the new title";

  const std::string path = scratch.path + "loop.trk";
  ASSERT_EQ(SaveProgramTrack(program, path), TrackWriteResult::Written);
  TrackGrid grid;
  TrackMetadata read;
  StorageFormat format = StorageFormat::Raw;
  std::string name;
  ASSERT_TRUE(LoadTrackFile(path, TrackRecords{grid, read, format, name}, LoadContext{}));
  EXPECT_EQ(format, StorageFormat::OneFile);
  EXPECT_EQ(read.title, "Loop");
  EXPECT_EQ(read.author, "Ann");
  EXPECT_EQ(read.tour_info, "Round 3, \xC3\xA9t\xC3\xA9");
}

}  // namespace
