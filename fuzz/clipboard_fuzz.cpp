// "clip.tmp", as another copy of the editor may leave it: the region it gives
// is pasted through the preview like the user's own.
#include "fuzz_input.h"
#include "model/paste_preview.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Bytes region = ClipboardFileRegion(InputBytes(data, size));
  FUZZ_REQUIRE(region.empty() || RegionSizeValid(region));
  if (region.empty()) return 0;
  TrackGrid grid;
  const TrackGrid before = grid;
  PastePreview preview;
  Selection selection;
  Clipboard clipboard{region, true, 0};
  const RegionLayers layers{true, true, true};
  MovePastePreview(grid, preview, selection, region, 1, 1, layers);
  MovePastePreview(grid, preview, selection, region, 30, 30, layers);
  MovePastePreview(grid, preview, selection, region, 15, 15, layers);
  CancelPaste(grid, clipboard, preview, selection, layers);
  FUZZ_REQUIRE(grid == before);
  return 0;
}
