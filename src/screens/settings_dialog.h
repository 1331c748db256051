// The Settings dialog: the track directory and the game's directory for the
// file browser, the default author, the racer calibration timed on the
// current track, and the start-up defaults, written back to "plyme.cfg".
#pragma once

struct Program;

// Modal.  Save rewrites the configuration file and takes the new values for
// the session, except the live display and conflict switches; Cancel changes
// nothing.  The caller redraws the editor screen afterwards.
void SettingsDialog(Program& p);
