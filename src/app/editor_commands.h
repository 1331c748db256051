// What each editor command does, whichever way it was given: a key, a menu
// button or an option icon all run the same function (see command_table.h).
// `key` is the key that ran it; a button passes the first key of its row, or
// nothing when the row has none.
#pragma once
#include <string>

struct Program;

// Keys only.
void SelectPalettePage(Program& p, const std::string& key);
void RedrawTrack(Program& p, const std::string& key);
void SelectAll(Program& p, const std::string& key);
void LinkTilesCommand(Program& p, const std::string& key);
void CheckTrack(Program& p, const std::string& key);
void MoveCursor(Program& p, const std::string& key);
void SwitchFocus(Program& p, const std::string& key);
void PlaceOrBuildCircuit(Program& p, const std::string& key);
void DeleteAtCursorOrSelection(Program& p, const std::string& key);
void PickElementCommand(Program& p, const std::string& key);
void TypeElementCodeCommand(Program& p, const std::string& key);
void FindByNameOrSwitchTool(Program& p, const std::string& key);
void ChooseByLetterCommand(Program& p, const std::string& key);
void ChangeMaterial(Program& p, const std::string& key);
void ChooseFiller(Program& p, const std::string& key);
void ShowTrackHash(Program& p, const std::string& key);

// Keys and option icons.
void ToggleDebugView(Program& p, const std::string& key);
void ToggleAllowConflicts(Program& p, const std::string& key);
void ToggleShowConflicts(Program& p, const std::string& key);
void ToggleShowGrid(Program& p, const std::string& key);
void TakeTrackShot(Program& p, const std::string& key);
void TogglePasteTerrain(Program& p, const std::string& key);
void TogglePasteTrack(Program& p, const std::string& key);
void ToggleColouringMode(Program& p, const std::string& key);
void EmptyClipboard(Program& p, const std::string& key);

// Keys and menu buttons.
void ArmSelection(Program& p, const std::string& key);
void CopyCommand(Program& p, const std::string& key);
void CutCommand(Program& p, const std::string& key);
void PasteCommand(Program& p, const std::string& key);
void FlipHorizontally(Program& p, const std::string& key);
void FlipVertically(Program& p, const std::string& key);
void RotateClockwise(Program& p, const std::string& key);
void RotateCounterClockwise(Program& p, const std::string& key);
// The menu's transform buttons: with no selection they turn the whole grid.
void FlipHorizontallyButton(Program& p, const std::string& key);
void FlipVerticallyButton(Program& p, const std::string& key);
void RotateClockwiseButton(Program& p, const std::string& key);
void RotateCounterClockwiseButton(Program& p, const std::string& key);
void UndoCommand(Program& p, const std::string& key);
void RedoCommand(Program& p, const std::string& key);
void ExitPlyme(Program& p, const std::string& key);

// Menu buttons that open a dialog.
void OpenNewTrack(Program& p, const std::string& key);
void OpenSaveTrack(Program& p, const std::string& key);
void OpenLoadTrack(Program& p, const std::string& key);
void OpenTrackInformation(Program& p, const std::string& key);
void OpenHelp(Program& p, const std::string& key);
void OpenSceneryGenerator(Program& p, const std::string& key);
void OpenTrackAnalysis(Program& p, const std::string& key);
void ShowTournaments(Program& p, const std::string& key);
void OpenSettings(Program& p, const std::string& key);
