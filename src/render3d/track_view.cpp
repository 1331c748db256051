#include "render3d/track_view.h"

#include "analysis/check_code.h"
#include "analysis/drive_plan.h"
#include "analysis/start_line.h"
#include "render3d/driver_view.h"
#include "render3d/model_proportions.h"
#include "render3d/scene_drawing.h"

void BuildTrackView(TrackView& view, const TrackGrid& grid, const TileCatalog& catalog, const PieceShapes& shapes,
                    const ModelPalette& palette) {
  view.shapes = shapes;
  view.models = BuildPieceModels(catalog, shapes, palette);
  view.scene = BuildTrackScene(grid, catalog, view.models, palette);
}

namespace {

constexpr float START_BACK_OFF = 0.6f;  // cells

// The car waiting for the start: on the road a little before the line, where
// the lap's last element leads onto it; on the line itself when no lap does.
Camera StartCamera(const TrackView& view, const TrackGrid& grid, const TileCatalog& catalog) {
  const StartLine start = FindStartLine(grid);
  if (start.code == NO_START_LINE) return OrbitCamera(OverviewOrbit());
  const std::vector<RoadSample> line =
      PlacedRoad(grid, catalog, view.models, start.x, start.y, start.heading ^ 2, start.heading);
  if (line.empty()) return CellDriverCamera(grid, catalog, view.models, start.x, start.y, start.heading);
  const DrivePlan lap = PlanDrive(TraceAllPaths(grid, catalog), grid, catalog, 1, 1);
  if (!lap.steps.empty()) {
    const PathCursor& last = lap.steps.back().car;
    const std::vector<RoadSample> before =
        PlacedRoad(grid, catalog, view.models, last.x, last.y, last.entry_side, last.heading);
    const float length = PathLength(before);
    if (length > START_BACK_OFF) {
      // Looking at the line, whichever way the road bends before it.
      const Camera waiting = DriverCamera(RoadSampleAt(before, 1 - START_BACK_OFF / length));
      const RoadSample& mark = line[line.size() / 2];
      return LookAlong(waiting.eye, mark.position + mark.up * (DRIVER_EYE_HEIGHT * 0.5f) - waiting.eye);
    }
  }
  return DriverCamera(line.front());
}

}  // namespace

Camera ShotCamera(const TrackView& view, const TrackGrid& grid, const TileCatalog& catalog, ShotView which) {
  return which == ShotView::Start ? StartCamera(view, grid, catalog) : OrbitCamera(OverviewOrbit());
}

Image DrawTrackPicture(const TrackView& view, const TrackGrid& grid, const TileCatalog& catalog, ShotView which,
                       int width, int height) {
  Image image;
  image.width = width;
  image.height = height;
  image.pixels.assign(static_cast<std::size_t>(width) * height, 0xFF000000u);
  RenderTarget target{&image, {}};
  DrawTrackScene(target, ShotCamera(view, grid, catalog, which), view.scene, CellSet{});
  return image;
}
