// Enter on a selection: a closed circuit of the current road kind along the
// selection's border (four corners and the straights between them), a straight
// line for a one-column or one-row selection, or, with a scenery object
// current, the whole selection filled with it.  Pieces go down with
// PlaceElement, so the conflict setting's placement rules apply.
#pragma once
#include <cstdint>

#include "edit/placing.h"
#include "model/selection.h"

enum class CircuitResult {
  Nothing,  // no road kind or scenery object to build with: the grid is unchanged
  Built,    // a circuit or a line was placed
  Filled,   // the selection was filled with a scenery object
};

// Normalizes the (existing) selection first; the selection stays.  The caller
// records the undo snapshot unless the result is Nothing.
CircuitResult BuildClosedCircuit(TrackGrid& grid, const PlacingRules& rules, Selection& selection,
                                 std::uint8_t current_element);
