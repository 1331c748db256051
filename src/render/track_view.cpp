/*
 * Turns a track grid into a 3D scene and renders still pictures of it. BuildTrackView comes first:
 * it fills the view's models and then the scene made from them, which DrawTrackPicture only reads.
 * The picture takes its start line from the grid passed in, so that must be the grid the view was
 * built from.
 */
#include "render/track_view.h"

#include "analysis/check_code.h"
#include "analysis/start_line.h"
#include "render/driver_view.h"
#include "render/scene_drawing.h"

void BuildTrackView(TrackView& view, const TrackGrid& grid, const TileCatalog& catalog, const PieceShapes& shapes) {
  view.shapes = shapes;
  view.models = BuildPieceModels(catalog, shapes);
  view.scene = BuildTrackScene(grid, catalog, view.models);
}

Image DrawTrackPicture(const TrackView& view, const TrackGrid& grid, const TileCatalog& catalog, ShotView which,
                       int width, int height) {
  Image image;
  image.width = width;
  image.height = height;
  image.pixels.assign(static_cast<std::size_t>(width) * height, 0xFF000000u);
  Camera camera = OrbitCamera(OverviewOrbit());
  const StartLine start = FindStartLine(grid);
  if (which == ShotView::Start && start.code != NO_START_LINE) {
    // Flipping bit 1 gives the opposite side, so heading 1 is entered from side 3.
    const std::vector<RoadSample> road =
        PlacedRoad(grid, catalog, view.models, start.x, start.y, start.heading ^ 2, start.heading);
    camera = road.empty() ? CellDriverCamera(grid, catalog, view.models, start.x, start.y, start.heading)
                          : DriverCamera(road.front());
  }
  RenderTarget target{&image, {}};
  DrawTrackScene(target, camera, view.scene, CellSet{});
  return image;
}
