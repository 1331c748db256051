// The whole track in world space, ready to draw: the ground and every
// element's model placed on its cell and bent to the terrain under it, lit
// once by the sun.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "model/tile_catalog.h"
#include "model/track_grid.h"
#include "render3d/piece_models.h"

struct SceneTriangle {
  Vec3 corners[3];
  Colour colour = 0;       // lit
  std::int16_t cell = -1;  // (y - 1) * 30 + (x - 1) of the element it belongs to; -1 for the ground
  // A face of a closed solid, its corners anticlockwise seen from outside:
  // left out when turned away from the eye.
  bool solid = false;
};

struct TrackScene {
  std::vector<SceneTriangle> triangles;
  std::uint8_t background = 0;
  // The lit ground beyond each side of the grid (north, east, south, west),
  // cell by cell along it: the terrain of the edge, continued.
  std::array<std::array<Colour, GRID_SIZE>, 4> ground_beyond{};
  // The box around every element's model; the whole grid, at ground level,
  // when the track has none.
  Vec3 pieces_low{0, 0, 0}, pieces_high{GRID_SIZE, 0, GRID_SIZE};
};

// A point of a piece's own space, for the piece whose anchor is (x, y) with
// the given footprint, in world space on the ground of its cells.
Vec3 PlaceOnTrack(const TrackGrid& grid, int x, int y, int width, int height, Vec3 local);

TrackScene BuildTrackScene(const TrackGrid& grid, const TileCatalog& catalog, const PieceModels& models,
                           const ModelPalette& palette);

// The lit colour of a surface of `base` colour facing `normal`: lit alike
// from either side, or (one-sided) darker than the ambient light when it
// faces away from the sun.
Colour Lit(Colour base, Vec3 normal, bool one_sided);
