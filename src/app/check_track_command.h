// The check command (c): the first problem of the track in a message box, then
// where it is — the keyboard cursor on the cell, or a replay of the route.  A
// refusal of the game's own check comes before everything the path rules find.
#pragma once

struct Program;

// The message box of a problem code of the tracer or the terrain check.
void ShowCheckMessage(int code);
// Traces the current track, reports and shows; never changes the track.
void CheckTrackCommand(Program& p);
