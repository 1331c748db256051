#include "platform/window_module.h"

#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "platform/fs.h"

namespace {

// What stands in for the window when its module cannot be loaded: opening
// fails with the loader's reason, so start-up reports that it has no window.
class MissingWindow : public ScreenBackend {
 public:
  explicit MissingWindow(std::string reason) : reason_(std::move(reason)) {}
  bool Open(int, int) override {
    // Start-up asks for 32 bits and then 16: the reason is told once.
    if (!told_) std::fprintf(stderr, "plyme: no window: %s\n", reason_.c_str());
    told_ = true;
    return false;
  }
  void Close() override {}
  void Wait(int, InputRecorder&) override {}
  void Delay(int) override {}
  double Clock() override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
  void MoveMouse(int, int) override {}

 private:
  std::string reason_;
  bool told_ = false;
};

ScreenBackend& LoadWindowModule() {
  const std::string& directory = TheScreen().options.window_module_directory;
  const std::string path = (directory.empty() ? ProgramDirectory() : WithTrailingSeparator(directory)) +
                           WINDOW_MODULE_FILE;
  // Never closed: the window's libraries stay until the program ends.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    static MissingWindow missing{dlerror()};
    return missing;
  }
  auto entry = reinterpret_cast<WindowModuleEntry>(dlsym(module, WINDOW_MODULE_ENTRY));
  ScreenBackend* backend = entry != nullptr ? entry(&TheScreen()) : nullptr;
  if (backend == nullptr) {
    static MissingWindow missing{std::string(WINDOW_MODULE_FILE) + " has no " + WINDOW_MODULE_ENTRY};
    return missing;
  }
  return *backend;
}

}  // namespace

ScreenBackend& WindowBackend() {
  static ScreenBackend& backend = LoadWindowModule();
  return backend;
}
