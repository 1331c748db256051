// Mirroring a rectangle of cells east-west or north-south and turning it a
// quarter turn either way.  Each transform takes a region string and returns a
// new one: every cell moves to its new place, element and terrain codes become
// their catalog counterparts, and each multi-cell element's code goes back to
// the north-west cell of its footprint.  A mirror does that by exchanging each
// filler with the anchor beside it, so mirroring twice gives every cell back.
// A turn never overwrites an element: fillers are written only where a filler
// or nothing was, and a piece that overlaps other elements keeps its code where
// its cell moved to.
#pragma once
#include "model/region.h"
#include "model/selection.h"
#include "model/tile_catalog.h"

Bytes FlipRegionHorizontal(const Bytes& region, const TileCatalog& catalog);
Bytes FlipRegionVertical(const Bytes& region, const TileCatalog& catalog);
Bytes RotateRegionClockwise(const Bytes& region, const TileCatalog& catalog);
Bytes RotateRegionCounterClockwise(const Bytes& region, const TileCatalog& catalog);

enum class RegionTransform { FlipHorizontal, FlipVertical, RotateClockwise, RotateCounterClockwise };

Bytes TransformRegion(RegionTransform transform, const Bytes& region, const TileCatalog& catalog);
bool IsRotation(RegionTransform transform);

// A rotation in place needs a square selection.  The "Cannot rotate!" dialog
// offers to make the normalized selection square by widening it to its height
// or heightening it to its width, each only where the result stays on the grid.
struct SquareAdjustments {
  bool adjust_width = false;
  bool adjust_height = false;
};
SquareAdjustments SquareAdjustmentsFor(const Selection& normalized);
void AdjustSelectionWidth(Selection& normalized);   // x2 := x1 + (y2 - y1)
void AdjustSelectionHeight(Selection& normalized);  // y2 := y1 + (x2 - x1)
