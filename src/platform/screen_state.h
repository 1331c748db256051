// What the two backends of the graphics and input layer share: the screen image,
// its depth, and whether it changed since the window last showed it.  Only the
// files of src/platform include this.
#pragma once
#include "platform/screen.h"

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

// Backend entry points: the window (SDL2) and the headless (scripted) screen.
bool WindowOpen(int width, int height);
void WindowClose();
void WindowSetIcon(const Image& icon);
std::string WindowPollKey();
MouseState WindowReadMouse();
void WindowMoveMouse(int x, int y);
bool WindowIsKeyHeld(int scan);
void WindowSleep(int milliseconds);
void WindowWaitForInput(int milliseconds);
std::string WindowTakeDroppedFile();
double WindowReadClock();

bool HeadlessOpen(int width, int height);
std::string HeadlessPollKey();
MouseState HeadlessReadMouse();
void HeadlessMoveMouse(int x, int y);
bool HeadlessIsKeyHeld(int scan);
void HeadlessSleep(int milliseconds);
double HeadlessReadClock();
std::string HeadlessTakeDroppedFile();
