#include "render3d/track_scene.h"

#include <algorithm>
#include <cmath>

#include "render3d/terrain_model.h"

namespace {

// The sun stands in the north-west, as in the pictures of the map.
const Vec3 SUN = Normalized(Vec3{-0.5f, 1.0f, -0.7f});
constexpr float AMBIENT = 0.5f, DIFFUSE = 0.5f;

// Faces turned away from the sun darken below the ambient light by this
// much of the direct light, so that solids read as solids.
constexpr float AWAY = 0.3f;

// The triangles of `mesh`, placed by `place`, lit: a quad by the normal of
// its two diagonals, so both its halves take one shade, turned the way the
// mesh says its face points.
template <typename Place>
void AddLitMesh(TrackScene& scene, const ModelMesh& mesh, std::int16_t cell, const Place& place) {
  const std::vector<ModelTriangle>& triangles = mesh.triangles;
  Vec3 quad_normal{};  // of the quad the triangle before began
  for (std::size_t i = 0; i < triangles.size(); ++i) {
    const ModelTriangle& t = triangles[i];
    const Vec3 p[3] = {place(t.corners[0]), place(t.corners[1]), place(t.corners[2])};
    const bool second_half = i > 0 && triangles[i - 1].quad_first;
    if (t.quad_first && i + 1 < triangles.size()) quad_normal = Cross(p[2] - p[0], place(triangles[i + 1].corners[2]) - p[1]);
    const Vec3 own = Cross(p[1] - p[0], p[2] - p[0]);
    if (Dot(own, own) < 1e-14f) continue;
    Vec3 normal = (t.quad_first || second_half) && Dot(quad_normal, quad_normal) > 1e-14f ? quad_normal : own;
    const bool one_sided = Dot(t.outward, t.outward) > 0;
    if (one_sided && Dot(normal, t.outward) < 0) normal = -normal;
    const bool solid = one_sided && t.solid;
    // A solid's face runs anticlockwise round the way it faces.
    const bool turn = solid && Dot(own, normal) < 0;
    scene.triangles.push_back(
        SceneTriangle{{p[0], turn ? p[2] : p[1], turn ? p[1] : p[2]}, Lit(t.colour, normal, one_sided), cell, solid});
  }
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

Colour Lit(Colour base, Vec3 normal, bool one_sided) {
  const float facing = Dot(Normalized(normal), SUN);
  float light = AMBIENT + DIFFUSE * std::fabs(facing);
  if (one_sided && facing < 0) light = AMBIENT + AWAY * DIFFUSE * facing;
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
  AddLitMesh(scene, terrain, -1, [](Vec3 p) { return p; });
  for (int side = 0; side < 4; ++side)
    for (int i = 0; i < GRID_SIZE; ++i)
      scene.ground_beyond[side][i] = Lit(EdgeTerrainColour(grid, palette, side, i), Vec3{0, 1, 0}, true);
  for (int y = 1; y <= GRID_SIZE; ++y) {
    for (int x = 1; x <= GRID_SIZE; ++x) {
      const std::uint8_t code = grid.At(x, y).track;
      if (code == 0 || IsFiller(code)) continue;
      const TileInfo& tile = catalog.tiles[code];
      const int width = tile.width == 2 ? 2 : 1, height = tile.height == 2 ? 2 : 1;
      const auto cell = static_cast<std::int16_t>((y - 1) * GRID_SIZE + (x - 1));
      AddLitMesh(scene, models[code].mesh, cell,
                 [&](Vec3 local) { return PlaceOnTrack(grid, x, y, width, height, local); });
    }
  }
  FindPiecesBox(scene);
  return scene;
}
