/*
 * Holds the editor's commands in one table, built on first use, in which a row ties a name to its
 * keys, its button, its help lines and the function to run. The small builders at the top fill in
 * the fields that a kind of row does not use. Look-ups by key, menu item, icon or panel control
 * all scan the same rows from the top and return a pointer into the table, or null. Hover labels
 * and help pages are drawn from the same rows, so a changed help line shows up in both.
 */
#include "app/command_table.h"

#include "app/editor_commands.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "screens/view3d_screen.h"

namespace {

// Gives the control character of an upper-case letter: 'C' - 'A' + 1 is 3. Ctrl('H'), Ctrl('I')
// and Ctrl('M') would equal backspace, tab and enter, which the table already binds to other
// commands.
std::string Ctrl(char letter) { return std::string(1, static_cast<char>(letter - 'A' + 1)); }
std::string Extended(std::uint8_t scan) { return ExtendedKey(scan); }

// The key text is padded on the left to eight characters, so that the keys line up on the right in
// the help. ShownKeyOf strips the padding again for hover labels.
HelpLine OptionKey(std::string key, std::string description) {
  return HelpLine{HELP_OPTION_KEYS, std::move(key), std::move(description)};
}
// Lines on this page are skipped by ShownKeyOf, so a key described only here does not appear in a
// hover label.
HelpLine TileShortcut(std::string key, std::string description) {
  return HelpLine{HELP_TILE_SHORTCUTS, std::move(key), std::move(description)};
}
HelpLine MenuKey(std::string key, std::string description) {
  return HelpLine{HELP_MENU_KEYS, std::move(key), std::move(description)};
}

// For a command without a menu item or icon. Both fields get NO_BUTTON, a value which the button
// look-ups refuse to search for.
EditorCommand KeyCommand(const char* name, std::vector<std::string> keys, CommandFunction run,
                         std::vector<HelpLine> help = {}) {
  return EditorCommand{name, std::move(keys), NO_BUTTON, NO_BUTTON, std::move(help), run};
}

// The item number is what CommandForMenuItem searches for, so it must agree with the menu's own
// numbering. The key list may be empty, as for Settings.
EditorCommand MenuCommand(const char* name, int item, std::vector<std::string> keys, CommandFunction run,
                          std::vector<HelpLine> help = {}) {
  return EditorCommand{name, std::move(keys), item, NO_BUTTON, std::move(help), run};
}

// A transform's menu button, which acts otherwise than its key when nothing is selected.
template <RegionTransform transform>
EditorCommand TransformCommandRow(const char* name, int item, std::string key, HelpLine help) {
  // The transform is a template argument because a row stores a function to call with only the
  // program and a key. Each row thus gets two functions of its own, the first for the key and the
  // second for the button.
  return EditorCommand{name,
                       {std::move(key)},
                       item,
                       NO_BUTTON,
                       {std::move(help)},
                       Transform<transform, TransformOrigin::Key>,
                       Transform<transform, TransformOrigin::MenuButton>};
}

// Like a menu row, but the number goes into the icon field and the menu field stays NO_BUTTON. The
// same number may therefore occur once as an item and once as an icon.
EditorCommand IconCommand(const char* name, int icon, std::vector<std::string> keys, CommandFunction run,
                          std::vector<HelpLine> help = {}) {
  return EditorCommand{name, std::move(keys), NO_BUTTON, icon, std::move(help), run};
}

// A click on a control of the panel's lower part; it has no key.
EditorCommand PanelCommand(const char* name, PanelControl control, CommandFunction run) {
  EditorCommand command{name, {}, NO_BUTTON, NO_BUTTON, {}, run};
  // Set after construction because the field is not among those listed in the initializer. With no
  // keys in the row, RunFromButton passes such a command an empty string.
  command.panel_control = control;
  return command;
}

// A shortcut letter: lower case steps forward through its elements, upper case back.
EditorCommand LetterCommand(char upper, const char* description) {
  // Both cases are bound to one function, and only the key string tells them apart. For 'A' the
  // keys are "a" and "A". The description serves as the command's name as well as its help text.
  const std::string lower(1, static_cast<char>(upper - 'A' + 'a'));
  return KeyCommand(description, {lower, std::string(1, upper)}, ChooseByLetterCommand,
                    {TileShortcut(std::string(7, ' ') + upper, description)});
}

std::vector<EditorCommand> BuildCommands() {
  std::vector<std::string> function_keys;
  // The loop relies on the codes from F1 to F10 being consecutive. The remaining four are listed
  // singly, and all fourteen keys lead to the same command.
  for (std::uint8_t scan = Scan::F1; scan <= Scan::F10; ++scan) function_keys.push_back(Extended(scan));
  for (std::uint8_t scan : {Scan::F11, Scan::F12, Scan::SHIFT_F1, Scan::SHIFT_F2})
    function_keys.push_back(Extended(scan));

  // Row order matters twice: help lines appear in this order, and a look-up takes the first match,
  // so a key or number entered again further down would never be reached. Menu items 0 to 19 and
  // icons 0 to 8 are each used once. Letters are bound by case: "f" flips horizontally and "F"
  // vertically, while a command that ignores case, such as Link Tiles, has to list both.
  std::vector<EditorCommand> rows = {
      KeyCommand("Palette Page", function_keys, SelectPalettePage,
                 {OptionKey("F1 - F12", "Select palette page (2xF1 for help)")}),
      PanelCommand("Palette Tab", PanelControl::PaletteTab, ChoosePaletteTab),
      PanelCommand("Palette Slot", PanelControl::PaletteSlot, ChooseClickedPaletteSlot),
      PanelCommand("Select Background", PanelControl::BackgroundButton, SelectBackground),
      IconCommand("Debug View", 3, {Ctrl('Q')}, ToggleDebugView, {OptionKey("  Ctrl-Q", "Toggle debug mode")}),
      IconCommand("Allow Conflicts", 2, {Ctrl('E')}, ToggleAllowConflicts,
                  {OptionKey("  Ctrl-E", "Allow/disallow conflict generation")}),
      IconCommand("Show Conflicts", 1, {Ctrl('D')}, ToggleShowConflicts,
                  {OptionKey("  Ctrl-D", "Toggle conflict-warning display")}),
      IconCommand("Show Grid", 4, {Ctrl('G')}, ToggleShowGrid, {OptionKey("  Ctrl-G", "Display/hide grid")}),
      KeyCommand("Redraw Track", {Ctrl('R')}, RedrawTrack, {OptionKey("  Ctrl-R", "Redraw track")}),
      IconCommand("Track-shot", 8, {Ctrl('S')}, TakeTrackShot, {OptionKey("  Ctrl-S", "Take a track-shot")}),
      IconCommand("Paste Terrain", 6, {Ctrl('T')}, TogglePasteTerrain,
                  {OptionKey("  Ctrl-T", "Toggle terrain affected by paste")}),
      IconCommand("Paste Track", 5, {Ctrl('K')}, TogglePasteTrack,
                  {OptionKey("  Ctrl-K", "Toggle track affected by paste")}),
      IconCommand("Colouring Mode", 7, {Ctrl('O')}, ToggleColouringMode,
                  {OptionKey("  Ctrl-O", "Toggle colouring mode")}),
      // Holding Ctrl arms a selection too, each pass before the keys are read.
      MenuCommand("Select", 4, {}, ArmSelection, {OptionKey("    Ctrl", "Select by dragging with left mouse button")}),
      KeyCommand("Select All", {Ctrl('W')}, SelectAll, {OptionKey("  Ctrl-W", "Select/Deselect the whole grid")}),
      MenuCommand("Copy", 5, {Ctrl('C')}, CopyCommand, {OptionKey("  Ctrl-C", "Copy selection")}),
      MenuCommand("Cut", 6, {Ctrl('X')}, CutCommand, {OptionKey("  Ctrl-X", "Cut selection")}),
      MenuCommand("Paste", 7, {Ctrl('V')}, PasteCommand, {OptionKey("  Ctrl-V", "Paste clipboard")}),
      TransformCommandRow<RegionTransform::FlipHorizontal>("Flip Horizontally", 8, "f",
                                                           OptionKey("       F", "Flip horizontally")),
      TransformCommandRow<RegionTransform::FlipVertical>("Flip Vertically", 9, "F",
                                                         OptionKey(" Shift-F", "Flip vertically")),
      TransformCommandRow<RegionTransform::RotateClockwise>("Rotate Clockwise", 10, "r",
                                                            OptionKey("       R", "Rotate clockwise")),
      TransformCommandRow<RegionTransform::RotateCounterClockwise>(
          "Rotate Ctr-clockwise", 11, "R", OptionKey(" Shift-R", "Rotate counter-clockwise")),
      MenuCommand("Undo", 13, {Ctrl('Z')}, UndoCommand, {OptionKey("  Ctrl-Z", "Undo")}),
      MenuCommand("Redo", 14, {Ctrl('Y')}, RedoCommand, {OptionKey("  Ctrl-Y", "Redo")}),
      KeyCommand("Link Tiles", {"u", "U"}, LinkTilesCommand,
                 {OptionKey("       U", "Link tiles at pointer/keyboard cursor")}),
      KeyCommand("Check Track", {"c", "C"}, CheckTrack, {OptionKey("       C", "Check track for errors")}),
      KeyCommand("Move Cursor",
                 {Extended(Scan::UP), Extended(Scan::CTRL_UP), Extended(Scan::DOWN), Extended(Scan::CTRL_DOWN),
                  Extended(Scan::LEFT), Extended(Scan::CTRL_LEFT), Extended(Scan::RIGHT), Extended(Scan::CTRL_RIGHT)},
                 MoveCursor, {OptionKey("  Arrows", "Move keyboard cursor")}),
      KeyCommand("Switch Focus", {"\t"}, SwitchFocus, {OptionKey("     Tab", "Switch between the grid and the palette")}),
      KeyCommand("Place", {"\r"}, PlaceOrBuildCircuit,
                 {OptionKey("   Enter", "Paste current element/Create closed-circuit")}),
      KeyCommand("Delete", {Extended(Scan::DEL)}, DeleteAtCursorOrSelection,
                 {OptionKey("     Del", "Delete at keyboard cursor or selection")}),
      KeyCommand("Pick Element", {"p", "P"}, PickElementCommand,
                 {OptionKey("       P", "Pick element at keyboard cursor position")}),
      KeyCommand("Type Element Code", {"\\"}, TypeElementCodeCommand,
                 {OptionKey("       \\", "In manual mode, select element by hex typing")}),
      KeyCommand("3D View", {VIEW3D_KEY}, Open3dView, {OptionKey("       3", "3D view of the track, and a drive")}),

      KeyCommand("Find Element", {" "}, FindByNameOrSwitchTool, {TileShortcut("   Space", "Find element by name")}),
      LetterCommand('A', "Banked road"),
      LetterCommand('B', "Boulevard (highway)"),
      LetterCommand('D', "Split (detour)"),
      LetterCommand('E', "Elevated road"),
      LetterCommand('G', "Spin (cork up/down)"),
      LetterCommand('H', "Chicane"),
      LetterCommand('I', "Pipe"),
      LetterCommand('J', "Ramp (jump)"),
      LetterCommand('K', "Crossroad"),
      LetterCommand('L', "Loop"),
      KeyCommand("Change Material", {"m", "M"}, ChangeMaterial, {TileShortcut("       M", "Change material")}),
      LetterCommand('N', "Scenery"),
      LetterCommand('O', "Start/Finish line"),
      LetterCommand('Q', "Corner"),
      LetterCommand('S', "Straightway"),
      LetterCommand('T', "Tunnel and slalom"),
      LetterCommand('V', "Transitions"),
      LetterCommand('W', "Corkscrew"),
      KeyCommand("Fillers", {"x", "X", "y", "Y", "z", "Z"}, ChooseFiller,
                 {TileShortcut(" X, Y, Z", "Side, bottom and corner fillers")}),

      // The menu's commands that open a screen, on keys of their own.
      MenuCommand("New Track", 0, {Ctrl('N')}, OpenNewTrack, {MenuKey("  Ctrl-N", "New track")}),
      MenuCommand("Save Track", 1, {AltLetterKey('s')}, OpenSaveTrack, {MenuKey("   Alt-S", "Save track")}),
      MenuCommand("Load Track", 2, {Ctrl('L')}, OpenLoadTrack, {MenuKey("  Ctrl-L", "Load track")}),
      MenuCommand("Exit Plyme", 3, {"\x1B", Extended(Scan::ALT_F4)}, ExitPlyme,
                  {MenuKey("     Esc", "Exit Plyme (asks when changes are unsaved)")}),
      MenuCommand("Track Information", 12, {AltLetterKey('i')}, OpenTrackInformation,
                  {MenuKey("   Alt-I", "Track information: title, author, notes")}),
      // F1 opens the help from palette page 1; another page it turns to page 1 first.
      MenuCommand("Help", 15, {}, OpenHelp, {MenuKey("    2xF1", "Help")}),
      MenuCommand("Generate Scenery", 16, {}, OpenSceneryGenerator),
      MenuCommand("Track Analysis", 17, {AltLetterKey('a')}, OpenTrackAnalysis,
                  {MenuKey("   Alt-A", "Track analysis: routes, lap times, verdict")}),
      MenuCommand("Tournaments", 18, {}, ShowTournaments),
      MenuCommand("Settings", 19, {}, OpenSettings),
      KeyCommand("Track Hash", {"\b"}, ShowTrackHash, {MenuKey("Backspace", "Show the track hash")}),
      IconCommand("Empty Clipboard", 0, {}, EmptyClipboard),
  };
  return rows;
}

// Shared by the four look-ups, which differ only in their test. The returned pointer stays valid
// while the program runs, because the table is never changed after it is built. Null means that no
// row matched.
template <typename Matches>
const EditorCommand* FindCommand(Matches matches) {
  for (const EditorCommand& command : EditorCommands())
    if (matches(command)) return &command;
  return nullptr;
}

}  // namespace

const std::vector<EditorCommand>& EditorCommands() {
  // Built on the first call and kept. BuildCommands must not use a look-up from this file, since
  // that would enter this initialization again before it had finished.
  static const std::vector<EditorCommand> commands = BuildCommands();
  return commands;
}

// Keys are compared as whole strings, so case counts and a key sent as several characters must
// match in full. An unbound key gives null.
const EditorCommand* CommandForKey(const std::string& key) {
  return FindCommand([&](const EditorCommand& c) {
    for (const std::string& bound : c.keys)
      if (bound == key) return true;
    return false;
  });
}

// The NO_BUTTON test is needed because rows without a menu item hold that very value. Without it,
// asking for NO_BUTTON would return the first such row, Palette Page.
const EditorCommand* CommandForMenuItem(int item) {
  return FindCommand([&](const EditorCommand& c) { return c.menu_item == item && item != NO_BUTTON; });
}

// Guarded in the same way, as most rows have no icon. Icon 8, for instance, finds Track-shot,
// while menu item 8 finds Flip Horizontally.
const EditorCommand* CommandForOptionIcon(int icon) {
  return FindCommand([&](const EditorCommand& c) { return c.option_icon == icon && icon != NO_BUTTON; });
}

// A request for None gives null whatever the rows hold, so a click that hit no control starts
// nothing.
const EditorCommand* CommandForPanelControl(PanelControl control) {
  return FindCommand([&](const EditorCommand& c) { return c.panel_control == control && control != PanelControl::None; });
}

// A button's own function is used if the row has one, which here only the four transforms do. The
// command still receives a key, the first in its list: a click on Exit Plyme passes Escape, not
// Alt-F4. The order of a row's keys therefore matters to a function that looks at its key.
void RunFromButton(const EditorCommand& command, Program& p) {
  const CommandFunction run = command.run_from_button != nullptr ? command.run_from_button : command.run;
  run(p, command.keys.empty() ? std::string() : command.keys.front());
}

// The text comes from the first help line outside the tile shortcuts, not from the bound keys.
// Select therefore shows "Ctrl" although its key list is empty. A row without such a line, like
// Settings, gives an empty string.
std::string ShownKeyOf(const EditorCommand& command) {
  for (const HelpLine& line : command.help)
    if (line.page != HELP_TILE_SHORTCUTS) return Trimmed(line.key, " ");
  return "";
}

// Two spaces part the name from the key, as in "Undo  Ctrl-Z". Without a key to show, the name
// stands alone, with no trailing spaces.
std::string HoverLabelOf(const EditorCommand& command) {
  const std::string key = ShownKeyOf(command);
  return key.empty() ? std::string(command.name) : std::string(command.name) + "  " + key;
}

// Gathers copies in table order, so moving a row also moves its line in the help. A page number
// that no row uses gives an empty list.
std::vector<HelpLine> HelpLinesOf(int page) {
  std::vector<HelpLine> lines;
  for (const EditorCommand& command : EditorCommands())
    for (const HelpLine& line : command.help)
      if (line.page == page) lines.push_back(line);
  return lines;
}

// The three lists are placed by position, so their order here must match the order in which
// HelpKeyPages holds them.
HelpKeyPages HelpKeyPagesOfCommands() {
  return {HelpLinesOf(HELP_OPTION_KEYS), HelpLinesOf(HELP_TILE_SHORTCUTS), HelpLinesOf(HELP_MENU_KEYS)};
}
