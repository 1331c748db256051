// Message boxes in the running editor: each closes on one key and hands the
// next key back to the editor.
#include "scenarios/scenario_runner.h"
#include "test_support.h"
#include "ui/about_box.h"

namespace {

using MessageScenario = EditorScenario;

TEST_F(MessageScenario, HashBoxAndTournamentsNoticeCloseOnOneKey) {
  // Backspace opens the hash box; Space closes it; Esc then quits the unmodified
  // track.  Without the box, the Space would have been a name search.
  EXPECT_EQ(RunAsWritten("key space\nkey backspace\nwait 0.1\nkey space\nwait 0.1\nkey esc\n"), 0);
  // The Tournaments item (column 2, row 4 of the menu) shows its notice.  The
  // pause lets the about box finish waiting for the buttons to be up, which
  // would otherwise take the click.
  EXPECT_EQ(RunAsWritten("key space\nwait 0.1\nclick 190 336\nwait 0.1\nkey space\nwait 0.1\nkey esc\n"), 0);
  // While the notice is open, Esc only closes it.
  EXPECT_EQ(RunAsWritten("key space\nwait 0.1\nclick 190 336\nwait 0.1\nkey esc\nwait 0.1\n"), 3);
}

TEST(TournamentsNotice, NamesTheSystemItRunsOn) {
  const std::string notice = TournamentsNotice();
  EXPECT_EQ(notice.find("DOS"), std::string::npos) << notice;
#ifdef __linux__
  EXPECT_EQ(notice, "Tournament option not available on Linux");
#endif
}

}  // namespace

namespace {

TEST_F(MessageScenario, CheckOnABrokenTrackReportsReplaysAndLeavesTheTrackAlone) {
  REQUIRE_SHARED_TRACKS();
  std::filesystem::copy_file(SharedTracksDirectory() + "ZCT044.TRK", home + "ZCT044.TRK");
  // c: the message box, closed with Space; the replay runs in the long pause;
  // Esc then quits at once, for the check changed nothing.
  EXPECT_EQ(RunAsWritten("key space\nwait 0.1\nkey c\nwait 0.1\nkey space\nwait 60\nsave-track after.trk\nkey esc\n", "ZCT044.TRK"), 0);
  const std::optional<Bytes> before = ReadWholeFile(home + "ZCT044.TRK");
  const std::optional<Bytes> after = ReadWholeFile(home + "after.trk");
  ASSERT_TRUE(before && after);
  EXPECT_EQ(Bytes(before->begin(), before->begin() + 1801), Bytes(after->begin(), after->begin() + 1801));
  // While the message box is open, Esc only closes it.
  EXPECT_EQ(RunAsWritten("key space\nwait 0.1\nkey c\nwait 0.1\nkey esc\nwait 0.1\n", "ZCT044.TRK"), 3);
}

}  // namespace

namespace {

TEST_F(MessageScenario, AKeyDuringTheReplayOfTheCheckIsNotLost) {
  REQUIRE_SHARED_TRACKS();
  std::filesystem::copy_file(SharedTracksDirectory() + "ZCT044.TRK", home + "ZCT044.TRK");
  // c: the message box, closed with Space; the replay starts and Esc, typed
  // while it runs, ends it and then quits the unmodified track.
  EXPECT_EQ(RunAsWritten("key space\nwait 0.1\nkey c\nwait 0.1\nkey space\nwait 0.5\nkey esc\nwait 0.1\n", "ZCT044.TRK"), 0);
}

}  // namespace
