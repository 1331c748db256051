// The SDL2 window: the 1024 x 768 image scaled by a whole factor, letterboxed,
// and the keyboard and mouse turned into the program's key strings and mouse
// state.  Presents only when the image changed and waits instead of spinning.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <set>

#include "platform/screen_state.h"
#include "platform/text.h"

namespace {

struct WindowState {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;   // the image
  int scale = 1, left = 0, top = 0;
  std::deque<std::string> keys;
  MouseState mouse;
  std::string dropped;
  Uint64 last_present = 0;   // SDL performance counter
  // A press shorter than a pass still counts once: buttons and held keys that
  // went down since they were last read.
  int buttons_pressed = 0;
  std::set<int> keys_pressed;
  Uint64 last_pump = 0;
  Uint64 last_server_check = 0;
  Uint64 last_event = 0;  // input or a present
  Display* x11 = nullptr;  // on X11: the connection, watched directly
  bool waited_since_mouse_read = false;
  bool input_since_wait = false;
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
  w.scale = std::max(1, std::min(ww / w.width, wh / w.height));
  w.left = std::max(0, (ww - w.width * w.scale) / 2);
  w.top = std::max(0, (wh - w.height * w.scale) / 2);
}

void Present(WindowState& w) {
  ScreenState& s = TheScreen();
  SDL_UpdateTexture(w.texture, nullptr, s.screen.pixels.data(), s.screen.width * 4);
  SDL_SetRenderDrawColor(w.renderer, 0, 0, 0, 255);
  SDL_RenderClear(w.renderer);
  SDL_Rect dest{w.left, w.top, w.width * w.scale, w.height * w.scale};
  SDL_RenderCopy(w.renderer, w.texture, nullptr, &dest);
  SDL_RenderPresent(w.renderer);
  // Presenting may have read events from the server into the queue.
  SDL_PumpEvents();
  s.changed = false;
  w.last_present = w.last_event = SDL_GetPerformanceCounter();
}

// Window pixels to image pixels; -1 off the image (letterbox or outside).
void SetPointer(WindowState& w, int wx, int wy) {
  int ww = 0, wh = 0, rw = 0, rh = 0;
  SDL_GetWindowSize(w.window, &ww, &wh);
  SDL_GetRendererOutputSize(w.renderer, &rw, &rh);
  if (ww > 0 && wh > 0) wx = wx * rw / ww, wy = wy * rh / wh;  // high-density displays
  int x = (wx - w.left) / w.scale, y = (wy - w.top) / w.scale;
  if (wx < w.left || wy < w.top || x >= w.width || y >= w.height) x = y = -1;
  w.mouse.x = x;
  w.mouse.y = x < 0 ? -1 : y;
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
    default: return "";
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
void KeyDown(WindowState& w, const SDL_Keysym& sym) {
  std::string code = ExtendedKeyFor(sym.sym, sym.mod);
  if (!code.empty()) w.keys.push_back(code);
  else if (char control = ControlCode(sym.sym, sym.mod)) w.keys.push_back(std::string(1, control));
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

void Handle(WindowState& w, const SDL_Event& e) {
  if (e.type != SDL_WINDOWEVENT) w.last_event = SDL_GetPerformanceCounter();
  switch (e.type) {
    case SDL_KEYDOWN:
      if (int scan = HeldCode(e.key.keysym.scancode)) w.keys_pressed.insert(scan);
      KeyDown(w, e.key.keysym);
      w.input_since_wait = true;
      break;
    case SDL_KEYUP: w.input_since_wait = true; break;
    case SDL_TEXTINPUT:
      // Text typed with Ctrl held is the control code already sent.
      if (!(SDL_GetModState() & KMOD_CTRL)) w.keys.push_back(e.text.text);
      w.input_since_wait = true;
      break;
    case SDL_MOUSEMOTION:
      SetPointer(w, e.motion.x, e.motion.y);
      w.input_since_wait = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) w.buttons_pressed |= 1;
      if (e.button.button == SDL_BUTTON_RIGHT) w.buttons_pressed |= 2;
      if (e.button.button == SDL_BUTTON_MIDDLE) w.buttons_pressed |= 4;
      [[fallthrough]];
    case SDL_MOUSEBUTTONUP:
      SetPointer(w, e.button.x, e.button.y);
      w.input_since_wait = true;
      break;
    case SDL_MOUSEWHEEL:
      w.mouse.wheel += e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      w.input_since_wait = true;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_LEAVE) w.mouse.x = w.mouse.y = -1;
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Relayout(w);
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_EXPOSED)
        TheScreen().changed = true;
      break;
    case SDL_DROPFILE:
      if (e.drop.file && IsTrackFile(e.drop.file)) w.dropped = e.drop.file;
      SDL_free(e.drop.file);
      w.input_since_wait = true;
      break;
    case SDL_QUIT:
      // Closing the window asks the same question as Alt-F4.
      w.keys.push_back(ExtendedKey(Scan::ALT_F4));
      w.input_since_wait = true;
      break;
    default: break;
  }
}

// Takes what SDL has queued without asking the display server again.
void Drain(WindowState& w) {
  SDL_Event e;
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) Handle(w, e);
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
// every 10 ms in any case.
void Pump(WindowState& w) {
  Uint64 now = SDL_GetPerformanceCounter();
  bool check = Seconds(now - w.last_server_check) >= 0.001;
  if (Seconds(now - w.last_pump) >= 0.010 || (check && ServerHasInput(w, 0))) {
    SDL_PumpEvents();
    w.last_pump = now;
  }
  if (check) w.last_server_check = now;
  Drain(w);
}

void PresentIfDue(WindowState& w, bool before_waiting) {
  if (!TheScreen().changed) return;
  if (before_waiting || Seconds(SDL_GetPerformanceCounter() - w.last_present) >= 0.008) Present(w);
}

// A poll that found nothing new waits for an event, a millisecond at most, so
// polling loops cost almost nothing; after 50 ms without input or drawing the
// wait grows to QUIET_WAIT_MS, which keeps an idle editor near no CPU at all.
constexpr int QUIET_WAIT_MS = 4;

// Input ends the wait at once; only what the program does by the clock alone
// sees the longer wait of a quiet spell.
int IdleWaitMilliseconds(WindowState& w) {
  return Seconds(SDL_GetPerformanceCounter() - w.last_event) > 0.050 ? QUIET_WAIT_MS : 1;
}

void IdleWait(WindowState& w) {
  PresentIfDue(w, true);
  w.waited_since_mouse_read = true;
  int milliseconds = IdleWaitMilliseconds(w);
  if (w.x11) {
    bool input = ServerHasInput(w, milliseconds);
    Uint64 now = SDL_GetPerformanceCounter();
    if (input || Seconds(now - w.last_pump) >= 0.010) {
      SDL_PumpEvents();
      w.last_pump = now;
    }
    w.last_server_check = now;
    Drain(w);
    return;
  }
  SDL_Event e;
  if (SDL_WaitEventTimeout(&e, milliseconds)) Handle(w, e);
  Drain(w);
  w.last_pump = SDL_GetPerformanceCounter();
}

}  // namespace

void WindowSetIcon(const Image& icon) {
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

bool WindowOpen(int width, int height) {
  WindowState& w = W();
  if (!w.window) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    int scale = 1;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
      scale = std::max(1, std::min((usable.w - 32) / width, (usable.h - 64) / height));
    w.window = SDL_CreateWindow("Plyme", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width * scale,
                                height * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w.window) return false;
    // At the image's own size SDL's software renderer copies straight into the
    // window's shared-memory picture, which starts in a few milliseconds; an
    // OpenGL renderer costs a tenth of a second to set up (more on a software
    // rasteriser) and pays off only when the picture is scaled up.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (scale > 1) w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_ACCELERATED);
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
    SetPointer(w, mx, my);
  }
  return true;
}

void WindowClose() {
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

std::string WindowPollKey() {
  WindowState& w = W();
  if (!w.window) return "";
  Drain(w);
  // With nothing queued the wait itself asks the server.
  if (w.keys.empty()) IdleWait(w);
  else Pump(w);
  PresentIfDue(w, false);
  if (w.keys.empty()) return "";
  std::string key = w.keys.front();
  w.keys.pop_front();
  return key;
}

MouseState WindowReadMouse() {
  WindowState& w = W();
  if (!w.window) return {};
  // A pass of a polling loop waits once: in PollKey, or here in loops that
  // only read the mouse.
  w.input_since_wait = false;
  if (w.waited_since_mouse_read) {
    Drain(w);
  } else {
    Pump(w);
    PresentIfDue(w, false);
    if (!w.input_since_wait) IdleWait(w);
  }
  w.waited_since_mouse_read = false;
  MouseState state = w.mouse;
  Uint32 sdl = SDL_GetMouseState(nullptr, nullptr);
  state.buttons = ((sdl & SDL_BUTTON_LMASK) ? 1 : 0) | ((sdl & SDL_BUTTON_RMASK) ? 2 : 0) |
                  ((sdl & SDL_BUTTON_MMASK) ? 4 : 0) | w.buttons_pressed;
  w.buttons_pressed = 0;
  if (state.x < 0) state.y = -1;
  return state;
}

void WindowMoveMouse(int x, int y) {
  WindowState& w = W();
  if (!w.window) return;
  int ww = 0, wh = 0, rw = 1, rh = 1;
  SDL_GetWindowSize(w.window, &ww, &wh);
  SDL_GetRendererOutputSize(w.renderer, &rw, &rh);
  int px = w.left + x * w.scale + w.scale / 2, py = w.top + y * w.scale + w.scale / 2;
  SDL_WarpMouseInWindow(w.window, px * ww / rw, py * wh / rh);
  w.mouse.x = x;
  w.mouse.y = y;
}

bool WindowIsKeyHeld(int scan) {
  WindowState& w = W();
  if (!w.window) return false;
  Pump(w);
  if (w.keys_pressed.erase(scan)) return true;
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  switch (scan) {
    case Held::ESC: return keys[SDL_SCANCODE_ESCAPE];
    case Held::ENTER: return keys[SDL_SCANCODE_RETURN] || keys[SDL_SCANCODE_KP_ENTER];
    case Held::CTRL: return keys[SDL_SCANCODE_LCTRL] || keys[SDL_SCANCODE_RCTRL];
    case Held::LEFT_SHIFT: return keys[SDL_SCANCODE_LSHIFT];
    case Held::RIGHT_SHIFT: return keys[SDL_SCANCODE_RSHIFT];
    case Held::F11: return keys[SDL_SCANCODE_F11];
    case Held::F12: return keys[SDL_SCANCODE_F12];
    default: return false;
  }
}

void WindowSleep(int milliseconds) {
  WindowState& w = W();
  if (w.window) PresentIfDue(w, true);
  SDL_Delay(static_cast<Uint32>(milliseconds));
}

void WindowWaitForInput(int milliseconds) {
  WindowState& w = W();
  if (!w.window) return SDL_Delay(static_cast<Uint32>(milliseconds));
  PresentIfDue(w, true);
  Uint64 end = SDL_GetPerformanceCounter() + SDL_GetPerformanceFrequency() * milliseconds / 1000;
  w.input_since_wait = false;
  while (!w.input_since_wait) {
    Uint64 now = SDL_GetPerformanceCounter();
    if (now >= end) break;
    int left = static_cast<int>((end - now) * 1000 / SDL_GetPerformanceFrequency()) + 1;
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, left)) Handle(w, e);
    Drain(w);
  }
}

std::string WindowTakeDroppedFile() {
  std::string file;
  std::swap(file, W().dropped);
  return file;
}

double WindowReadClock() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - CLOCK_ORIGIN).count();
}
