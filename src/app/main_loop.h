// The one loop of the program: a key and the mouse each pass, the idle pause,
// the pointer cell, then the commands and the menu panel.  It never returns;
// the program ends through ConfirmQuit.
#pragma once
#include "program/dispatch_state.h"
#include "ui/idle_pause.h"

struct Program;

PointerCell ComputePointerCell(int x, int y, bool two_wide, bool two_high);

[[noreturn]] void MainLoop(Program& p);
