// The Track Information dialog: title, author, comment and championship
// information of the track being edited, with its date, creating program and
// editing time shown beside them.
#pragma once

struct Program;

// Modal.  A track kept in the Raw format is switched to OneFile first, so
// that what the user types here is saved.  Returns with the screen redrawn.
void TrackInformationDialog(Program& p);
