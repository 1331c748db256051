#include "render3d/track_view.h"

#include "analysis/check_code.h"
#include "analysis/drive_plan.h"
#include "analysis/start_line.h"
#include "render3d/driver_view.h"
#include "render3d/line_of_sight.h"
#include "render3d/model_proportions.h"
#include "render3d/overview.h"
#include "render3d/scene_drawing.h"

void BuildTrackView(TrackView& view, const TrackGrid& grid, const TileCatalog& catalog, const PieceShapes& shapes,
                    const ModelPalette& palette) {
  view.shapes = shapes;
  view.models = BuildPieceModels(catalog, shapes, palette);
  view.scene = BuildTrackScene(grid, catalog, view.models, palette);
}

namespace {

constexpr float START_BACK_OFF = 0.6f;  // cells
// Where the eye goes when the driver's seat is shut in (a tunnel, a
// corkscrew, a loop or a deck over the road behind the line): further back
// along the line, and higher the more the view is blocked, in cells behind
// the line's middle and in rise per cell back.
constexpr float PULLED_BACK[] = {1.0f, 1.6f, 2.4f, 3.4f, 4.6f};
constexpr float RISES[] = {0.3f, 0.6f, 1.0f};
constexpr float OPEN_SKY = 3;  // cells of nothing above an eye in the open

// The car waiting for the start: on the road a little before the line, where
// the lap's last element leads onto it; on the line itself when no lap does.
Camera WaitingDriver(const TrackView& view, const TrackGrid& grid, const TileCatalog& catalog,
                     const std::vector<RoadSample>& line) {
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

// The eye sees the line and its banner, and the sky above it.
bool InTheOpen(const TrackScene& scene, Vec3 eye, const RoadSample& mark, int start_cell) {
  return SegmentIsClear(scene, eye, mark.position + mark.up * 0.01f, start_cell) &&
         SegmentIsClear(scene, eye, mark.position + mark.up * (GANTRY_HEIGHT - 0.04f), start_cell) &&
         SegmentIsClear(scene, eye, eye + Vec3{0, OPEN_SKY, 0}, start_cell);
}

// The waiting driver's view when the driver's eye is in the open; else the
// first eye behind and above the line that is (the highest when none is).
Camera StartCamera(const TrackView& view, const TrackGrid& grid, const TileCatalog& catalog) {
  const StartLine start = FindStartLine(grid);
  if (start.code == NO_START_LINE) return OrbitCamera(OverviewOrbit(view.scene, 4.0f / 3));
  const std::vector<RoadSample> line =
      PlacedRoad(grid, catalog, view.models, start.x, start.y, start.heading ^ 2, start.heading);
  if (line.empty()) return CellDriverCamera(grid, catalog, view.models, start.x, start.y, start.heading);
  const int start_cell = (start.y - 1) * GRID_SIZE + (start.x - 1);
  const RoadSample& mark = line[line.size() / 2];
  const Camera driver = WaitingDriver(view, grid, catalog, line);
  if (InTheOpen(view.scene, driver.eye, mark, start_cell)) return driver;
  const Vec3 back = Normalized(Vec3{mark.tangent.x, 0, mark.tangent.z});
  const Vec3 target = mark.position + Vec3{0, GANTRY_HEIGHT / 2, 0};
  Camera camera = driver;
  for (float rise : RISES) {
    for (float distance : PULLED_BACK) {
      const Vec3 eye = mark.position - back * distance + Vec3{0, distance * rise, 0};
      camera = LookAlong(eye, target - eye);
      if (InTheOpen(view.scene, eye, mark, start_cell)) return camera;
    }
  }
  return camera;
}

}  // namespace

Camera ShotCamera(const TrackView& view, const TrackGrid& grid, const TileCatalog& catalog, ShotView which,
                  float aspect) {
  return which == ShotView::Start ? StartCamera(view, grid, catalog) : OrbitCamera(OverviewOrbit(view.scene, aspect));
}

Image DrawTrackPicture(const TrackView& view, const TrackGrid& grid, const TileCatalog& catalog, ShotView which,
                       int width, int height) {
  Image image;
  image.width = width;
  image.height = height;
  image.pixels.assign(static_cast<std::size_t>(width) * height, 0xFF000000u);
  RenderTarget target;
  target.image = &image;
  DrawTrackScene(target, ShotCamera(view, grid, catalog, which, static_cast<float>(width) / height), view.scene);
  return image;
}
