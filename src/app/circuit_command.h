// Enter on a selection: the closed-circuit builder on the program's grid with
// the current element, then one undo snapshot and the grid redrawn.
#pragma once

struct Program;

void BuildClosedCircuitCommand(Program& p);
