// The one check Stunts itself runs over a track when a race starts.  When it
// fails the game says nothing and goes back to the track menu; a track that
// passes is raced.  This is the authority for "will the game race this track".
#pragma once
#include <string>

#include "model/track_grid.h"

enum class GameFault {
  NONE,  // the game accepts the track
  TERRAIN_MISMATCH,
  NO_START,
  TOO_MANY_STARTS,
  INTERNAL_ERROR,
  PIECE_MISMATCH,
  WRONG_WAY,
  TOO_MANY_BRANCHES,
  JUMP_TOO_LONG,
  TOO_MANY_PIECES,
  NO_RUN_UP,
  NO_PATH,
};

struct GameVerdict {
  GameFault fault = GameFault::NONE;
  int x = 0, y = 0;  // the fault's cell, 1..30; 0 when accepted or without a start

  bool Accepts() const { return fault == GameFault::NONE; }
  bool HasCell() const { return fault != GameFault::NONE && fault != GameFault::NO_START; }
  bool operator==(const GameVerdict&) const = default;
};

// Reads element and terrain codes of cells 1..30 only; colours, the background
// and the grid's unused border are never looked at.
GameVerdict RunGameCheck(const TrackGrid& grid);

// "terrain mismatch", "no start", ... "no path"; "" for NONE.
const char* GameFaultWords(GameFault fault);

// The fault with its cell, "no run-up at (14, 23)" ("no start" has none); "" when accepted.
std::string GameFaultText(const GameVerdict& verdict);
