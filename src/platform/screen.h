// The graphics and input layer: one 1024 x 768 framebuffer, off-screen images,
// the built-in 8 x 16 font, the clock; input comes as one frame a pass
// (input_frame.h).  Backends (screen_backend.h) show the image and report input:
// an SDL2 window (what users run) and a headless screen driven by a script
// (tests, command line).  Nothing above this layer talks to SDL.
//
// Target null means the screen.  Rectangles include both corners and are
// clipped to the target.
//
// 16-bit mode (`--depth 16`): images keep 32-bit words, but every colour the
// layer writes is first reduced to RGB 5-6-5 and widened back (high bits
// repeated, alpha 0xFF), so the stored colour is what a 16-bit pixel holds
// (see colour_depth.h).  Transparent skips source pixels whose 5-6-5 form is
// 0xF81F (TRANSPARENT_KEY widens back to itself); AlphaBlend has no alpha to
// work with and puts like Transparent; And and Or work on the 5-6-5 values.
#pragma once
#include <cstdint>
#include <string>

#include "platform/image.h"

constexpr int SCREEN_WIDTH = 1024;
constexpr int SCREEN_HEIGHT = 768;

enum class Backend { Window, Headless };

enum class PutMode { Copy, Transparent, AlphaBlend, And, Or };

struct Rect {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // inclusive corners
};

// The pointer and buttons of one input frame.
struct MouseState {
  int x = -1;  // -1 when the pointer is outside the window
  int y = -1;
  int wheel = 0;    // running count: up adds one, down takes one
  int buttons = 0;  // bit 0 left, bit 1 right, bit 2 middle
};

// Solid and dotted dash patterns for lines and boxes.
constexpr std::uint16_t DASH_SOLID = 0xFFFF;
constexpr std::uint16_t DASH_DOTTED = 0x5555;

// Scan codes of extended keys (the second byte of a two-byte key).
namespace Scan {
constexpr std::uint8_t F1 = 0x3B, F2 = 0x3C, F3 = 0x3D, F4 = 0x3E, F5 = 0x3F, F6 = 0x40, F7 = 0x41,
                       F8 = 0x42, F9 = 0x43, F10 = 0x44, F11 = 0x85, F12 = 0x86;
constexpr std::uint8_t SHIFT_F1 = 0x54, SHIFT_F2 = 0x55;
constexpr std::uint8_t HOME = 0x47, UP = 0x48, PGUP = 0x49, LEFT = 0x4B, RIGHT = 0x4D, END = 0x4F,
                       DOWN = 0x50, PGDN = 0x51, DEL = 0x53, ALT_F4 = 0x6B;
constexpr std::uint8_t CTRL_LEFT = 0x73, CTRL_RIGHT = 0x74, CTRL_UP = 0x8D, CTRL_DOWN = 0x91;
}  // namespace Scan

// Scan codes of the held keys an input frame reports (InputFrame::KeyHeld).
namespace Held {
constexpr int ESC = 0x01, ENTER = 0x1C, CTRL = 0x1D, LEFT_SHIFT = 0x2A, RIGHT_SHIFT = 0x36,
              F11 = 0x57, F12 = 0x58;
}

// The two-character form of an extended key: 0xFF followed by its scan code.
inline std::string ExtendedKey(std::uint8_t scan) { return std::string{'\xFF', static_cast<char>(scan)}; }

// Alt with a letter is an extended key whose scan code is the letter key's own
// (Alt-S is 0xFF 0x1F, as on DOS); "" for a character that is no letter a-z.
inline std::string AltLetterKey(char letter) {
  static constexpr std::uint8_t SCANS[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                             0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                             0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
  if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  return letter >= 'a' && letter <= 'z' ? ExtendedKey(SCANS[letter - 'a']) : std::string();
}

struct ScreenOptions {
  Backend backend = Backend::Window;
  // The deepest mode on offer: with 16, asking for 32 bits fails, as on a
  // machine without it, and start-up falls back to the low-colour mode.
  int depth = 32;
  // Where the window's module is (platform/window_module.h); empty: beside
  // the program.
  std::string window_module_directory;
};

// Chooses the backend before OpenScreen.
void ConfigureScreen(const ScreenOptions& options);

// 0 = success.  Start-up asks 32 bits, then 16.
int OpenScreen(int width, int height, int bpp, int pages);
void CloseScreen();
// The picture the window manager shows for the window (no effect without a window).
void SetWindowIcon(const Image& icon);
void ShowConsoleError(const std::string& lines);
void SetTextGrid(int columns, int rows);
int GetScreenDepth();

// The screen's own image; passing it or null as a target draws on the screen.
Image* ScreenImage();

void DrawLine(Image* target, int x1, int y1, int x2, int y2, Colour colour, std::uint16_t dash = DASH_SOLID);
void DrawBox(Image* target, int x1, int y1, int x2, int y2, Colour colour, std::uint16_t dash = DASH_SOLID);
// `count` solid upright lines from row y1 to row y2, the first at column x and
// each next one `spacing` columns on (grid lines): drawn row by row.
void DrawUprightLines(Image* target, int x, int spacing, int count, int y1, int y2, Colour colour);
void FillBox(Image* target, int x1, int y1, int x2, int y2, Colour colour, std::uint16_t dash = DASH_SOLID);
void SetPixel(Image* target, int x, int y, Colour colour);
Colour GetPixel(const Image* target, int x, int y);
void FloodFill(Image* target, int x, int y, Colour colour, Colour border);
void DrawCircle(Image* target, int x, int y, int radius, Colour colour);

// Unfilled images start as TRANSPARENT_KEY.
Image CreateImage(int width, int height, Colour fill = TRANSPARENT_KEY);
// Puts the source rectangle of `image` with its top-left at (x, y) of the target.
void PutImage(Image* target, int x, int y, const Image& image, Rect source, PutMode mode);
void PutImage(Image* target, int x, int y, const Image& image, PutMode mode);
// What the mode makes of an image.  The pixels are 32-bit words in either
// mode (see the 16-bit note above); bytes_per_pixel and pitch count as the
// mode does, for callers that size buffers by them.
struct ImageInfo {
  int width = 0;
  int height = 0;
  int bytes_per_pixel = 4;  // 2 in the 16-bit mode
  int pitch = 0;
  const Colour* pixels = nullptr;
};
ImageInfo GetImageInfo(const Image& image);

// Copies the rectangle of the source into `image` (resized to fit).
void GrabImage(const Image* source, Rect rect, Image& image);

// 8 x 16 character cells of the built-in code page 437 font; only glyph pixels are set.
void DrawDefaultText(Image* target, int x, int y, const std::string& text, Colour colour);
// The same, centred on centre_x: the text starts four pixels left of it per character.
void DrawCentredDefaultText(Image* target, int centre_x, int y, const std::string& text, Colour colour);

// Writes a 24-bit BMP; false when the file could not be written.
bool SaveBitmap(const Image& image, const std::string& path);

// Puts the pointer at (x, y) of the screen; the next input frame has it there.
void MoveMouse(int x, int y);
// A plain pause (debounces, animation steps); input meanwhile comes with the
// next input frame (input_frame.h, which is how input is read).
void Sleep(int milliseconds);
// Seconds from a fixed origin, microsecond resolution.
double ReadClock();

// Writes the screen (or any image) as an opaque 24-bit PNG.  Either backend.
bool SaveScreenPng(const std::string& path);
bool SaveImagePng(const Image& image, const std::string& path);
