// What the two backends of the graphics and input layer share: the screen image,
// its depth, and whether it changed since the window last showed it.  Only the
// files of src/platform include this.
#pragma once
#include "platform/screen.h"
#include "platform/screen_backend.h"

// The screen's rows are padded by this many words: at 1024 pixels a row is
// exactly 4 KiB, so the rows of a sprite put all fall into the same few cache
// sets and push each other out; 1040 words a row spread them.  Backends and
// picture writers take the rows by Image::Row, never as one block.
constexpr int SCREEN_ROW_PADDING = 16;

struct ScreenState {
  ScreenOptions options;
  bool open = false;
  int depth = 32;
  Image screen;
  bool changed = false;  // drawn on since the last present
};

ScreenState& TheScreen();

// The image an operation draws on: the screen for null.  Drawing on the screen
// marks it changed.
Image& DrawTarget(Image* target);
const Image& ReadTarget(const Image* target);

// Every colour written at 16 bits per pixel passes through here, so that what is
// stored is exactly what a 5-6-5 pixel can hold.
Colour StoredColour(Colour colour);

// The backend chosen by ConfigureScreen.
ScreenBackend& TheBackend();
// A fresh screen starts with no input: pointer away, nothing held or waiting.
void ResetInput();
