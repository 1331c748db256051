#include "render3d/terrain_model.h"

#include "model/tile_catalog.h"
#include "render3d/model_colours.h"
#include "render3d/model_proportions.h"

namespace {

constexpr int NW = 0, NE = 1, SW = 2, SE = 3;
constexpr std::uint8_t WATER = 1, FIRST_HALF_WATER = 2, LAST_HALF_WATER = 5, PLATEAU = 6, LAST_TERRAIN = 18;

// Raised corners per code (bit NW 1, NE 2, SW 4, SE 8).
constexpr std::uint8_t RAISED[LAST_TERRAIN + 1] = {0, 0, 0, 0, 0, 0, 15, 3, 5, 12, 10, 1, 4, 8, 2, 7, 13, 14, 11};

constexpr Vec3 UP{0, 1, 0};
constexpr int NEIGHBOURS[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

// Which diagonal a cell's two triangles share: true for north-west to
// south-east.  Corner pieces need the one that keeps their odd corner apart.
bool SplitsNorthWestToSouthEast(std::uint8_t terrain) {
  switch (terrain) {
    case 2: case 4: case 12: case 14: case 16: case 18: return true;
    default: return false;
  }
}

// The corners of a half-water cell that lie in the water (bits as RAISED).
std::uint8_t WetCorners(std::uint8_t terrain) {
  switch (terrain) {
    case 2: return 1 | 4 | 8;
    case 3: return 2 | 4 | 8;
    case 4: return 1 | 2 | 8;
    default: return 1 | 2 | 4;
  }
}

// The two corners of a cell on each side (north, east, south, west).
constexpr int SIDE_CORNERS[4][2] = {{NW, NE}, {NE, SE}, {SE, SW}, {SW, NW}};

Colour LandColour(std::uint8_t terrain, const ModelPalette& palette) {
  if (terrain > LAST_TERRAIN) return ModelColour::INVALID;
  return terrain >= PLATEAU ? palette.plateau : palette.grass;
}

// The terrain of the grid's edge cell on `side`, `index` cells along it.
std::uint8_t EdgeTerrain(const TrackGrid& grid, int side, int index) {
  const int i = index + 1;
  switch (side) {
    case NORTH: return grid.At(i, 1).terrain;
    case EAST: return grid.At(GRID_SIZE, i).terrain;
    case SOUTH: return grid.At(i, GRID_SIZE).terrain;
    default: return grid.At(1, i).terrain;
  }
}

}  // namespace

Colour EdgeTerrainColour(const TrackGrid& grid, const ModelPalette& palette, int side, int index) {
  const std::uint8_t terrain = EdgeTerrain(grid, side & 3, index);
  if (terrain == WATER) return palette.water;
  if (terrain >= FIRST_HALF_WATER && terrain <= LAST_HALF_WATER) {
    const std::uint8_t wet = WetCorners(terrain);
    const int a = SIDE_CORNERS[side & 3][0], b = SIDE_CORNERS[side & 3][1];
    return (wet & (1 << a)) && (wet & (1 << b)) ? palette.water : palette.grass;
  }
  return LandColour(terrain, palette);
}

std::array<float, 4> CornerHeights(std::uint8_t terrain) {
  std::array<float, 4> heights{};
  if (terrain > LAST_TERRAIN) return heights;
  for (int corner = 0; corner < 4; ++corner)
    if (RAISED[terrain] & (1 << corner)) heights[corner] = HILL_HEIGHT;
  return heights;
}

float GroundHeight(const TrackGrid& grid, int x, int y, float fx, float fz) {
  if (!InGrid(x, y)) return 0;
  const std::array<float, 4> h = CornerHeights(grid.At(x, y).terrain);
  const float north = h[NW] + (h[NE] - h[NW]) * fx, south = h[SW] + (h[SE] - h[SW]) * fx;
  return north + (south - north) * fz;
}

ModelMesh BuildTerrainMesh(const TrackGrid& grid, const ModelPalette& palette) {
  ModelMesh mesh;
  for (int y = 1; y <= GRID_SIZE; ++y) {
    for (int x = 1; x <= GRID_SIZE; ++x) {
      const std::uint8_t terrain = grid.At(x, y).terrain;
      const std::array<float, 4> h = CornerHeights(terrain);
      const float x0 = static_cast<float>(x - 1), z0 = static_cast<float>(y - 1);
      const Vec3 c[4] = {{x0, h[NW], z0}, {x0 + 1, h[NE], z0}, {x0, h[SW], z0 + 1}, {x0 + 1, h[SE], z0 + 1}};
      const Colour land = LandColour(terrain, palette);
      const Vec3 down{0, -WATER_DEPTH, 0};
      if (terrain == WATER) {
        mesh.Quad(c[NW] + down, c[NE] + down, c[SE] + down, c[SW] + down, palette.water, false, UP);
        // Banks where the neighbour is not open water; beyond the grid's
        // edge the water goes on.
        for (int side = 0; side < 4; ++side) {
          const int nx = x + NEIGHBOURS[side][0], ny = y + NEIGHBOURS[side][1];
          if (!InGrid(nx, ny) || grid.At(nx, ny).terrain == WATER) continue;
          const Vec3 a = c[SIDE_CORNERS[side][0]], b = c[SIDE_CORNERS[side][1]];
          mesh.Quad(a, b, b + down, a + down, ModelColour::SAND);
        }
        continue;
      }
      if (terrain >= FIRST_HALF_WATER && terrain <= LAST_HALF_WATER) {
        // The water half lies on the side of the diagonal its code names.
        int wet[3], dry[3], shore[2];
        switch (terrain) {
          case 2: wet[0] = NW, wet[1] = SE, wet[2] = SW, dry[0] = NW, dry[1] = NE, dry[2] = SE, shore[0] = NW, shore[1] = SE; break;
          case 3: wet[0] = NE, wet[1] = SE, wet[2] = SW, dry[0] = NW, dry[1] = NE, dry[2] = SW, shore[0] = NE, shore[1] = SW; break;
          case 4: wet[0] = NW, wet[1] = NE, wet[2] = SE, dry[0] = NW, dry[1] = SE, dry[2] = SW, shore[0] = NW, shore[1] = SE; break;
          default: wet[0] = NW, wet[1] = NE, wet[2] = SW, dry[0] = NE, dry[1] = SE, dry[2] = SW, shore[0] = NE, shore[1] = SW; break;
        }
        mesh.Triangle(c[wet[0]] + down, c[wet[1]] + down, c[wet[2]] + down, palette.water, false, UP);
        mesh.Triangle(c[dry[0]], c[dry[1]], c[dry[2]], land, false, UP);
        mesh.Quad(c[shore[0]], c[shore[1]], c[shore[1]] + down, c[shore[0]] + down, ModelColour::SAND);
        continue;
      }
      // A skirt under a raised edge of the grid.
      for (int side = 0; side < 4; ++side) {
        const int nx = x + NEIGHBOURS[side][0], ny = y + NEIGHBOURS[side][1];
        const Vec3 a = c[SIDE_CORNERS[side][0]], b = c[SIDE_CORNERS[side][1]];
        if (InGrid(nx, ny) || (a.y <= 0 && b.y <= 0)) continue;
        mesh.Quad(a, Vec3{a.x, 0, a.z}, Vec3{b.x, 0, b.z}, b, land);
      }
      if (SplitsNorthWestToSouthEast(terrain)) {
        mesh.Triangle(c[NW], c[NE], c[SE], land, false, UP);
        mesh.Triangle(c[NW], c[SE], c[SW], land, false, UP);
      } else {
        mesh.Triangle(c[NW], c[NE], c[SW], land, false, UP);
        mesh.Triangle(c[NE], c[SE], c[SW], land, false, UP);
      }
    }
  }
  return mesh;
}
