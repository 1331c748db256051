// The 3D view: a full-screen overview frame of the busiest real track, and
// the start-up of the view (every model built, the track's scene placed).
#include <benchmark/benchmark.h>

#include <string>

#include "files/track_file.h"
#include "render3d/driver_view.h"
#include "render3d/scene_drawing.h"
#include "render3d/track_view.h"

namespace {

// The real track whose scene has the most triangles.
struct BusiestTrack {
  TileCatalog catalog = LoadTileCatalog(PLYME_HOME_DIR);
  PieceShapes shapes = LoadPieceShapes(PLYME_HOME_DIR);
  ModelPalette palette = ModelPaletteFromSheet(LoadSpriteSheet(PLYME_HOME_DIR, "biggfx", false), catalog);
  TrackGrid grid;
  TrackView view;
  std::string name;
  bool loaded = false;

  BusiestTrack() {
    std::size_t most = 0;
    for (const char* file : {"CYDONIA.TRK", "FONYOD.TRK", "VISEGRAD.TRK", "ZCT044.TRK", "ZCT047.TRK", "ZCT070.TRK",
                             "ZCT077.TRK", "ZCT094.TRK", "ZCT82.TRK", "PALETTE.TRK"}) {
      TrackGrid candidate;
      if (!ReadTrackFromFile(std::string(PLYME_SHARED_DIR) + "tracks/" + file, candidate)) continue;
      TrackView built;
      BuildTrackView(built, candidate, catalog, shapes, palette);
      if (built.scene.triangles.size() > most) {
        most = built.scene.triangles.size();
        grid = candidate;
        view = std::move(built);
        name = file;
        loaded = true;
      }
    }
  }
};

const BusiestTrack& Busiest() {
  static const BusiestTrack track;
  return track;
}

void BM_OverviewFrame1024x768(benchmark::State& state) {
  const BusiestTrack& track = Busiest();
  if (!track.loaded) return state.SkipWithError("no real tracks");
  Image image;
  image.width = 1024;
  image.height = 768;
  image.pixels.assign(1024 * 768, 0);
  RenderTarget target{&image, {}};
  const Camera camera = OrbitCamera(OverviewOrbit());
  for (auto _ : state) {
    DrawTrackScene(target, camera, track.view.scene, CellSet{});
    benchmark::DoNotOptimize(image.pixels.data());
  }
  state.SetLabel(track.name + ", " + std::to_string(track.view.scene.triangles.size()) + " triangles");
}
BENCHMARK(BM_OverviewFrame1024x768)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(50)->ReportAggregatesOnly(true);

void BM_BuildEveryModelAndTheScene(benchmark::State& state) {
  const BusiestTrack& track = Busiest();
  if (!track.loaded) return state.SkipWithError("no real tracks");
  for (auto _ : state) {
    TrackView view;
    BuildTrackView(view, track.grid, track.catalog, track.shapes, track.palette);
    benchmark::DoNotOptimize(view.scene.triangles.data());
  }
  state.SetLabel(track.name);
}
BENCHMARK(BM_BuildEveryModelAndTheScene)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(50)->ReportAggregatesOnly(true);

}  // namespace
