#include "app/circuit_command.h"

#include "program/program.h"
#include "program/screen_updates.h"
#include "edit/closed_circuit.h"

void BuildClosedCircuitCommand() {
  const PlacingRules rules{program.catalog, program.editor.allow_conflicts, RedrawCell};
  const CircuitResult result =
      BuildClosedCircuit(program.grid, rules, program.selection, program.editor.current_element);
  if (result == CircuitResult::Nothing) return;
  RecordSnapshot(program.undo, program.grid);
  if (result == CircuitResult::Built) RedrawGrid();
}
