/*
 * Shows the clipboard in the real grid cells and takes it back from a saved region string. A move
 * first restores the old cells, then saves the new rectangle and writes the clipboard over it.
 * Fixing discards the saved cells, cancelling writes them back, and both leave paste mode and
 * clear the selection.
 */
#include "model/paste_preview.h"

namespace {

// For an even size the extra cell falls before the centre: centre 10, size 4 gives 8 to 11. At
// centre 30 the start 28 would end at 31, so it moves to 27. A size above GRID_SIZE would give a
// start below 1, so it must be ruled out beforehand.
int PreviewStart(int centre, int size) {
  int start = centre - size / 2;
  if (start < 1) start = 1;
  if (start + size - 1 > GRID_SIZE) start = GRID_SIZE + 1 - size;
  return start;
}

}  // namespace

CellRect PreviewRect(const Bytes& clipboard, int cx, int cy) {
  const int w = RegionWidth(clipboard), h = RegionHeight(clipboard);
  const int x1 = PreviewStart(cx, w), y1 = PreviewStart(cy, h);
  return CellRect{x1, y1, x1 + w - 1, y1 + h - 1};
}

void MovePastePreview(TrackGrid& grid, PastePreview& preview, Selection& selection, const Bytes& clipboard,
                      int cx, int cy, RegionLayers layers) {
  // The saved cells go back to the corner they were taken from, not to one
  // computed from the clipboard's present size: a flip or rotation in paste
  // mode changes that size between taking and restoring.
  if (!preview.preview_under.empty()) {
    ApplyRegion(grid, preview.x, preview.y, preview.preview_under, true, layers);
    preview.preview_under.clear();
  }
  if (!InGrid(cx, cy) || !RegionSizeValid(clipboard)) {
    selection = Selection{};
    return;
  }
  const CellRect rect = PreviewRect(clipboard, cx, cy);
  selection = Selection{static_cast<std::uint8_t>(rect.x1), static_cast<std::uint8_t>(rect.y1),
                        static_cast<std::uint8_t>(rect.x2), static_cast<std::uint8_t>(rect.y2)};
  preview.x = rect.x1;
  preview.y = rect.y1;
  // Must run after the old preview is removed and before the new one is written; otherwise, where
  // the two overlap, clipboard cells would be saved as the track's own.
  SerializeRegionInto(grid, rect.x1, rect.y1, rect.x2, rect.y2, preview.preview_under);
  ApplyRegion(grid, rect.x1, rect.y1, clipboard, false, layers);
}

void FixPaste(Clipboard& clipboard, PastePreview& preview, Selection& selection) {
  // If kept, these cells would be written over the finished paste by the next MovePastePreview.
  preview.preview_under.clear();
  clipboard.paste_mode = false;
  selection = Selection{};
}

void CancelPaste(TrackGrid& grid, Clipboard& clipboard, PastePreview& preview, Selection& selection,
                 RegionLayers layers) {
  if (!preview.preview_under.empty()) ApplyRegion(grid, preview.x, preview.y, preview.preview_under, false, layers);
  preview.preview_under.clear();
  clipboard.paste_mode = false;
  selection = Selection{};
}
