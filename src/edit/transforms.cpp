#include "edit/transforms.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

std::uint8_t MapElement(const TileCatalog& catalog, RegionTransform transform, std::uint8_t code) {
  if (code == 0) return 0;
  const TileInfo& tile = catalog.tiles[code];
  switch (transform) {
    case RegionTransform::FlipHorizontal: return tile.flip_horizontal;
    case RegionTransform::FlipVertical: return tile.flip_vertical;
    case RegionTransform::RotateClockwise: return tile.rotate_clockwise;
    case RegionTransform::RotateCounterClockwise: return tile.rotate_counter_clockwise;
  }
  return code;
}

std::uint8_t MapTerrain(const TileCatalog& catalog, RegionTransform transform, std::uint8_t code) {
  // Codes without a catalog record are kept as they are.
  if (code == 0 || code >= TERRAIN_CODES) return code;
  const TerrainInfo& terrain = catalog.terrains[code];
  switch (transform) {
    case RegionTransform::FlipHorizontal: return terrain.flip_horizontal;
    case RegionTransform::FlipVertical: return terrain.flip_vertical;
    case RegionTransform::RotateClockwise: return terrain.rotate_clockwise;
    case RegionTransform::RotateCounterClockwise: return terrain.rotate_counter_clockwise;
  }
  return code;
}

struct Place {
  int column = 0;
  int row = 0;
  bool operator==(const Place&) const = default;
};

// Where cell (c, r) of a w x h input goes; defined beyond the rectangle too, so
// that the footprint of an element cut by the edge has an image.
Place ImageOf(RegionTransform transform, int w, int h, int c, int r) {
  switch (transform) {
    case RegionTransform::FlipHorizontal: return {w + 1 - c, r};
    case RegionTransform::FlipVertical: return {c, h + 1 - r};
    case RegionTransform::RotateClockwise: return {h + 1 - r, c};
    case RegionTransform::RotateCounterClockwise: return {r, w + 1 - c};
  }
  return {c, r};
}

bool Inside(const RegionCells& cells, Place p) {
  return p.column >= 1 && p.column <= cells.width && p.row >= 1 && p.row <= cells.height;
}

bool IsFillerOrEmpty(std::uint8_t code) { return code == 0 || code >= FILLER_CORNER; }

// The filler that belongs in the cell `dx` columns east and `dy` rows south of an anchor.
std::uint8_t FillerFor(int dx, int dy) {
  if (dx == 1 && dy == 1) return FILLER_CORNER;
  return dx == 1 ? FILLER_SIDE : FILLER_BOTTOM;
}

struct Anchor {
  Place at;
  int width = 1;
  int height = 1;
};

// Whether a multi-cell element at (c, r) of the input may move its code to the
// north-west cell of its new footprint: the cell arriving there must be the
// element's own filler, and every other cell of its footprint must hold its
// filler or nothing.  Players overlap pieces on purpose (an ordinary element in
// a filler cell); such an element keeps its code where it arrives, in every
// orientation, so no element is ever overwritten and four quarter turns give
// every cell back.
bool MayMoveToNorthWest(const RegionCells& in, int c, int r, const TileInfo& tile, Place source) {
  for (int dy = 0; dy < tile.height; ++dy) {
    for (int dx = 0; dx < tile.width; ++dx) {
      if (dx == 0 && dy == 0) continue;
      const Place slot{c + dx, r + dy};
      const bool arriving = slot == source;
      if (!Inside(in, slot)) {
        if (arriving) return false;
        continue;
      }
      const std::uint8_t code = in.At(slot.column, slot.row).track;
      if (code != FillerFor(dx, dy) && (arriving || code != 0)) return false;
    }
  }
  return true;
}

// A mirrored two-cell-wide element arrives as filler, anchor in its row (a
// two-tall one in its column): scanning from the west (the north), each filler
// met that points back along the scan changes places with the cell after it,
// and the scan goes on behind the pair.  Only element codes move, and only
// within their row or column, so mirroring twice gives every cell back.
void ExchangeMirroredFillers(RegionTransform transform, RegionCells& out) {
  const bool horizontal = transform == RegionTransform::FlipHorizontal;
  const std::uint8_t pointing_back = horizontal ? FILLER_SIDE : FILLER_BOTTOM;
  const int lines = horizontal ? out.height : out.width;
  const int length = horizontal ? out.width : out.height;
  for (int line = 1; line <= lines; ++line) {
    for (int i = 1; i < length; ++i) {
      std::uint8_t& here = horizontal ? out.At(i, line).track : out.At(line, i).track;
      std::uint8_t& next = horizontal ? out.At(i + 1, line).track : out.At(line, i + 1).track;
      if (here != pointing_back && here != FILLER_CORNER) continue;
      std::swap(here, next);
      ++i;
    }
  }
}

// A turned multi-cell element has its code in the image of its old anchor,
// which is not the north-west cell of its new footprint; where it may, it
// swaps with the filler there.  Elements that end in their north-west cell
// then get their fillers wherever a filler or nothing is.
void RepairTurnedElements(RegionTransform transform, const RegionCells& in, RegionCells& out,
                             const TileCatalog& catalog) {
  std::vector<Anchor> anchors;
  for (int r = 1; r <= in.height; ++r) {
    for (int c = 1; c <= in.width; ++c) {
      const std::uint8_t code = in.At(c, r).track;
      if (IsFillerOrEmpty(code)) continue;
      const TileInfo& tile = catalog.tiles[code];
      if (tile.width == 1 && tile.height == 1) continue;
      const Place landed = ImageOf(transform, in.width, in.height, c, r);
      const Place far = ImageOf(transform, in.width, in.height, c + tile.width - 1, r + tile.height - 1);
      const Place north_west{std::min(landed.column, far.column), std::min(landed.row, far.row)};
      Place at = landed;
      if (!(north_west == landed)) {
        // A catalog record with no cells in a direction (a garbled file) has
        // no cell that lands there: the element then stays where it landed.
        std::optional<Place> source;
        for (int dy = 0; dy < tile.height; ++dy) {
          for (int dx = 0; dx < tile.width; ++dx) {
            if (ImageOf(transform, in.width, in.height, c + dx, r + dy) == north_west) source = Place{c + dx, r + dy};
          }
        }
        if (!source || !MayMoveToNorthWest(in, c, r, tile, *source)) continue;
        std::swap(out.At(landed.column, landed.row).track, out.At(north_west.column, north_west.row).track);
        at = north_west;
      }
      const TileInfo& moved = catalog.tiles[out.At(at.column, at.row).track];
      anchors.push_back({at, moved.width, moved.height});
    }
  }
  for (const Anchor& anchor : anchors) {
    for (int dy = 0; dy < anchor.height; ++dy) {
      for (int dx = 0; dx < anchor.width; ++dx) {
        const Place p{anchor.at.column + dx, anchor.at.row + dy};
        if ((dx == 0 && dy == 0) || !Inside(out, p)) continue;
        std::uint8_t& code = out.At(p.column, p.row).track;
        if (IsFillerOrEmpty(code)) code = FillerFor(dx, dy);
      }
    }
  }
}

}  // namespace

bool IsRotation(RegionTransform transform) {
  return transform == RegionTransform::RotateClockwise || transform == RegionTransform::RotateCounterClockwise;
}

Bytes TransformRegion(RegionTransform transform, const Bytes& region, const TileCatalog& catalog) {
  // Only a rectangle the grid can hold is turned; anything else is no region
  // the editor made, and is handed back untouched.
  if (!RegionSizeValid(region)) return region;
  const RegionCells in = DecodeRegion(region);
  const int w = in.width, h = in.height;
  RegionCells out = IsRotation(transform) ? MakeRegionCells(h, w) : MakeRegionCells(w, h);
  for (int r = 1; r <= h; ++r) {
    for (int c = 1; c <= w; ++c) {
      const Place to = ImageOf(transform, w, h, c, r);
      const TrackCell& source = in.At(c, r);
      TrackCell& target = out.At(to.column, to.row);
      target = source;
      target.track = MapElement(catalog, transform, source.track);
      target.terrain = MapTerrain(catalog, transform, source.terrain);
    }
  }
  if (IsRotation(transform))
    RepairTurnedElements(transform, in, out, catalog);
  else
    ExchangeMirroredFillers(transform, out);
  return EncodeRegion(out);
}

Bytes FlipRegionHorizontal(const Bytes& region, const TileCatalog& catalog) {
  return TransformRegion(RegionTransform::FlipHorizontal, region, catalog);
}
Bytes FlipRegionVertical(const Bytes& region, const TileCatalog& catalog) {
  return TransformRegion(RegionTransform::FlipVertical, region, catalog);
}
Bytes RotateRegionClockwise(const Bytes& region, const TileCatalog& catalog) {
  return TransformRegion(RegionTransform::RotateClockwise, region, catalog);
}
Bytes RotateRegionCounterClockwise(const Bytes& region, const TileCatalog& catalog) {
  return TransformRegion(RegionTransform::RotateCounterClockwise, region, catalog);
}

SquareAdjustments SquareAdjustmentsFor(const Selection& s) {
  return SquareAdjustments{s.x1 + (s.y2 - s.y1) <= GRID_SIZE, s.y1 + (s.x2 - s.x1) <= GRID_SIZE};
}

void AdjustSelectionWidth(Selection& s) { s.x2 = static_cast<std::uint8_t>(s.x1 + (s.y2 - s.y1)); }
void AdjustSelectionHeight(Selection& s) { s.y2 = static_cast<std::uint8_t>(s.y1 + (s.x2 - s.x1)); }
