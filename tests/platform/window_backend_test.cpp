// The SDL2 backend on SDL's "dummy" video driver: events pushed into SDL's queue
// come out in the input frames as the program's key strings, pointer and buttons.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/input_frame.h"
#include "platform/screen.h"

namespace {

class WindowBackend : public ::testing::Test {
 protected:
  // The driver name has to be in the environment before OpenScreen, since SDL reads it when video
  // starts. The first pass and DropKeys then clear whatever opening the window queued, so a test
  // sees its own events alone.
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ScreenOptions options;
    options.backend = Backend::Window;
    options.window_module_directory = PLYME_HOME_DIR;
    ConfigureScreen(options);
    ASSERT_EQ(OpenScreen(SCREEN_WIDTH, SCREEN_HEIGHT, 32, 2), 0) << SDL_GetError();
    NextInputFrame(0);
    DropKeys();
  }
  void TearDown() override { CloseScreen(); }

  // The oldest key of the next input frame, "" when none.
  static std::string PollKey() {
    NextInputFrame(0);
    return TakeKey();
  }
  static void PushKey(SDL_Keycode key, Uint16 mods = KMOD_NONE, SDL_Scancode scan = SDL_SCANCODE_UNKNOWN,
                      Uint32 type = SDL_KEYDOWN, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mods;
    e.key.keysym.scancode = scan;
    SDL_PushEvent(&e);
  }
  static void PushText(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    SDL_PushEvent(&e);
  }
};

// The window comes from its module, loaded when the first window opened.
TEST_F(WindowBackend, TheOpenWindowIsTheModules) {
  // On Linux this file lists every library mapped into the process, which shows that the module
  // really was loaded.
  std::ostringstream maps;
  maps << std::ifstream("/proc/self/maps").rdbuf();
  EXPECT_NE(maps.str().find("/plyme-window.so"), std::string::npos);
}

TEST_F(WindowBackend, KeysBecomeTheProgramsKeyStrings) {
  struct Case {
    SDL_Keycode key;
    Uint16 mods;
    std::string expected;
  };
  const Case cases[] = {
      {SDLK_F1, KMOD_NONE, ExtendedKey(0x3B)},     {SDLK_F10, KMOD_NONE, ExtendedKey(0x44)},
      {SDLK_F1, KMOD_LSHIFT, ExtendedKey(0x54)},   {SDLK_F2, KMOD_RSHIFT, ExtendedKey(0x55)},
      {SDLK_F4, KMOD_LALT, ExtendedKey(0x6B)},     {SDLK_HOME, KMOD_NONE, ExtendedKey(0x47)},
      {SDLK_END, KMOD_NONE, ExtendedKey(0x4F)},    {SDLK_PAGEUP, KMOD_NONE, ExtendedKey(0x49)},
      {SDLK_PAGEDOWN, KMOD_NONE, ExtendedKey(0x51)}, {SDLK_UP, KMOD_NONE, ExtendedKey(0x48)},
      {SDLK_UP, KMOD_LCTRL, ExtendedKey(0x8D)},    {SDLK_DOWN, KMOD_RCTRL, ExtendedKey(0x91)},
      {SDLK_LEFT, KMOD_NONE, ExtendedKey(0x4B)},   {SDLK_LEFT, KMOD_LCTRL, ExtendedKey(0x73)},
      {SDLK_RIGHT, KMOD_LCTRL, ExtendedKey(0x74)}, {SDLK_DELETE, KMOD_NONE, ExtendedKey(0x53)},
      {SDLK_BACKSPACE, KMOD_NONE, "\x08"},         {SDLK_TAB, KMOD_NONE, "\x09"},
      {SDLK_RETURN, KMOD_NONE, "\x0D"},            {SDLK_KP_ENTER, KMOD_NONE, "\x0D"},
      {SDLK_ESCAPE, KMOD_NONE, "\x1B"},            {SDLK_v, KMOD_LCTRL, "\x16"},
      {SDLK_a, KMOD_RCTRL, "\x01"},
      // Alt with a letter is the letter key's own scan code, as on DOS.
      {SDLK_s, KMOD_LALT, ExtendedKey(0x1F)},      {SDLK_a, KMOD_RALT, ExtendedKey(0x1E)},
      {SDLK_i, KMOD_LALT, ExtendedKey(0x17)},      {SDLK_z, KMOD_LALT, ExtendedKey(0x2C)},
  };
  for (const Case& c : cases) {
    PushKey(c.key, c.mods);
    EXPECT_EQ(PollKey(), c.expected) << SDL_GetKeyName(c.key) << " mods " << c.mods;
    EXPECT_EQ(PollKey(), "");
  }
}

TEST_F(WindowBackend, TypedTextArrivesAsCharactersAndF11OnlyAsAHeldKey) {
  PushText("a");
  PushText("\xC3\xA9");  // é, one key in UTF-8
  EXPECT_EQ(PollKey(), "a");
  EXPECT_EQ(PollKey(), "\xC3\xA9");
  // The text of Alt-S is the key already sent, not the letter s as well.
  SDL_SetModState(KMOD_LALT);
  PushText("s");
  EXPECT_EQ(PollKey(), "");
  SDL_SetModState(KMOD_NONE);
  // A tap shorter than a pass is still seen once.
  PushKey(SDLK_F11, KMOD_NONE, SDL_SCANCODE_F11);
  PushKey(SDLK_F11, KMOD_NONE, SDL_SCANCODE_F11, SDL_KEYUP);
  EXPECT_EQ(PollKey(), "");
  EXPECT_TRUE(CurrentInput().KeyHeld(Held::F11));
  EXPECT_FALSE(CurrentInput().KeyHeld(Held::F12));
  EXPECT_FALSE(NextInputFrame(0).KeyHeld(Held::F11));
  // A key held down stays held from frame to frame until it comes up.
  PushKey(SDLK_LCTRL, KMOD_NONE, SDL_SCANCODE_LCTRL);
  EXPECT_TRUE(NextInputFrame(0).KeyHeld(Held::CTRL));
  EXPECT_TRUE(NextInputFrame(0).KeyHeld(Held::CTRL));
  PushKey(SDLK_LCTRL, KMOD_NONE, SDL_SCANCODE_LCTRL, SDL_KEYUP);
  EXPECT_FALSE(NextInputFrame(0).KeyHeld(Held::CTRL));
}

// A key that closes a dialog empties the key buffer; while it is still held,
// its auto-repeat is no new key for what lies under the dialog.  A fresh press
// is, and so are its own repeats.
TEST_F(WindowBackend, TheRepeatOfAKeyHeldWhenTheBufferWasEmptiedIsNoKey) {
  PushKey(SDLK_RETURN);
  EXPECT_EQ(PollKey(), "\r");
  DropKeys();
  PushKey(SDLK_RETURN, KMOD_NONE, SDL_SCANCODE_UNKNOWN, SDL_KEYDOWN, true);
  PushKey(SDLK_SPACE, KMOD_NONE, SDL_SCANCODE_UNKNOWN, SDL_KEYDOWN, true);
  PushText(" ");  // the text of the repeated space
  EXPECT_EQ(PollKey(), "");
  PushKey(SDLK_RETURN);
  PushKey(SDLK_RETURN, KMOD_NONE, SDL_SCANCODE_UNKNOWN, SDL_KEYDOWN, true);
  EXPECT_EQ(PollKey(), "\r");
  EXPECT_EQ(PollKey(), "\r");
  EXPECT_EQ(PollKey(), "");
}

TEST_F(WindowBackend, ClosingTheWindowAsksLikeAltF4AndDroppedTracksAreTaken) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_EQ(PollKey(), ExtendedKey(Scan::ALT_F4));
  for (const char* name : {"/tmp/notes.txt", "/tmp/MY TRACK.TRK"}) {
    SDL_Event drop{};
    drop.type = SDL_DROPFILE;
    drop.drop.file = SDL_strdup(name);
    SDL_PushEvent(&drop);
  }
  EXPECT_EQ(NextInputFrame(0).dropped_file, "/tmp/MY TRACK.TRK");
  // It waits in the frames that follow until it is taken.
  EXPECT_EQ(NextInputFrame(0).dropped_file, "/tmp/MY TRACK.TRK");
  EXPECT_EQ(TakeDroppedFile(), "/tmp/MY TRACK.TRK");
  EXPECT_EQ(NextInputFrame(0).dropped_file, "");
}

TEST_F(WindowBackend, MouseClicksShorterThanAPassAndTheWheelCount) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 10;
  e.motion.y = 20;
  SDL_PushEvent(&e);
  e = {};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_RIGHT;
  e.button.x = 12;
  e.button.y = 20;
  SDL_PushEvent(&e);
  // The event still carries the button and position of the press, so changing the type alone makes
  // the matching release.
  e.type = SDL_MOUSEBUTTONUP;
  SDL_PushEvent(&e);
  // Steps within one pass add up: 2 - 1 = 1.
  for (int step : {2, -1}) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = step;
    SDL_PushEvent(&wheel);
  }
  const InputFrame& first = NextInputFrame(0);
  EXPECT_EQ(first.x, 12);
  EXPECT_EQ(first.y, 20);
  // The button counts as pressed for this frame although its release came in the same pass;
  // button_changes keeps the two in order.
  EXPECT_EQ(first.Buttons(), BUTTON_RIGHT);
  ASSERT_EQ(first.button_changes.size(), 2u);
  EXPECT_EQ(first.button_changes[0].x, 12);
  EXPECT_TRUE(first.button_changes[0].down);
  EXPECT_FALSE(first.button_changes[1].down);
  EXPECT_EQ(first.wheel, 1);
  EXPECT_EQ(first.wheel_steps, 1);
  // The frames are held by reference, so all checks on the first are finished before this call,
  // which may reuse the same object.
  const InputFrame& second = NextInputFrame(0);
  EXPECT_EQ(second.Buttons(), 0);
  EXPECT_EQ(second.wheel_steps, 0);
}

TEST_F(WindowBackend, ScaledWindowMapsPointerToImagePixelsAndBordersToNoPointer) {
  SDL_Window* window = SDL_GetWindowFromID(1);
  ASSERT_NE(window, nullptr);
  // Room for twice the image: 2048 x 1536 in the middle, 26 and 32 pixels of border.
  SDL_SetWindowSize(window, 2100, 1600);
  // A pass is needed here so that the resize is handled before any pointer position is converted.
  PollKey();
  auto pointer_at = [](int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
    return NextInputFrame(0).Mouse();
  };
  // Taking off the border leaves 705 and 172; halved with the remainder dropped, these are image
  // pixel (352, 86).
  MouseState inside = pointer_at(26 + 2 * 352 + 1, 32 + 2 * 86);
  EXPECT_EQ(inside.x, 352);
  EXPECT_EQ(inside.y, 86);
  MouseState last = pointer_at(26 + 2048 - 1, 32 + 1536 - 1);
  EXPECT_EQ(last.x, 1023);
  EXPECT_EQ(last.y, 767);
  // The last two points are the first pixels beyond the right and bottom edges, so an edge test
  // that is off by one would fail here.
  for (auto [x, y] : {std::pair{10, 100}, {100, 20}, {26 + 2048, 100}, {100, 32 + 1536}}) {
    MouseState border = pointer_at(x, y);
    EXPECT_EQ(border.x, -1) << x << "," << y;
    EXPECT_EQ(border.y, -1) << x << "," << y;
  }
  // A window smaller than the image shows all of it, 666 x 500 from x = 17.
  SDL_SetWindowSize(window, 700, 500);
  PollKey();
  EXPECT_EQ(pointer_at(17, 0).x, 0);
  MouseState corner = pointer_at(17 + 665, 499);
  EXPECT_EQ(corner.x, 1023);
  EXPECT_EQ(corner.y, 767);
  MouseState menu = pointer_at(17 + 190 * 666 / 1024, 160 * 500 / 768);  // the Load Track button
  // Scaling down loses precision: 190 * 666 / 1024 is cut to 123, which maps back to about 189,
  // hence the tolerance of one pixel.
  EXPECT_NEAR(menu.x, 190, 1);
  EXPECT_NEAR(menu.y, 160, 1);
  EXPECT_EQ(pointer_at(10, 100).x, -1);
  EXPECT_EQ(pointer_at(17 + 666, 100).x, -1);
}

}  // namespace
