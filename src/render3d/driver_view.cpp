/*
 * Puts the driver's eye on the track. PlacedRoad moves a piece's road samples from model space
 * into the world, and DriverCamera turns one such sample into a camera. CellDriverCamera joins the
 * two for any cell and falls back to a view over the ground.
 */
#include "render3d/driver_view.h"

#include <algorithm>
#include <cmath>

#include "render3d/model_proportions.h"
#include "render3d/terrain_model.h"
#include "render3d/track_scene.h"

std::vector<RoadSample> PlacedRoad(const TrackGrid& grid, const TileCatalog& catalog, const PieceModels& models,
                                   int x, int y, int entry, int exit) {
  const std::uint8_t code = grid.At(x, y).track;
  const TileInfo& tile = catalog.tiles[code];
  const int width = tile.width == 2 ? 2 : 1, height = tile.height == 2 ? 2 : 1;
  std::vector<RoadSample> road = DrivenPath(models[code], entry, exit).samples;
  for (RoadSample& s : road) {
    const Vec3 placed = PlaceOnTrack(grid, x, y, width, height, s.position);
    // The tangent is measured between two placed points, so it follows what placement does to the
    // road. Both need the model position, which is why s.position is overwritten last.
    const Vec3 ahead = PlaceOnTrack(grid, x, y, width, height, s.position + s.tangent * 0.01f);
    s.tangent = Normalized(ahead - placed);
    s.position = placed;
  }
  return road;
}

RoadSample RoadSampleAt(const std::vector<RoadSample>& road, double fraction) {
  const float total = PathLength(road);
  // With pieces of length 2 and 3, fraction 0.6 wants 3: the first piece takes 2, and the
  // remaining 1 gives t = 1/3 in the second.
  float wanted = static_cast<float>(std::clamp(fraction, 0.0, 1.0)) * total;
  for (std::size_t i = 1; i < road.size(); ++i) {
    const float piece = Length(road[i].position - road[i - 1].position);
    // The last piece also takes what rounding leaves over, with t capped at 1. A single sample
    // skips the loop, and an empty road is not allowed.
    if (wanted <= piece || i + 1 == road.size()) {
      const float t = piece > 0 ? std::min(1.0f, wanted / piece) : 0;
      return RoadSample{Lerp(road[i - 1].position, road[i].position, t),
                        Normalized(Lerp(road[i - 1].tangent, road[i].tangent, t)),
                        Normalized(Lerp(road[i - 1].up, road[i].up, t))};
    }
    wanted -= piece;
  }
  return road.front();
}

std::vector<RoadSample> JumpBetween(const RoadSample& take_off, const RoadSample& landing) {
  constexpr int STEPS = 8;
  const float rise = 0.25f * Length(landing.position - take_off.position);
  std::vector<Vec3> points;
  for (int k = 0; k <= STEPS; ++k) {
    const float t = static_cast<float>(k) / STEPS;
    // The parabola is zero at both ends and peaks at `rise` halfway: a jump of length 4 rises 1
    // above the straight line.
    points.push_back(Lerp(take_off.position, landing.position, t) + Vec3{0, 4 * rise * t * (1 - t), 0});
  }
  std::vector<RoadSample> flight;
  for (int k = 1; k < STEPS; ++k)
    flight.push_back(RoadSample{points[k], Normalized(points[k + 1] - points[k - 1]), Vec3{0, 1, 0}});
  return flight;
}

Camera DriverCamera(const RoadSample& sample) {
  const Vec3 eye = sample.position + sample.up * DRIVER_EYE_HEIGHT;
  // For a unit tangent square to up, this tips the view down by exactly DRIVER_PITCH relative to
  // the road, not to the world.
  const Vec3 forward = Normalized(sample.tangent - sample.up * std::tan(DRIVER_PITCH));
  return LookAlong(eye, forward, sample.up);
}

int RoadHeadingAt(const TrackGrid& grid, const TileCatalog& catalog, int x, int y) {
  const ElementCell a = ResolveElementCell(grid, catalog, x, y);
  const TileInfo& tile = catalog.tiles[grid.At(a.x, a.y).track];
  for (int side = 0; side < 4; ++side)
    if (tile.side_type[side] != 0) return side;
  return NORTH;
}

Camera CellDriverCamera(const TrackGrid& grid, const TileCatalog& catalog, const PieceModels& models, int x, int y,
                        int heading) {
  const ElementCell a = ResolveElementCell(grid, catalog, x, y);
  const TileInfo& tile = catalog.tiles[grid.At(a.x, a.y).track];
  // Cells count from 1 in world space, so cell 1 has its middle at 0.5.
  const Vec3 centre{x - 0.5f, 0, y - 0.5f};
  for (int entry = 0; entry < 4; ++entry) {
    if (entry == heading || tile.side_type[entry] == 0) continue;
    const std::vector<RoadSample> road = PlacedRoad(grid, catalog, models, a.x, a.y, entry, heading);
    // Two open sides need not be joined by a road, so the next entry is tried.
    if (road.empty()) continue;
    // The point of the road nearest the middle of the cell asked for.
    const RoadSample* best = &road.front();
    // Distance is measured in plan, so a road's height does not affect the choice.
    for (const RoadSample& s : road) {
      const Vec3 d = s.position - centre, b = best->position - centre;
      if (d.x * d.x + d.z * d.z < b.x * b.x + b.z * b.z) best = &s;
    }
    return DriverCamera(*best);
  }
  const float yaw = static_cast<float>(heading) * PI / 2;
  const Vec3 eye{centre.x, GroundHeight(grid, x, y, 0.5f, 0.5f) + DRIVER_EYE_HEIGHT + ROAD_LIFT, centre.z};
  return YawPitchCamera(eye, yaw, DRIVER_PITCH);
}
