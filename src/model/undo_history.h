// Undo and redo over whole-grid snapshots kept in a ring of 30 slots.  A
// snapshot is the region string of (1, 1)-(30, 30): every cell's element,
// terrain and colour words; track-wide values (background, metadata) are not
// part of it.
#pragma once
#include <array>

#include "model/track_grid.h"
#include "platform/fs.h"

constexpr int UNDO_SLOTS = 30;

struct UndoHistory {
  std::array<Bytes, UNDO_SLOTS> slots{};  // empty = never written
  int current = 0;                        // slot matching the present grid
  int newest = 0;                         // redo stops here
  int oldest = UNDO_SLOTS - 1;            // slot just before the oldest reachable state
};

// Stores the present grid as the newest state, dropping what could be redone.
void RecordSnapshot(UndoHistory& history, const TrackGrid& grid);
// Step back or forward one state and write it over every cell.  True when the
// grid was restored (the caller redraws it); false when there was nothing to do.
bool Undo(UndoHistory& history, TrackGrid& grid);
bool Redo(UndoHistory& history, TrackGrid& grid);
