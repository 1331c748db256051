// The 3D view: frames of every real track from above and from the start, at
// 1024 x 768 and at 2048 x 1536 (a doubled window, a high-density screen),
// the busiest track's frames, and the start-up of the view (every model
// built, the track's scene placed).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "files/track_file.h"
#include "render3d/driver_view.h"
#include "render3d/scene_drawing.h"
#include "render3d/track_view.h"

namespace {

// The machine is shared: the fastest repetition shows the cost of a frame
// when nothing else competes, beside the median.
double Fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

bool IsTrackOrReplayName(std::string extension) {
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".trk" || extension == ".rpl";
}

struct RealTrack {
  std::string name;
  TrackGrid grid;
  TrackView view;
  Camera cameras[2];  // overview, start
};

struct RealTracks {
  TileCatalog catalog = LoadTileCatalog(PLYME_HOME_DIR);
  PieceShapes shapes = LoadPieceShapes(PLYME_HOME_DIR);
  ModelPalette palette = ModelPaletteFromSheet(LoadSpriteSheet(PLYME_HOME_DIR, "biggfx", false), catalog);
  std::vector<RealTrack> tracks;
  std::size_t busiest = 0;  // the one whose scene has the most triangles

  RealTracks() {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(PLYME_SHARED_DIR) + "tracks", error))
      if (IsTrackOrReplayName(entry.path().extension().string())) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
      RealTrack track;
      if (!ReadTrackFromFile(file.string(), track.grid)) continue;
      track.name = file.filename().string();
      BuildTrackView(track.view, track.grid, catalog, shapes, palette);
      track.cameras[0] = ShotCamera(track.view, track.grid, catalog, ShotView::Overview, 4.0f / 3);
      track.cameras[1] = ShotCamera(track.view, track.grid, catalog, ShotView::Start, 4.0f / 3);
      if (tracks.empty() || track.view.scene.triangles.size() > tracks[busiest].view.scene.triangles.size())
        busiest = tracks.size();
      tracks.push_back(std::move(track));
    }
  }
};

const RealTracks& Tracks() {
  static const RealTracks tracks;
  return tracks;
}

struct Frame {
  Image image;
  RenderTarget target;
  Frame(int width, int height) {
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(width) * height, 0);
    target.image = &image;
    ClearDepth(target);  // the view keeps its buffers from frame to frame
  }
  double Draw(const RealTrack& track, int which) {
    const auto start = std::chrono::steady_clock::now();
    DrawTrackScene(target, track.cameras[which], track.view.scene);
    benchmark::DoNotOptimize(image.pixels.data());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
};

// Each iteration draws every real track's overview and start view once and
// counts the median of those frames.
void BM_MedianFrameOfEveryRealTrack(benchmark::State& state) {
  const RealTracks& real = Tracks();
  if (real.tracks.empty()) return state.SkipWithError("no real tracks");
  Frame frame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    std::vector<double> seconds;
    for (const RealTrack& track : real.tracks)
      for (int which : {0, 1}) seconds.push_back(frame.Draw(track, which));
    std::nth_element(seconds.begin(), seconds.begin() + seconds.size() / 2, seconds.end());
    state.SetIterationTime(seconds[seconds.size() / 2]);
  }
  state.SetLabel(std::to_string(real.tracks.size()) + " tracks, overview and start");
}
BENCHMARK(BM_MedianFrameOfEveryRealTrack)
    ->Args({1024, 768})
    ->Args({2048, 1536})
    ->UseManualTime()
    ->ComputeStatistics("min", Fastest)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// The busiest track's overview (0) or start view (1).
void BM_BusiestTrackFrame(benchmark::State& state) {
  const RealTracks& real = Tracks();
  if (real.tracks.empty()) return state.SkipWithError("no real tracks");
  const RealTrack& track = real.tracks[real.busiest];
  Frame frame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const int which = static_cast<int>(state.range(2));
  for (auto _ : state) state.SetIterationTime(frame.Draw(track, which));
  state.SetLabel(track.name + (which ? " start, " : " overview, ") +
                 std::to_string(track.view.scene.triangles.size()) + " triangles");
}
BENCHMARK(BM_BusiestTrackFrame)
    ->Args({1024, 768, 0})
    ->Args({1024, 768, 1})
    ->Args({2048, 1536, 0})
    ->Args({2048, 1536, 1})
    ->UseManualTime()
    ->ComputeStatistics("min", Fastest)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(30)
    ->ReportAggregatesOnly(true);

void BM_BuildEveryModelAndTheScene(benchmark::State& state) {
  const RealTracks& real = Tracks();
  if (real.tracks.empty()) return state.SkipWithError("no real tracks");
  const RealTrack& track = real.tracks[real.busiest];
  for (auto _ : state) {
    TrackView view;
    BuildTrackView(view, track.grid, real.catalog, real.shapes, real.palette);
    benchmark::DoNotOptimize(view.scene.triangles.data());
  }
  state.SetLabel(track.name);
}
BENCHMARK(BM_BuildEveryModelAndTheScene)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(50)->ReportAggregatesOnly(true);

}  // namespace
