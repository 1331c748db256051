// The habits of modal dialogs: one click or key never acts twice, because a
// dialog waits for the mouse buttons to be released and empties the key buffer
// before handing control back.
#pragma once

// Returns once no mouse button is held.
void WaitForMouseRelease();
// Reads keys until none is waiting.
void DrainKeys();
// Ends a dialog: its buttons are forgotten, and control goes back once no
// mouse button is held and no key is waiting.
void CloseDialog();
// Waits until a button of the button table is clicked or a key is pressed;
// the clicked button's id, or 0 for a key.
int WaitForButtonOrKey();
