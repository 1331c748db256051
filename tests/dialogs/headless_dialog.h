// A fresh headless screen and program state for driving dialogs in-process:
// the test gives the input as script steps and looks at the screen's pixels.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../platform/screen_fixture.h"
#include "app/program_instance.h"
#include "platform/headless_script.h"
#include "platform/input_frame.h"
#include "platform/screen.h"
#include "ui/dialog_layout.h"
#include "ui/message_box.h"
#include "ui/ui_context.h"

class HeadlessDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenHeadlessScreen(32);
    program = Program{};
    Ui() = UiContext{};
    Ui().font = &program.font;
    FillBox(nullptr, 0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, PANEL_COLOUR);
  }
  void TearDown() override {
    SetHeadlessScript({});
    CloseScreen();
  }
};

inline ScriptStep KeyStep(const std::string& key) {
  ScriptStep step;
  step.kind = ScriptStep::Kind::Key;
  step.key = key;
  return step;
}

inline ScriptStep MouseStep(int x, int y, int buttons = 0) {
  ScriptStep step;
  step.kind = ScriptStep::Kind::Mouse;
  step.x = x;
  step.y = y;
  step.buttons = buttons;
  return step;
}

inline ScriptStep RunStep(std::function<void()> run) {
  ScriptStep step;
  step.kind = ScriptStep::Kind::Run;
  step.run = std::move(run);
  return step;
}

inline ScriptStep WheelStep(int steps) {
  ScriptStep step;
  step.kind = ScriptStep::Kind::Wheel;
  step.wheel = steps;
  return step;
}

// Left button down at (x, y) in one pass and up again in the next.
inline void AddClick(std::vector<ScriptStep>& steps, int x, int y, int buttons = 1) {
  steps.push_back(MouseStep(x, y, buttons));
  steps.push_back(MouseStep(x, y, 0));
}

// Down and up within one pass, as a quick tap.
inline ScriptStep ClickStep(int x, int y, int buttons = 1) {
  ScriptStep step = MouseStep(x, y, buttons);
  step.kind = ScriptStep::Kind::Click;
  return step;
}

inline ScriptStep WaitStep(double seconds) {
  ScriptStep step;
  step.kind = ScriptStep::Kind::Wait;
  step.seconds = seconds;
  return step;
}

// The next key that arrives; the script must still hold one.
inline std::string NextKey() {
  for (;;) {
    std::string key = TakeKey();
    if (!key.empty()) return key;
    NextInputFrame();
  }
}

// Scripts end with a pause and this key, which the test reads once the dialog
// has closed: the pause keeps a dialog that empties the key buffer from eating
// it, and the key proves the dialog did not read input meant for later.
constexpr const char* END_KEY = "end";

inline void SetScriptWithEnd(std::vector<ScriptStep> steps) {
  steps.push_back(WaitStep(0.01));
  steps.push_back(KeyStep(END_KEY));
  SetHeadlessScript(std::move(steps));
}

// The screen's pixels row by row, SCREEN_WIDTH a row (without the padding of
// its rows), and the same put back.
inline std::vector<Colour> ScreenPixels() {
  const Image& screen = *ScreenImage();
  std::vector<Colour> pixels;
  pixels.reserve(static_cast<std::size_t>(screen.width) * screen.height);
  for (int y = 0; y < screen.height; ++y) pixels.insert(pixels.end(), screen.Row(y), screen.Row(y) + screen.width);
  return pixels;
}
inline void RestoreScreenPixels(const std::vector<Colour>& pixels) {
  Image& screen = *ScreenImage();
  for (int y = 0; y < screen.height; ++y)
    std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * screen.width, screen.width, screen.Row(y));
}

// The pixels a message box of `lines` lines covers, as the screen shows them now.
inline std::vector<Colour> MessageBoxPixels(int lines = 1) {
  const int half_width = 8 * 28, half_height = 8 * (10 + lines - 1);
  std::vector<Colour> pixels;
  for (int y = DIALOG_CENTRE_Y - half_height; y <= DIALOG_CENTRE_Y + half_height; ++y)
    for (int x = DIALOG_CENTRE_X - half_width; x <= DIALOG_CENTRE_X + half_width; ++x)
      pixels.push_back(GetPixel(nullptr, x, y));
  return pixels;
}

// A step that keeps the pixels of the message box open at that moment in
// `seen`, then closes it with Space.
inline std::vector<ScriptStep> SeeMessageBox(std::vector<Colour>& seen, int lines = 1) {
  return {WaitStep(0.01), RunStep([&seen, lines] { seen = MessageBoxPixels(lines); }), KeyStep(" ")};
}

// The pixels MessageBox(message, title) shows.
inline std::vector<Colour> ExpectedMessageBox(const std::string& message, const std::string& title) {
  std::vector<Colour> seen;
  const int lines = 1 + static_cast<int>(std::count(message.begin(), message.end(), '\n'));
  SetHeadlessScript(SeeMessageBox(seen, lines));
  MessageBox(message, title);
  return seen;
}
