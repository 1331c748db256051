// A headless screen of the given depth, opened fresh for each test.
#pragma once
#include <gtest/gtest.h>

#include "platform/headless_script.h"
#include "platform/screen.h"

inline void OpenHeadlessScreen(int depth) {
  ScreenOptions options;
  options.backend = Backend::Headless;
  options.depth = depth;
  ConfigureScreen(options);
  SetHeadlessScript({});
  ASSERT_EQ(OpenScreen(SCREEN_WIDTH, SCREEN_HEIGHT, depth, 2), 0);
}

class HeadlessScreen : public ::testing::Test {
 protected:
  void SetUp() override { OpenHeadlessScreen(32); }
  void TearDown() override { CloseScreen(); }
};

// Leaves the process in the 32-bit mode again: pictures drawn later in the
// same process (expected images of other tests) keep every colour bit.
class LowColourScreen : public ::testing::Test {
 protected:
  void SetUp() override { OpenHeadlessScreen(16); }
  void TearDown() override {
    OpenHeadlessScreen(32);
    CloseScreen();
  }
};
