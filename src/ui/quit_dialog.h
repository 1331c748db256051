// The question ConfirmQuit asks while the track has unsaved changes.
#pragma once

// Modal.  True for "Quit"; "Stay" or any key gives false, after the mouse
// buttons are up.  The caller redraws the editor screen when staying.
bool AskToQuit();
