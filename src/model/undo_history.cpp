/*
 * Moves three indices round a ring: recording stores the grid one slot past the current one, and
 * undo and redo step that index and write its slot back.
 */
#include "model/undo_history.h"

#include "model/region.h"

namespace {

int Next(int slot) { return (slot + 1) % UNDO_SLOTS; }
int Previous(int slot) { return (slot + UNDO_SLOTS - 1) % UNDO_SLOTS; }

void RestoreSlot(UndoHistory& history, TrackGrid& grid) {
  Bytes& slot = history.slots[history.current];
  // A slot never written stands for the empty grid the editor starts with.
  if (slot.empty()) {
    // Two size bytes and 900 records, each just a flags byte of 0.
    slot.assign(2 + GRID_SIZE * GRID_SIZE, 0);
    slot[0] = slot[1] = GRID_SIZE;
  }
  ApplyRegion(grid, 1, 1, slot, true, RegionLayers{});
}

}  // namespace

void RecordSnapshot(UndoHistory& history, const TrackGrid& grid) {
  history.current = Next(history.current);
  history.newest = history.current;
  SerializeRegionInto(grid, 1, 1, GRID_SIZE, GRID_SIZE, history.slots[history.newest]);
  // When the newest state reaches the boundary slot, the boundary moves on, so at most 29 states
  // stay reachable.
  if (history.newest == history.oldest) history.oldest = Next(history.oldest);
}

bool Undo(UndoHistory& history, TrackGrid& grid) {
  if (Next(history.oldest) == history.current) return false;
  history.current = Previous(history.current);
  RestoreSlot(history, grid);
  return true;
}

bool Redo(UndoHistory& history, TrackGrid& grid) {
  if (history.current == history.newest) return false;
  history.current = Next(history.current);
  RestoreSlot(history, grid);
  return true;
}
