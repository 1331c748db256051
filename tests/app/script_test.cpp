#include "app/script.h"

#include <gtest/gtest.h>

#include "../platform/screen_fixture.h"
#include "app/program.h"
#include "files/track_file.h"
#include "platform/fs.h"
#include "platform/screen.h"
#include "test_support.h"

namespace {

std::vector<ScriptStep> Parse(const std::string& text) {
  std::string error;
  std::optional<std::vector<ScriptStep>> steps = ParseScript(text, error);
  EXPECT_TRUE(steps) << error;
  return steps ? std::move(*steps) : std::vector<ScriptStep>{};
}

TEST(Script, KeyNamesBecomeTheProgramsKeys) {
  std::vector<ScriptStep> steps =
      Parse("key a\nkey A\nkey ctrl-v\nkey enter\nkey ESC\nkey tab\nkey backspace\nkey space\n"
            "key f1\nkey f10\nkey shift-f2\nkey up\nkey ctrl-left\nkey del\nkey alt-f4\nkey #\n");
  const std::string expected[] = {"a",  "A",  "\x16", "\x0D", "\x1B", "\x09", "\x08", " ",
                                  ExtendedKey(0x3B), ExtendedKey(0x44), ExtendedKey(0x55), ExtendedKey(0x48),
                                  ExtendedKey(0x73), ExtendedKey(0x53), ExtendedKey(0x6B), "#"};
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
  ASSERT_EQ(steps.size(), 6u + 2u + 1u + 1u + 1u + 1u + 1u);
  EXPECT_EQ(steps[0].key, " ");
  EXPECT_EQ(steps[2].key, "\xC3\xA9");  // one key for the national character
  EXPECT_EQ(steps[5].key, "o");
  EXPECT_EQ(steps[6].kind, ScriptStep::Kind::Mouse);
  EXPECT_EQ(steps[6].buttons, 2);
  EXPECT_EQ(steps[7].buttons, 0);
  EXPECT_EQ(steps[7].x, 10);
  EXPECT_EQ(steps[8].x, 363);  // centre of cell (1, 30)
  EXPECT_EQ(steps[8].y, 735);
  EXPECT_EQ(steps[8].buttons, 1);
  EXPECT_EQ(steps[9].x, -1);
  EXPECT_EQ(steps[9].y, -1);
  EXPECT_EQ(steps[10].kind, ScriptStep::Kind::HeldPress);
  EXPECT_EQ(steps[10].scan, Held::F12);
  EXPECT_EQ(steps[11].kind, ScriptStep::Kind::Hold);
  EXPECT_EQ(steps[11].scan, Held::CTRL);
  EXPECT_EQ(steps[12].x, -1);  // off the screen
  EXPECT_EQ(steps[12].y, -1);
}

TEST(Script, CellsFarOffTheGridAreAPointerOutsideTheWindow) {
  const std::vector<ScriptStep> steps = Parse("cell 939004010 12\ncell -2147483648 2147483647 left\n");
  ASSERT_EQ(steps.size(), 2u);
  for (const ScriptStep& step : steps) {
    EXPECT_EQ(step.x, -1);
    EXPECT_EQ(step.y, -1);
  }
}

TEST(Script, FaultyLinesAreRefused) {
  for (const char* line : {"key", "key nothing", "mouse 1", "mouse a b", "click 1 2 sideways", "wait soon",
                           "wait -1", "hold q", "shot", "dance"}) {
    std::string error;
    EXPECT_FALSE(ParseScript(std::string("key a\n") + line + "\n", error)) << line;
    EXPECT_EQ(error, std::string("script line 2 is not understood: ") + line);
  }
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

TEST_F(Playback, AClickIsOnePassDownAndOneUp) {
  Play("click 400 300\nkey x\n");
  EXPECT_EQ(PollKey(), "");
  MouseState down = ReadMouse();
  EXPECT_EQ(down.x, 400);
  EXPECT_EQ(down.buttons, 1);
  EXPECT_EQ(PollKey(), "");
  EXPECT_EQ(ReadMouse().buttons, 0);
  EXPECT_EQ(PollKey(), "x");
  EXPECT_EQ(ReadMouse().x, 400);  // the pointer stays where it was
}

TEST_F(Playback, WhatFollowsAKeyWaitsUntilTheProgramAsksForTheNextKey) {
  int shots = 0;
  std::vector<ScriptStep> steps = Parse("key a\nmouse 5 6\n");
  ScriptStep shot;
  shot.kind = ScriptStep::Kind::Run;
  shot.run = [&shots] { ++shots; };
  steps.insert(steps.begin() + 1, shot);
  steps.push_back(Parse("wait 1000\n")[0]);
  SetHeadlessScript(std::move(steps));
  EXPECT_EQ(PollKey(), "a");
  EXPECT_EQ(ReadMouse().x, -1);  // the key's pass sees nothing that comes after it
  EXPECT_FALSE(IsKeyHeld(Held::CTRL));
  EXPECT_EQ(shots, 0);
  EXPECT_EQ(PollKey(), "");
  EXPECT_EQ(shots, 1);
  EXPECT_EQ(ReadMouse().x, 5);
}

TEST_F(Playback, AReleaseReachesALoopThatOnlyWatchesTheButtons) {
  Play("mouse 50 60 left\nwait 0.5\nmouse 50 60\n");
  PollKey();
  EXPECT_EQ(ReadMouse().buttons, 1);
  PollKey();  // the wait begins
  int passes = 0;
  while (ReadMouse().buttons != 0 && passes < 10000) {
    Sleep(10);
    ++passes;
  }
  EXPECT_LT(passes, 10000);
}

TEST_F(Playback, HeldPressLastsUntilSeenAndWaitsRunOnTheVirtualClock) {
  Play("key f11\nwait 5\nkey a\n");
  double start = ReadClock();
  EXPECT_EQ(PollKey(), "");
  EXPECT_TRUE(IsKeyHeld(Held::F11));
  EXPECT_FALSE(IsKeyHeld(Held::F11));
  EXPECT_FALSE(IsKeyHeld(Held::F12));
  EXPECT_EQ(PollKey(), "");  // the wait begins
  Sleep(4000);
  EXPECT_EQ(PollKey(), "");
  Sleep(1000);
  EXPECT_EQ(PollKey(), "a");
  EXPECT_GE(ReadClock() - start, 5.0);
  EXPECT_LT(ReadClock() - start, 5.1);
}

TEST_F(Playback, IdlePollsAdvanceTheClockAndWheelCounts) {
  Play("wheel 3\nwheel -1\nhold shift\nwait 0.1\nrelease shift\n");
  EXPECT_EQ(ReadMouse().wheel, 3);
  EXPECT_EQ(ReadMouse().wheel, 2);
  EXPECT_FALSE(IsKeyHeld(Held::LEFT_SHIFT));  // begins only when a key is asked for
  PollKey();
  EXPECT_TRUE(IsKeyHeld(Held::LEFT_SHIFT));
  for (int i = 0; i < 150; ++i) PollKey();
  EXPECT_FALSE(IsKeyHeld(Held::LEFT_SHIFT));
}

TEST_F(Playback, SaveTrackWritesTheBlockOfTheGrid) {
  ScratchDirectory scratch;
  const std::string path = scratch.path + "saved.trk";
  program = Program{};
  program.grid.At(3, 4).track = 0x05;
  Play("save-track " + path + "\n");
  PollKey();
  std::optional<Bytes> written = ReadWholeFile(path);
  ASSERT_TRUE(written);
  EXPECT_EQ(*written, WriteTrackBlock(program.grid));
}

}  // namespace
