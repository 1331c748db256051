// Scrolling the Load dialog's list through a folder of 1,000 tracks with the
// pointer resting on it: every wheel step moves the list, so the highlighted
// track and its preview change.  One step is the browser's poll (the rows drawn
// again), the preview read (a file not read before, or kept) and the pane
// drawn; a smooth list needs it well inside a 16.7 ms frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/program_instance.h"
#include "bench_directory.h"
#include "files/storage.h"
#include "files/track_preview.h"
#include "platform/headless_script.h"
#include "platform/input_frame.h"
#include "platform/screen.h"
#include "screens/file_browser.h"
#include "screens/track_preview_pane.h"
#include "ui/ui_context.h"

namespace {

constexpr int TRACKS = 1000;
constexpr int HOVERED_ROW = 5;

// A folder of tracks with a title and an author each, made once.
const std::string& ThousandTracks() {
  static const std::string folder = [] {
    const std::string path = BenchDirectory() + "thousand/";
    std::filesystem::create_directory(path);
    StandaloneTrack track;
    ReadTrackFromFile(std::string(PLYME_SHARED_DIR) + "tracks/ZCT070.TRK", track.grid);
    track.metadata = NewTrackMetadata("Ann", {2026, 12, 31}, 0);
    track.storage_format = StorageFormat::OneFile;
    for (int i = 0; i < TRACKS; ++i) {
      track.metadata.title = "Track " + std::to_string(i);
      SaveTrackFile(path + "T" + std::to_string(1000 + i) + ".TRK", track.Records(), 0);
    }
    return path;
  }();
  return folder;
}

ScriptStep Step(ScriptStep::Kind kind) {
  ScriptStep step;
  step.kind = kind;
  return step;
}

// `kept`: the previews were read before, as when scrolling back.
void ScrollSteps(benchmark::State& state, bool kept) {
  ScreenOptions options;
  options.backend = Backend::Headless;
  ConfigureScreen(options);
  OpenScreen(SCREEN_WIDTH, SCREEN_HEIGHT, 32, 2);
  program = Program{};
  Ui() = UiContext{};
  std::string directory = ThousandTracks();
  FileBrowser browser;
  FileBrowserFill(browser, directory, {}, "trk;rpl", 482, 268, 881, 579);
  TrackPreviewCache cache;
  ScriptStep pointer = Step(ScriptStep::Kind::Mouse);
  pointer.x = 520;
  pointer.y = 268 + 12 + 16 * HOVERED_ROW + 8;
  ScriptStep wheel = Step(ScriptStep::Kind::Wheel);
  wheel.wheel = -1;
  const auto restart = [&] {
    std::vector<ScriptStep> steps{pointer};
    for (int i = 0; i < 600; ++i) steps.push_back(wheel);
    SetHeadlessScript(steps);
    browser.restart = true;
    NextInputFrame(0);
    if (!kept) cache = TrackPreviewCache{};
  };
  if (kept)
    for (const BrowserEntry& entry : browser.entries) cache.Get(directory + entry.text);
  restart();
  int last_top = 0;
  for (auto _ : state) {
    NextInputFrame(0);
    FileBrowserPoll(browser, {}, directory, {});
    const BrowserEntry& entry = browser.entries[static_cast<std::size_t>(browser.top + HOVERED_ROW - 1)];
    DrawTrackPreviewPane(cache.Get(directory + entry.text), entry.text);
    if (browser.top == last_top) {  // the end of the list: from the top again
      state.PauseTiming();
      restart();
      state.ResumeTiming();
    }
    last_top = browser.top;
  }
  state.counters["entries"] = static_cast<double>(browser.entries.size());
  SetHeadlessScript({});
  CloseScreen();
}

void BM_ScrollStepReadingPreviews(benchmark::State& state) { ScrollSteps(state, false); }
void BM_ScrollStepKeptPreviews(benchmark::State& state) { ScrollSteps(state, true); }
BENCHMARK(BM_ScrollStepReadingPreviews)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollStepKeptPreviews)->Unit(benchmark::kMicrosecond);

}  // namespace
