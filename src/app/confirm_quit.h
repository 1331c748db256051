// The one way out of the editor.
#pragma once

struct Program;

// Ends the program with exit code 0 unless the user, asked because the track
// has unsaved changes, chooses to stay.
void ConfirmQuit(Program& p);

// Releases the screen and ends the program.
[[noreturn]] void EndProgram(int exit_code);
