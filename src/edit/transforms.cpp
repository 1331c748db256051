#include "edit/transforms.h"

#include <utility>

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

void RepairFlipHorizontal(RegionCells& out) {
  for (int j = 1; j <= out.height; ++j) {
    for (int i = 1; i <= out.width - 1; ++i) {
      const std::uint8_t e = out.At(i, j).track;
      if (e != FILLER_SIDE && e != FILLER_CORNER) continue;
      std::swap(out.At(i, j).track, out.At(i + 1, j).track);
      ++i;
    }
  }
}

void RepairFlipVertical(RegionCells& out) {
  for (int i = 1; i <= out.width; ++i) {
    for (int j = 1; j <= out.height - 1; ++j) {
      const std::uint8_t e = out.At(i, j).track;
      if (e != FILLER_BOTTOM && e != FILLER_CORNER) continue;
      std::swap(out.At(i, j).track, out.At(i, j + 1).track);
      ++j;
    }
  }
}

// After a clockwise turn an element's old anchor lies in the north-east cell of
// its new footprint, so the anchor moves one column west.
void RepairRotateClockwise(RegionCells& out, const TileCatalog& catalog) {
  for (int j = 1; j <= out.height; ++j) {
    for (int i = 1; i <= out.width; ++i) {
      const std::uint8_t e = out.At(i, j).track;
      const TileInfo& tile = catalog.tiles[e];
      if (tile.width == 2 && tile.height == 2) {
        if (i > 1) {
          out.At(i - 1, j).track = e;
          if (j < out.height) out.At(i - 1, j + 1).track = FILLER_BOTTOM;
        }
        if (j < out.height) out.At(i, j + 1).track = FILLER_CORNER;
        out.At(i, j).track = FILLER_SIDE;
      } else if (tile.width == 2) {
        if (i > 1) out.At(i - 1, j).track = e;
        out.At(i, j).track = FILLER_SIDE;
      } else if (tile.height == 2 && j < out.height) {
        out.At(i, j + 1).track = FILLER_BOTTOM;
      }
    }
  }
}

// After a counter-clockwise turn the old anchor lies in the south-west cell, so
// the anchor moves one row north.
void RepairRotateCounterClockwise(RegionCells& out, const TileCatalog& catalog) {
  for (int j = 1; j <= out.height; ++j) {
    for (int i = 1; i <= out.width; ++i) {
      const std::uint8_t e = out.At(i, j).track;
      const TileInfo& tile = catalog.tiles[e];
      if (tile.width == 2 && tile.height == 2) {
        if (j > 1) {
          out.At(i, j - 1).track = e;
          if (i < out.width) out.At(i + 1, j - 1).track = FILLER_SIDE;
        }
        if (i < out.width) out.At(i + 1, j).track = FILLER_CORNER;
        out.At(i, j).track = FILLER_BOTTOM;
      } else if (tile.width == 2) {
        if (i < out.width) out.At(i + 1, j).track = FILLER_SIDE;
      } else if (tile.height == 2) {
        if (j > 1) out.At(i, j - 1).track = e;
        out.At(i, j).track = FILLER_BOTTOM;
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
      int oc = c, orow = r;
      switch (transform) {
        case RegionTransform::FlipHorizontal: oc = w + 1 - c; break;
        case RegionTransform::FlipVertical: orow = h + 1 - r; break;
        case RegionTransform::RotateClockwise: oc = h + 1 - r; orow = c; break;
        case RegionTransform::RotateCounterClockwise: oc = r; orow = w + 1 - c; break;
      }
      const TrackCell& source = in.At(c, r);
      TrackCell& target = out.At(oc, orow);
      target = source;
      target.track = MapElement(catalog, transform, source.track);
      target.terrain = MapTerrain(catalog, transform, source.terrain);
    }
  }
  switch (transform) {
    case RegionTransform::FlipHorizontal: RepairFlipHorizontal(out); break;
    case RegionTransform::FlipVertical: RepairFlipVertical(out); break;
    case RegionTransform::RotateClockwise: RepairRotateClockwise(out, catalog); break;
    case RegionTransform::RotateCounterClockwise: RepairRotateCounterClockwise(out, catalog); break;
  }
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
