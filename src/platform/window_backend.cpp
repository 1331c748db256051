// The SDL2 window: the 1024 x 768 image scaled by a whole factor (or down to
// fit a smaller window), letterboxed,
// and the keyboard and mouse turned into the program's key strings and mouse
// state.  Presents only when the image changed and waits instead of spinning.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <chrono>

#include "platform/input_frame.h"
#include "platform/text.h"
#include "platform/window_fit.h"
#include "platform/window_module.h"

namespace {

struct WindowState {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;   // the image
  WindowFit fit;  // where the image lies in the renderer's output
  int pointer_x = -1, pointer_y = -1;  // image pixels, as last reported
  bool pointer_moved = false;          // by MoveMouse, not yet reported
  bool key_repeating = false;          // the last key down was an auto-repeat (its text follows it)
  Uint64 last_present = 0;   // SDL performance counter
  Uint64 last_pump = 0;
  Uint64 last_server_check = 0;
  Uint64 last_event = 0;  // input or a present
  Display* x11 = nullptr;  // on X11: the connection, watched directly
  ScreenState* screen = nullptr;  // the program's, handed over at loading
};

WindowState& W() {
  static WindowState w;
  return w;
}

const auto CLOCK_ORIGIN = std::chrono::steady_clock::now();

double Seconds(Uint64 counter) {
  return static_cast<double>(counter) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void Relayout(WindowState& w) {
  int ww = 0, wh = 0;
  SDL_GetRendererOutputSize(w.renderer, &ww, &wh);
  w.fit = FitImage(ww, wh, w.width, w.height);
  // Sharp pixels at whole factors; below one, filtering keeps thin lines and letters readable.
  SDL_SetTextureScaleMode(w.texture, w.fit.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

void Present(WindowState& w) {
  ScreenState& s = *w.screen;
  SDL_UpdateTexture(w.texture, nullptr, s.screen.pixels.data(), s.screen.Stride() * 4);
  SDL_SetRenderDrawColor(w.renderer, 0, 0, 0, 255);
  SDL_RenderClear(w.renderer);
  SDL_Rect dest{w.fit.left, w.fit.top, w.fit.width, w.fit.height};
  SDL_RenderCopy(w.renderer, w.texture, nullptr, &dest);
  SDL_RenderPresent(w.renderer);
  // Presenting may have read events from the server into the queue.
  SDL_PumpEvents();
  s.changed = false;
  w.last_present = w.last_event = SDL_GetPerformanceCounter();
}

// Puts the pointer at window coordinates (as events give them), in image
// pixels; -1 off the image (letterbox or outside).
void PlacePointer(WindowState& w, int wx, int wy) {
  // The renderer's output pixels differ from window coordinates on high-density displays.
  int ww = 0, wh = 0, rw = 0, rh = 0;
  SDL_GetWindowSize(w.window, &ww, &wh);
  SDL_GetRendererOutputSize(w.renderer, &rw, &rh);
  if (ww > 0 && wh > 0) wx = wx * rw / ww, wy = wy * rh / wh;
  if (!ImagePixelAt(w.fit, w.width, w.height, wx, wy, w.pointer_x, w.pointer_y)) w.pointer_x = w.pointer_y = -1;
}

void SetPointer(WindowState& w, InputRecorder& input, int wx, int wy) {
  PlacePointer(w, wx, wy);
  input.PointerAt(w.pointer_x, w.pointer_y);
}

// Alt alone with a letter (AltGr, which types characters, is the mode key).
bool IsAltLetter(SDL_Keycode key, Uint16 mods) {
  return (mods & KMOD_ALT) && !(mods & (KMOD_CTRL | KMOD_MODE)) && key >= SDLK_a && key <= SDLK_z;
}

bool AltCombinationHeld() {
  const SDL_Keymod mods = SDL_GetModState();
  return (mods & KMOD_ALT) && !(mods & (KMOD_CTRL | KMOD_MODE));
}

std::string ExtendedKeyFor(SDL_Keycode key, Uint16 mods) {
  bool ctrl = mods & KMOD_CTRL, shift = mods & KMOD_SHIFT, alt = mods & KMOD_ALT;
  if (key >= SDLK_F1 && key <= SDLK_F10) {
    if (alt && key == SDLK_F4) return ExtendedKey(Scan::ALT_F4);
    if (shift && key == SDLK_F1) return ExtendedKey(Scan::SHIFT_F1);
    if (shift && key == SDLK_F2) return ExtendedKey(Scan::SHIFT_F2);
    return ExtendedKey(static_cast<std::uint8_t>(Scan::F1 + (key - SDLK_F1)));
  }
  switch (key) {
    case SDLK_HOME: return ExtendedKey(Scan::HOME);
    case SDLK_END: return ExtendedKey(Scan::END);
    case SDLK_PAGEUP: return ExtendedKey(Scan::PGUP);
    case SDLK_PAGEDOWN: return ExtendedKey(Scan::PGDN);
    case SDLK_UP: return ExtendedKey(ctrl ? Scan::CTRL_UP : Scan::UP);
    case SDLK_DOWN: return ExtendedKey(ctrl ? Scan::CTRL_DOWN : Scan::DOWN);
    case SDLK_LEFT: return ExtendedKey(ctrl ? Scan::CTRL_LEFT : Scan::LEFT);
    case SDLK_RIGHT: return ExtendedKey(ctrl ? Scan::CTRL_RIGHT : Scan::RIGHT);
    case SDLK_DELETE: return ExtendedKey(Scan::DEL);
    default: return IsAltLetter(key, mods) ? AltLetterKey(static_cast<char>(key)) : "";
  }
}

// The control character of a key, 0 for none.
char ControlCode(SDL_Keycode key, Uint16 mods) {
  switch (key) {
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 13;
    case SDLK_ESCAPE: return 27;
    default:
      if ((mods & KMOD_CTRL) && !(mods & KMOD_ALT) && key >= SDLK_a && key <= SDLK_z)
        return static_cast<char>(key - SDLK_a + 1);
      return 0;
  }
}

// Keys that give no text: control characters and extended keys.  Printable
// characters (national ones as UTF-8) come from the text events.
void KeyDown(InputRecorder& input, const SDL_Keysym& sym, bool repeat) {
  std::string code = ExtendedKeyFor(sym.sym, sym.mod);
  if (!code.empty()) input.KeyTyped(code, repeat);
  else if (char control = ControlCode(sym.sym, sym.mod)) input.KeyTyped(std::string(1, control), repeat);
}

int ButtonBit(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return BUTTON_LEFT;
    case SDL_BUTTON_RIGHT: return BUTTON_RIGHT;
    case SDL_BUTTON_MIDDLE: return BUTTON_MIDDLE;
    default: return 0;
  }
}

// The held-key code of an SDL scan code, 0 for keys nobody asks about.
int HeldCode(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_ESCAPE: return Held::ESC;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Held::ENTER;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL: return Held::CTRL;
    case SDL_SCANCODE_LSHIFT: return Held::LEFT_SHIFT;
    case SDL_SCANCODE_RSHIFT: return Held::RIGHT_SHIFT;
    case SDL_SCANCODE_F11: return Held::F11;
    case SDL_SCANCODE_F12: return Held::F12;
    default: return 0;
  }
}

bool IsTrackFile(const std::string& path) {
  return EndsWithIgnoringCase(path, ".trk") || EndsWithIgnoringCase(path, ".rpl");
}

// Reports one event; true when it was the user's input.
bool Handle(WindowState& w, InputRecorder& input, const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
      if (int scan = HeldCode(e.key.keysym.scancode)) input.KeyHeldChanged(scan, true);
      w.key_repeating = e.key.repeat != 0;
      KeyDown(input, e.key.keysym, w.key_repeating);
      break;
    case SDL_KEYUP:
      if (int scan = HeldCode(e.key.keysym.scancode)) input.KeyHeldChanged(scan, false);
      break;
    case SDL_TEXTINPUT:
      // Text typed with Ctrl or Alt held is the key already sent.
      if (!(SDL_GetModState() & KMOD_CTRL) && !AltCombinationHeld()) input.KeyTyped(e.text.text, w.key_repeating);
      break;
    case SDL_MOUSEMOTION: SetPointer(w, input, e.motion.x, e.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      SetPointer(w, input, e.button.x, e.button.y);
      if (int bit = ButtonBit(e.button.button)) input.ButtonChanged(bit, e.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEWHEEL:
      input.WheelMoved(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_LEAVE) {
        w.pointer_x = w.pointer_y = -1;
        input.PointerAt(-1, -1);
      }
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Relayout(w);
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_EXPOSED)
        w.screen->changed = true;
      // Keys and buttons let go in another window never come back as events.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        for (int bit : {BUTTON_LEFT, BUTTON_RIGHT, BUTTON_MIDDLE}) input.ButtonChanged(bit, false);
        for (int scan : {Held::ESC, Held::ENTER, Held::CTRL, Held::LEFT_SHIFT, Held::RIGHT_SHIFT, Held::F11,
                         Held::F12})
          input.KeyHeldChanged(scan, false);
      }
      return false;
    case SDL_DROPFILE:
      if (e.drop.file && IsTrackFile(e.drop.file)) input.FileDropped(e.drop.file);
      SDL_free(e.drop.file);
      break;
    case SDL_QUIT:
      // Closing the window asks the same question as Alt-F4.
      input.KeyTyped(ExtendedKey(Scan::ALT_F4));
      break;
    default: return false;
  }
  w.last_event = SDL_GetPerformanceCounter();
  return true;
}

// Takes what SDL has queued without asking the display server again; true
// when some of it was input.
bool Drain(WindowState& w, InputRecorder& input) {
  bool any = false;
  SDL_Event e;
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) any |= Handle(w, input, e);
  return any;
}

// Whether the display server has sent something not yet taken.  SDL's own pump
// costs a dozen system calls even when nothing came, which an idle editor
// polling a thousand times a second would feel; this costs one.
bool ServerHasInput(WindowState& w, int timeout_ms) {
  if (!w.x11) return true;
  if (XEventsQueued(w.x11, QueuedAlready) > 0) return true;
  pollfd connection{ConnectionNumber(w.x11), POLLIN, 0};
  return poll(&connection, 1, timeout_ms) > 0;
}

// SDL also makes events of its own (signals, window states), so it is pumped
// every PUMP_MS in any case (each resting tick, when that is longer).
constexpr int PUMP_MS = 10;

void Pump(WindowState& w, bool server_has_input) {
  Uint64 now = SDL_GetPerformanceCounter();
  if (server_has_input || Seconds(now - w.last_pump) >= PUMP_MS / 1000.0) {
    SDL_PumpEvents();
    w.last_pump = now;
  }
  w.last_server_check = now;
}

void PresentIfDue(WindowState& w, bool before_waiting) {
  if (!w.screen->changed) return;
  if (before_waiting || Seconds(SDL_GetPerformanceCounter() - w.last_present) >= 0.008) Present(w);
}

// A pass that found nothing new waits for an event a millisecond at most, so
// polling loops cost almost nothing; after 50 ms without input or drawing the
// tick grows to QUIET_TICK_MS, and after a second to RESTING_TICK_MS, which
// keeps an editor at rest near no CPU at all.  Input ends any tick at once;
// only the program's timers (a status message's end, a text cursor's blink)
// are later by up to a resting tick, and what they draw makes the tick short
// again.
constexpr int QUIET_TICK_MS = 4;
constexpr int RESTING_TICK_MS = 50;

int TickMilliseconds(WindowState& w) {
  const double quiet = Seconds(SDL_GetPerformanceCounter() - w.last_event);
  return quiet > 1.0 ? RESTING_TICK_MS : quiet > 0.050 ? QUIET_TICK_MS : 1;
}

class WindowScreen final : public ScreenBackend {
 public:
  bool Open(int width, int height) override;
  void Close() override;
  void Wait(int max_wait_ms, InputRecorder& input) override;
  void Delay(int milliseconds) override;
  double Clock() override;
  void MoveMouse(int x, int y) override;
  void SetIcon(const Image& icon) override;
};

}  // namespace

void WindowScreen::SetIcon(const Image& icon) {
  WindowState& w = W();
  if (!w.window) return;
  // Pixels are 0xAARRGGBB words; the low-colour key stands for clear.
  std::vector<Colour> pixels(icon.pixels);
  for (Colour& p : pixels)
    if (p == TRANSPARENT_KEY) p = 0;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.width, icon.height, 32,
                                                            icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return;
  SDL_SetWindowIcon(w.window, surface);
  SDL_FreeSurface(surface);
}

bool WindowScreen::Open(int width, int height) {
  WindowState& w = W();
  if (!w.window) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    // As large as the desktop allows less room for the window's frame: a whole
    // factor, or, when the desktop is smaller than the image (a laptop with a
    // panel), scaled down to fit it.
    WindowFit start{0, 0, width, height, false};
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
      if (usable.w >= width && usable.h >= height)
        start = FitImage(std::max(width, usable.w - 32), std::max(height, usable.h - 64), width, height);
      else
        start = FitImage(usable.w - 32, usable.h - 64, width, height);
    }
    if (start.width <= 0) start = WindowFit{0, 0, width, height, false};
    const bool enlarged = start.width > width;
    w.window = SDL_CreateWindow("Plyme", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, start.width, start.height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w.window) return false;
    // At the image's own size SDL's software renderer copies straight into the
    // window's shared-memory picture, which starts in a few milliseconds; an
    // OpenGL renderer costs a tenth of a second to set up (more on a software
    // rasteriser) and pays off only when the picture is scaled up.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (enlarged) w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_ACCELERATED);
    if (!w.renderer) w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
    if (!w.renderer) return false;
    SDL_StartTextInput();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(w.window, &info) && info.subsystem == SDL_SYSWM_X11) w.x11 = info.info.x11.display;
    SDL_EventState(SDL_DROPFILE, SDL_ENABLE);
  }
  if (w.texture) SDL_DestroyTexture(w.texture);
  w.texture = SDL_CreateTexture(w.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (!w.texture) return false;
  w.width = width;
  w.height = height;
  Relayout(w);
  int mx = 0, my = 0;
  if (SDL_GetMouseFocus() == w.window) {
    SDL_GetMouseState(&mx, &my);
    PlacePointer(w, mx, my);
    w.pointer_moved = true;
  }
  return true;
}

void WindowScreen::Close() {
  WindowState& w = W();
  if (w.texture) SDL_DestroyTexture(w.texture);
  if (w.renderer) SDL_DestroyRenderer(w.renderer);
  if (w.window) SDL_DestroyWindow(w.window);
  w.texture = nullptr;
  w.renderer = nullptr;
  w.window = nullptr;
  w.x11 = nullptr;
  SDL_Quit();
}

void WindowScreen::Wait(int max_wait_ms, InputRecorder& input) {
  WindowState& w = W();
  if (!w.window) return;
  PresentIfDue(w, max_wait_ms != 0);
  bool any = false;
  if (w.pointer_moved) {
    input.PointerAt(w.pointer_x, w.pointer_y);
    w.pointer_moved = false;
    any = true;
  }
  any |= Drain(w, input);
  // Asking the server costs one system call; SDL's own pump a dozen.
  if (!any && Seconds(SDL_GetPerformanceCounter() - w.last_server_check) >= 0.001) {
    Pump(w, ServerHasInput(w, 0));
    any = Drain(w, input);
  }
  if (any || max_wait_ms == 0) return;
  const int tick = max_wait_ms < 0 ? TickMilliseconds(w) : max_wait_ms;
  const Uint64 end = SDL_GetPerformanceCounter() + SDL_GetPerformanceFrequency() * tick / 1000;
  for (;;) {
    const Uint64 now = SDL_GetPerformanceCounter();
    if (now >= end) return;
    const int left = static_cast<int>((end - now) * 1000 / SDL_GetPerformanceFrequency()) + 1;
    if (w.x11) {
      // Short waits watch the connection alone; SDL's timers get a pump every
      // PUMP_MS, or once a tick when the tick is longer.
      Pump(w, ServerHasInput(w, std::min(left, std::max(tick, PUMP_MS))));
      if (Drain(w, input)) return;
    } else {
      SDL_Event e;
      bool got = SDL_WaitEventTimeout(&e, left) && Handle(w, input, e);
      w.last_pump = SDL_GetPerformanceCounter();
      if (Drain(w, input) || got) return;
    }
  }
}

void WindowScreen::MoveMouse(int x, int y) {
  WindowState& w = W();
  if (!w.window) return;
  int ww = 0, wh = 0, rw = 1, rh = 1;
  SDL_GetWindowSize(w.window, &ww, &wh);
  SDL_GetRendererOutputSize(w.renderer, &rw, &rh);
  int px = 0, py = 0;
  WindowPixelOf(w.fit, w.width, w.height, x, y, px, py);
  SDL_WarpMouseInWindow(w.window, px * ww / std::max(1, rw), py * wh / std::max(1, rh));
  w.pointer_x = x;
  w.pointer_y = y;
  w.pointer_moved = true;
}

void WindowScreen::Delay(int milliseconds) {
  WindowState& w = W();
  if (w.window) PresentIfDue(w, true);
  SDL_Delay(static_cast<Uint32>(milliseconds));
}

double WindowScreen::Clock() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - CLOCK_ORIGIN).count();
}

extern "C" ScreenBackend* PlymeWindowBackend(ScreenState* screen) {
  W().screen = screen;
  static WindowScreen backend;
  return &backend;
}
