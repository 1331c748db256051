// A low-polygon model for every element code, generated from the tile
// catalog (footprint, openings and their edge kinds, exits) and the piece's
// kind: roads as ribbons with kerbs, decks on pillars, ramps, loops, pipes,
// tunnels, banking, highways and the scenery objects.
#pragma once
#include <array>
#include <vector>

#include "model/tile_catalog.h"
#include "render3d/model_mesh.h"
#include "render3d/model_palette.h"
#include "render3d/piece_shapes.h"
#include "render3d/road_paths.h"

struct PieceModel {
  ModelMesh mesh;               // in the piece's own space (see road_paths.h)
  std::vector<RoadPath> paths;  // one for each pair of openings a car can drive between
};

using PieceModels = std::array<PieceModel, ELEMENT_CODES>;

PieceModel BuildPieceModel(int code, const TileInfo& tile, const PieceShape& shape, const ModelPalette& palette);
PieceModels BuildPieceModels(const TileCatalog& catalog, const PieceShapes& shapes, const ModelPalette& palette);

// The road from the opening on side `entry` to the one on side `exit`, in
// driving order; nullopt-like empty samples when the piece joins no such pair.
RoadPath DrivenPath(const PieceModel& model, int entry, int exit);

// Height of the road's centre at an opening with this side_type above the
// ground the piece stands on.
float OpeningHeight(int side_type);
