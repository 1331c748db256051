// What each editor command does, whichever way it was given: a key, a menu
// button or an option icon all run the same function (see command_table.h),
// but for the transforms, whose buttons have functions of their own.
// `key` is the key that ran it; a button passes the first key of its row, or
// nothing when the row has none.
#pragma once
#include <string>

#include "edit/transforms.h"

struct Program;

// Keys only.
void SelectPalettePage(Program& p, const std::string& key);
// Clicks on the panel's controls, at the pointer cell of the dispatch.
void ChoosePaletteTab(Program& p, const std::string& key);
void ChooseClickedPaletteSlot(Program& p, const std::string& key);
void SelectBackground(Program& p, const std::string& key);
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

// The keys f F r R and the menu's four buttons: in paste mode the clipboard
// turns; with a selection the rectangle turns in place, rotations only when it
// is square.  A key leaves a selection alone while it is being drawn, and with
// none it turns the palette choice; a button takes the selection however it
// was made, and with none it turns the whole grid.
enum class TransformOrigin { Key, MenuButton };
void TransformCommand(Program& p, RegionTransform transform, TransformOrigin origin);
template <RegionTransform transform, TransformOrigin origin>
void Transform(Program& p, const std::string&) {
  TransformCommand(p, transform, origin);
}

// Keys and menu buttons.
void ArmSelection(Program& p, const std::string& key);
void CopyCommand(Program& p, const std::string& key);
void CutCommand(Program& p, const std::string& key);
void PasteCommand(Program& p, const std::string& key);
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
