#include "render3d/track_scene.h"

#include <algorithm>
#include <cmath>

#include "render3d/terrain_model.h"

namespace {

// The sun stands in the north-west, as in the pictures of the map.
const Vec3 SUN = Normalized(Vec3{-0.5f, 1.0f, -0.7f});
constexpr float AMBIENT = 0.5f, DIFFUSE = 0.5f;

void AddLit(TrackScene& scene, const Vec3 (&corners)[3], Colour base, std::int16_t cell) {
  const Vec3 normal = Cross(corners[1] - corners[0], corners[2] - corners[0]);
  if (Dot(normal, normal) < 1e-14f) return;
  scene.triangles.push_back(SceneTriangle{{corners[0], corners[1], corners[2]}, Lit(base, normal), cell});
}

// The box around the elements' triangles, or the grid when there are none.
void FindPiecesBox(TrackScene& scene) {
  bool any = false;
  Vec3 low{}, high{};
  for (const SceneTriangle& t : scene.triangles) {
    if (t.cell < 0) continue;
    for (const Vec3& p : t.corners) {
      if (!any) low = high = p, any = true;
      low = Vec3{std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
      high = Vec3{std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
  }
  if (!any) return;
  scene.pieces_low = low;
  scene.pieces_high = high;
}

bool IsFiller(std::uint8_t code) { return code >= FILLER_CORNER; }

}  // namespace

Colour Lit(Colour base, Vec3 normal) {
  // Both faces of a surface catch the light alike: roads are seen from under
  // loops and bridges too.
  const float light = AMBIENT + DIFFUSE * std::fabs(Dot(Normalized(normal), SUN));
  const auto channel = [&](int shift) {
    return static_cast<Colour>(std::min(255.0f, ((base >> shift) & 0xFF) * light)) << shift;
  };
  return 0xFF000000u | channel(16) | channel(8) | channel(0);
}

Vec3 PlaceOnTrack(const TrackGrid& grid, int x, int y, int width, int height, Vec3 local) {
  // The cell of the footprint the point lies over, and where in it.
  const int column = std::clamp(static_cast<int>(std::floor(local.x)), 0, width - 1);
  const int row = std::clamp(static_cast<int>(std::floor(local.z)), 0, height - 1);
  const float fx = std::clamp(local.x - column, 0.0f, 1.0f), fz = std::clamp(local.z - row, 0.0f, 1.0f);
  const int cx = std::min(x + column, GRID_SIZE), cy = std::min(y + row, GRID_SIZE);
  const float ground = GroundHeight(grid, cx, cy, cx == x + column ? fx : 1.0f, cy == y + row ? fz : 1.0f);
  return Vec3{static_cast<float>(x - 1) + local.x, local.y + ground, static_cast<float>(y - 1) + local.z};
}

TrackScene BuildTrackScene(const TrackGrid& grid, const TileCatalog& catalog, const PieceModels& models,
                           const ModelPalette& palette) {
  TrackScene scene;
  scene.background = grid.background;
  const ModelMesh terrain = BuildTerrainMesh(grid, palette);
  scene.triangles.reserve(terrain.triangles.size() + 20000);
  for (const ModelTriangle& t : terrain.triangles) AddLit(scene, t.corners, t.colour, -1);
  for (int side = 0; side < 4; ++side)
    for (int i = 0; i < GRID_SIZE; ++i)
      scene.ground_beyond[side][i] = Lit(EdgeTerrainColour(grid, palette, side, i), Vec3{0, 1, 0});
  for (int y = 1; y <= GRID_SIZE; ++y) {
    for (int x = 1; x <= GRID_SIZE; ++x) {
      const std::uint8_t code = grid.At(x, y).track;
      if (code == 0 || IsFiller(code)) continue;
      const TileInfo& tile = catalog.tiles[code];
      const int width = tile.width == 2 ? 2 : 1, height = tile.height == 2 ? 2 : 1;
      const auto cell = static_cast<std::int16_t>((y - 1) * GRID_SIZE + (x - 1));
      for (const ModelTriangle& t : models[code].mesh.triangles) {
        const Vec3 placed[3] = {PlaceOnTrack(grid, x, y, width, height, t.corners[0]),
                                PlaceOnTrack(grid, x, y, width, height, t.corners[1]),
                                PlaceOnTrack(grid, x, y, width, height, t.corners[2])};
        AddLit(scene, placed, t.colour, cell);
      }
    }
  }
  FindPiecesBox(scene);
  return scene;
}
