// The help viewer: the option keys, the tile shortcuts and the user manual
// (manual.txt of the home directory), three pages over the grid.
#pragma once

// Modal; opens on the manual and returns once a page was closed, with the
// grid redrawn.  The manual is read anew on every call.
void ShowHelp();
