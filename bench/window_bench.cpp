// The real program in a real window on an X server (Xvfb when DISPLAY is not
// set): how long from starting the process to its first presented frame, and
// how much CPU the idle editor uses with the pointer inside its window.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench_directory.h"
#include "platform/child_process.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

pid_t Spawn(const std::vector<std::string>& arguments, const char* directory = nullptr) {
  std::vector<char*> argv;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::string old = fs::current_path();
  if (directory) fs::current_path(directory);
  pid_t pid = 0;
  int failed = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
  if (directory) fs::current_path(old);
  return failed ? -1 : pid;
}

void Stop(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

// An X server for the whole run: the one in DISPLAY, else an Xvfb of our own.
struct XServer {
  pid_t xvfb = -1;
  Display* display = nullptr;
  XServer() {
    if (!std::getenv("DISPLAY")) {
      int fds[2];
      if (pipe(fds) != 0) return;
      std::string fd = std::to_string(fds[1]);
      xvfb = Spawn({"Xvfb", "-displayfd", fd, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
      close(fds[1]);
      char number[16] = {};
      ssize_t n = read(fds[0], number, sizeof number - 1);
      close(fds[0]);
      if (n <= 0) return;
      std::string name = ":" + std::string(number, std::strcspn(number, "\n"));
      setenv("DISPLAY", name.c_str(), 1);
    }
    display = XOpenDisplay(nullptr);
    // Windows come and go while they are looked at; a vanished one is no fault.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  }
  ~XServer() {
    if (display) XCloseDisplay(display);
    Stop(xvfb);
  }
};

XServer& Server() {
  static XServer server;
  return server;
}

std::optional<Window> FindPlymeWindow(Display* d) {
  Window root = DefaultRootWindow(d), parent = 0, *children = nullptr;
  unsigned count = 0;
  std::optional<Window> found;
  if (!XQueryTree(d, root, &root, &parent, &children, &count)) return found;
  for (unsigned i = 0; i < count && !found; ++i) {
    char* name = nullptr;
    XWindowAttributes attributes;
    if (XFetchName(d, children[i], &name) && name && std::strcmp(name, "Plyme") == 0 &&
        XGetWindowAttributes(d, children[i], &attributes) && attributes.map_state == IsViewable)
      found = children[i];
    if (name) XFree(name);
  }
  if (children) XFree(children);
  return found;
}

// A pixel right of the grid, background in every layout of the editor.
bool ShowsBackground(Display* d, Window w) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(d, w, &attributes)) return false;
  XImage* image = XGetImage(d, w, attributes.width - 4, attributes.height - 4, 1, 1, AllPlanes, ZPixmap);
  if (!image) return false;
  unsigned long pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  return (pixel & 0xFFFFFF) == 0x1E1E32;
}

struct Editor {
  pid_t pid = -1;
  Window window = 0;
  fs::path directory;
};

// Starts plyme in an empty folder (it finds its home through PATH) and waits
// for its first frame.  The seconds it took, or nothing.
std::optional<double> StartEditor(Editor& editor) {
  Display* d = Server().display;
  if (!d) return std::nullopt;
  editor.directory = fs::path(BenchDirectory()) / "editor";
  fs::create_directories(editor.directory);
  std::string path = std::string(PLYME_HOME_DIR) + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "");
  setenv("PATH", path.c_str(), 1);
  Clock::time_point start = Clock::now();
  editor.pid = Spawn({PLYME_BINARY}, editor.directory.c_str());
  while (Clock::now() - start < std::chrono::seconds(10)) {
    if (waitpid(editor.pid, nullptr, WNOHANG) == editor.pid) break;
    std::optional<Window> w = FindPlymeWindow(d);
    if (w && ShowsBackground(d, *w)) {
      editor.window = *w;
      return std::chrono::duration<double>(Clock::now() - start).count();
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return std::nullopt;
}

void StopEditor(Editor& editor) {
  Stop(editor.pid);
  fs::remove_all(editor.directory);
}

double CpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::size_t after_name = text.rfind(')');
  if (after_name == std::string::npos) return 0;
  std::vector<std::string> fields;
  char* rest = text.data() + after_name + 2;
  for (char* field = std::strtok(rest, " "); field; field = std::strtok(nullptr, " ")) fields.push_back(field);
  if (fields.size() < 13) return 0;
  // utime and stime are fields 14 and 15 of the line, 12 and 13 after the name.
  return (std::stod(fields[11]) + std::stod(fields[12])) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void BM_StartupToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    Editor editor;
    std::optional<double> seconds = StartEditor(editor);
    StopEditor(editor);
    if (!seconds) {
      state.SkipWithError("no window with the background colour appeared (is Xvfb installed?)");
      return;
    }
    state.SetIterationTime(*seconds);
  }
}
BENCHMARK(BM_StartupToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(15);

// Ten seconds of an editor doing nothing, the pointer resting inside it.
void BM_IdleEditorCpu(benchmark::State& state) {
  for (auto _ : state) {
    Editor editor;
    if (!StartEditor(editor)) {
      StopEditor(editor);
      state.SkipWithError("no window appeared");
      return;
    }
    Display* d = Server().display;
    RunProgram({"xdotool", "windowfocus", std::to_string(editor.window)}, 5);
    RunProgram({"xdotool", "key", "Escape"}, 5);  // closes the about box of the start
    XWarpPointer(d, None, editor.window, 0, 0, 0, 0, 500, 300);
    XFlush(d);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    double before = CpuSeconds(editor.pid);
    Clock::time_point start = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(10));
    double used = CpuSeconds(editor.pid) - before;
    double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    StopEditor(editor);
    state.counters["cpu_percent_of_one_core"] = 100.0 * used / elapsed;
    state.SetIterationTime(elapsed);
  }
}
BENCHMARK(BM_IdleEditorCpu)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);

}  // namespace
