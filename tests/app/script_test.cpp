/*
 * Checks the script language that drives the program without a window, in two stages. The Script
 * tests look at ParseScript alone, which turns lines of text into ScriptStep values or names the
 * line it refuses. The Playback tests hand such steps to the headless screen: calls of
 * NextInputFrame play them, TakeKey and DropKeys empty the key queue, and a virtual clock times
 * the waits. Script and screen outlive a single test body, so the fixture clears the one and
 * closes the other.
 */
#include "app/script.h"

#include <gtest/gtest.h>

#include "../platform/screen_fixture.h"
#include "app/program_instance.h"
#include "files/track_file.h"
#include "platform/fs.h"
#include "platform/input_frame.h"
#include "platform/screen.h"
#include "test_support.h"

namespace {

// A refused script fails the test with the parser's own message and gives an empty list.
std::vector<ScriptStep> Parse(const std::string& text) {
  std::string error;
  std::optional<std::vector<ScriptStep>> steps = ParseScript(text, program.grid, error);
  EXPECT_TRUE(steps) << error;
  return steps ? std::move(*steps) : std::vector<ScriptStep>{};
}

TEST(Script, KeyNamesBecomeTheProgramsKeys) {
  std::vector<ScriptStep> steps =
      Parse("key a\nkey A\nkey ctrl-v\nkey enter\nkey ESC\nkey tab\nkey backspace\nkey space\n"
            "key f1\nkey f10\nkey shift-f2\nkey up\nkey ctrl-left\nkey del\nkey alt-f4\nkey #\nkey alt-s\nkey ALT-A\n");
  // Ctrl with a letter gives its control code: v is the 22nd letter, hence 0x16. Keys without a
  // character become an ExtendedKey. Key names ignore case, as ESC and ALT-A show, but a single
  // letter keeps its own.
  const std::string expected[] = {"a",  "A",  "\x16", "\x0D", "\x1B", "\x09", "\x08", " ",
                                  ExtendedKey(0x3B), ExtendedKey(0x44), ExtendedKey(0x55), ExtendedKey(0x48),
                                  ExtendedKey(0x73), ExtendedKey(0x53), ExtendedKey(0x6B), "#",
                                  ExtendedKey(0x1F), ExtendedKey(0x1E)};
  ASSERT_EQ(steps.size(), std::size(expected));
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].kind, ScriptStep::Kind::Key);
    EXPECT_EQ(steps[i].key, expected[i]) << i;
  }
}

TEST(Script, MouseTextAndHeldKeys) {
  std::vector<ScriptStep> steps =
      Parse("# comment\n\ntext \" héllo\"\nclick 10 20 right\ncell 1 30 left\nmouse -1 5\nkey f12\nhold ctrl\r\n"
            "mouse 1024 5\n");
  // The text line gives six keys, since the quotes keep the leading space; the comment and the
  // blank line give none, and the other lines one step each.
  ASSERT_EQ(steps.size(), 6u + 1u + 1u + 1u + 1u + 1u + 1u);
  EXPECT_EQ(steps[0].key, " ");
  EXPECT_EQ(steps[2].key, "\xC3\xA9");  // one key for the national character
  EXPECT_EQ(steps[5].key, "o");
  EXPECT_EQ(steps[6].kind, ScriptStep::Kind::Click);  // down and up within one pass
  EXPECT_EQ(steps[6].buttons, 2);
  EXPECT_EQ(steps[6].x, 10);
  EXPECT_EQ(steps[7].kind, ScriptStep::Kind::Mouse);
  // Cells are 22 pixels wide and the grid starts at (352, 86), so x = 352 + 11 = 363 and y = 86 +
  // 29 * 22 + 11 = 735.
  EXPECT_EQ(steps[7].x, 363);  // centre of cell (1, 30)
  EXPECT_EQ(steps[7].y, 735);
  EXPECT_EQ(steps[7].buttons, 1);
  // One coordinate outside is enough to make both -1, though the line gave y as 5.
  EXPECT_EQ(steps[8].x, -1);
  EXPECT_EQ(steps[8].y, -1);
  EXPECT_EQ(steps[9].kind, ScriptStep::Kind::HeldPress);
  EXPECT_EQ(steps[9].scan, Held::F12);
  EXPECT_EQ(steps[10].kind, ScriptStep::Kind::Hold);
  EXPECT_EQ(steps[10].scan, Held::CTRL);
  EXPECT_EQ(steps[11].x, -1);  // off the screen
  EXPECT_EQ(steps[11].y, -1);
}

TEST(Script, CellsFarOffTheGridAreAPointerOutsideTheWindow) {
  // At 22 pixels a cell the first number comes to over 20 thousand million pixels, far beyond a
  // 32-bit int, and must still end as the outside position.
  const std::vector<ScriptStep> steps = Parse("cell 939004010 12\ncell -2147483648 2147483647 left\n");
  ASSERT_EQ(steps.size(), 2u);
  for (const ScriptStep& step : steps) {
    EXPECT_EQ(step.x, -1);
    EXPECT_EQ(step.y, -1);
  }
}

TEST(Script, FaultyLinesAreRefused) {
  // C's number parsing accepts inf and nan, and nan compares false with any limit, so a plain
  // range check can miss it. 86400.5 is just past the longest wait.
  for (const char* line : {"key", "key nothing", "mouse 1", "mouse a b", "click 1 2 sideways", "wait soon",
                           "wait -1", "wait inf", "wait -inf", "wait nan", "wait 1e308", "wait 86400.5",
                           "hold q", "shot", "dance"}) {
    // The good first line shows that the message counts lines from 1 and that one bad line refuses
    // the whole script.
    std::string error;
    EXPECT_FALSE(ParseScript(std::string("key a\n") + line + "\n", program.grid, error)) << line;
    EXPECT_EQ(error, std::string("script line 2 is not understood: ") + line);
  }
  // A day is the longest wait.
  EXPECT_EQ(Parse("wait 86400\nwait 0\n").front().seconds, 86400);
}

class Playback : public ::testing::Test {
 protected:
  void SetUp() override { OpenHeadlessScreen(32); }
  void TearDown() override {
    SetHeadlessScript({});
    CloseScreen();
  }
  // Keeps the script from running out while the test still polls.
  void Play(const std::string& text) { SetHeadlessScript(Parse(text + "wait 1000\n")); }
};

TEST_F(Playback, EachLineIsOneFrameAndAClickIsPressAndReleaseInOne) {
  Play("click 400 300\nkey x\nmouse 410 300 left\nmouse 410 300\n");
  const InputFrame& click = NextInputFrame();
  EXPECT_EQ(click.x, 400);
  // The button is up again when the frame ends, so held is 0, while Buttons() still reports the
  // press made within it.
  EXPECT_EQ(click.held, 0);
  EXPECT_EQ(click.Buttons(), BUTTON_LEFT);
  ASSERT_EQ(click.button_changes.size(), 2u);
  EXPECT_TRUE(click.button_changes[0].down);
  EXPECT_EQ(click.button_changes[0].x, 400);
  EXPECT_FALSE(click.button_changes[1].down);
  EXPECT_TRUE(click.keys.empty());
  const InputFrame& key = NextInputFrame();
  EXPECT_EQ(key.Buttons(), 0);
  EXPECT_EQ(TakeKey(), "x");
  EXPECT_EQ(TakeKey(), "");
  EXPECT_EQ(key.x, 400);  // the pointer stays where it was
  EXPECT_EQ(NextInputFrame().held, BUTTON_LEFT);
  const InputFrame& up = NextInputFrame();
  EXPECT_EQ(up.Buttons(), 0);
  EXPECT_EQ(up.released, BUTTON_LEFT);
}

TEST_F(Playback, KeysNotTakenWaitForTheNextPassAndRunStepsComeBeforeTheNextInput) {
  int shots = 0;
  std::vector<ScriptStep> steps = Parse("key a\nkey b\nmouse 5 6\n");
  ScriptStep shot;
  shot.kind = ScriptStep::Kind::Run;
  shot.run = [&shots] { ++shots; };
  // Index 2 puts the step after both keys and before the mouse line.
  steps.insert(steps.begin() + 2, shot);
  steps.push_back(Parse("wait 1000\n")[0]);
  SetHeadlessScript(std::move(steps));
  EXPECT_EQ(NextInputFrame().keys.size(), 1u);
  EXPECT_EQ(NextInputFrame().keys.size(), 2u);  // "a" was not taken
  EXPECT_EQ(shots, 0);
  EXPECT_EQ(TakeKey(), "a");
  EXPECT_EQ(CurrentInput().x, -1);  // nothing of what comes later
  const InputFrame& mouse = NextInputFrame();
  // The step ran in the same call that brought the mouse line, ahead of its input.
  EXPECT_EQ(shots, 1);
  EXPECT_EQ(mouse.x, 5);
  EXPECT_EQ(TakeKey(), "b");
  DropKeys();
  EXPECT_EQ(TakeKey(), "");
}

TEST_F(Playback, AButtonHeldThroughAWaitStaysHeldForItsTime) {
  Play("mouse 50 60 left\nwait 0.3\nmouse 50 60\n");
  const double start = NextInputFrame().clock;
  int passes = 0;
  while (NextInputFrame().Buttons() != 0) ++passes;
  EXPECT_NEAR(CurrentInput().clock - start, 0.3, 1e-9);
  // A pass moves the virtual clock by about 0.001 s, so 0.3 s takes some 300 passes; the bound
  // leaves ample room.
  EXPECT_GE(passes, 100);  // every pass of the wait sees the button down
}

TEST_F(Playback, AKeyPressIsHeldForOneFrameAndWaitsRunOnTheVirtualClock) {
  Play("key f11\nwait 5\nkey a\n");
  const double start = ReadClock();
  EXPECT_TRUE(NextInputFrame().KeyHeld(Held::F11));
  EXPECT_FALSE(CurrentInput().KeyHeld(Held::F12));
  EXPECT_FALSE(NextInputFrame().KeyHeld(Held::F11));
  NextInputFrame(4000);
  EXPECT_NEAR(ReadClock() - start, 4.001, 1e-6);  // the tick of the frame after the key, then 4 s
  EXPECT_TRUE(CurrentInput().keys.empty());
  // Of the 5 s wait 0.999 s is left, so this call returns well before its own 4 s limit.
  NextInputFrame(4000);  // the wait ends first, and the key comes with it
  EXPECT_EQ(TakeKey(), "a");
  EXPECT_NEAR(ReadClock() - start, 5.0, 1e-6);
}

TEST_F(Playback, WheelStepsAndHeldKeys) {
  Play("wheel 3\nwheel -1\nhold shift\nwait 0.1\nrelease shift\n");
  EXPECT_EQ(NextInputFrame().wheel_steps, 3);
  const InputFrame& down = NextInputFrame();
  EXPECT_EQ(down.wheel_steps, -1);
  // wheel_steps belongs to one frame, whereas wheel is the running sum: 3 - 1 = 2.
  EXPECT_EQ(down.wheel, 2);
  EXPECT_FALSE(down.ShiftHeld());
  EXPECT_TRUE(NextInputFrame().ShiftHeld());
  EXPECT_EQ(CurrentInput().wheel_steps, 0);
  // The wait of 0.1 s takes about 100 passes, so 150 reach the release after it.
  for (int i = 0; i < 150; ++i) NextInputFrame();
  EXPECT_FALSE(CurrentInput().ShiftHeld());
}

TEST_F(Playback, SaveTrackWritesTheBlockOfTheGrid) {
  ScratchDirectory scratch;
  const std::string path = scratch.path + "saved.trk";
  // The save takes the global program's grid; one piece is set so that the block differs from that
  // of an empty track.
  program = Program{};
  program.grid.At(3, 4).track = 0x05;
  Play("save-track " + path + "\n");
  NextInputFrame();
  std::optional<Bytes> written = ReadWholeFile(path);
  ASSERT_TRUE(written);
  EXPECT_EQ(*written, WriteTrackBlock(program.grid));
}

}  // namespace
