// Offered when a rotation in place meets a selection that is not square: the
// user may square it by its height or its width, then rotate again.
#pragma once

#include "model/selection.h"

// Modal.  May normalize and square `selection`; never rotates.  The caller
// redraws the grid.
void CannotRotateDialog(Selection& selection);
