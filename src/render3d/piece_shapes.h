// What each element code is, for the 3D models: its kind, surface, hand and
// orientation.  The connections (footprint, openings, exits) are the tile
// catalog's; these facts come from the element table the catalog is built
// from, installed beside it in the home directory as elements.tsv.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "model/tile_catalog.h"

enum class PieceKind : std::uint8_t {
  Unknown,  // no facts: the model follows the catalog's openings alone
  Blank,
  Ghost,
  Filler,
  StartFinish,
  Road,
  SharpCorner,
  LargeCorner,
  ElevatedRoad,
  ElevatedRamp,
  BankedTransition,
  BankedRoad,
  BankedCorner,
  BridgeRamp,
  Chicane,
  Looping,
  Tunnel,
  Pipe,
  PipeTransition,
  Crossroad,
  SharpSplit,
  PipeObstacle,
  Corkscrew,
  LargeSplit,
  SolidRamp,
  SolidRoad,
  SpanOverRoad,
  ElevatedSpan,
  ElevatedCorner,
  Highway,
  HighwayTransition,
  Slalom,
  CorkUpDown,
  Palm,
  Cactus,
  Pine,
  TennisCourt,
  GasStation,
  Barn,
  OfficeBuilding,
  Windmill,
  Ship,
  Diner,
};

enum class Surface : std::uint8_t { None, Paved, Dirt, Icy };

struct PieceShape {
  PieceKind kind = PieceKind::Unknown;
  Surface surface = Surface::None;
  char hand = '-';  // 'L', 'R' or '-'
  int dir = -1;     // a Side, or -1
};

using PieceShapes = std::array<PieceShape, ELEMENT_CODES>;

// The kind named in the element table ("largeCorner", "joe's", ...).
PieceKind PieceKindNamed(const std::string& name);
// Parses the element table's text; rows it cannot read stay Unknown.
PieceShapes ParsePieceShapes(const std::string& text);
// "elements.tsv" of the home directory (DataFilePath); a missing file leaves every code Unknown.
PieceShapes LoadPieceShapes(const std::string& home_directory);
