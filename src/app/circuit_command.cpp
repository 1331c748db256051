/*
 * Nothing leaves the undo history and screen alone; any other result is recorded, but only Built
 * redraws the grid.
 */
#include "app/circuit_command.h"

#include "app/grid_actions.h"
#include "edit/closed_circuit.h"
#include "program/program.h"
#include "program/screen_updates.h"

void BuildClosedCircuitCommand(Program& p) {
  const CircuitResult result = BuildClosedCircuit(p.grid, Rules(p), p.selection, p.editor.current_element);
  if (result == CircuitResult::Nothing) return;
  RecordSnapshot(p.undo, p.grid);
  if (result == CircuitResult::Built) RedrawGrid(p);
}
