// The Track Analysis command of the menu: path statistics, estimated winning
// times, the prognosis and the list of paths, on pages over the grid.
#pragma once

struct Program;

// Traces the current track into program.trace and shows the pages until the
// user leaves them; the editor screen is redrawn.  Never changes the track.
void ShowTrackAnalysis(Program& p);
