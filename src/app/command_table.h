// The editor's commands, one row each: its name, the keys that run it, its
// button in the menu panel or among the option icons, and the lines it adds
// to the help's key pages.  The key dispatch, the menu panel and the help are
// built from these rows, so a key and its button do the same thing (the menu's
// transforms alone act otherwise when nothing is selected).
#pragma once
#include <string>
#include <vector>

#include "app/panel_controls.h"
#include "screens/help_screens.h"

struct Program;

// Runs a command on the program; `key` is the key that ran it, or the row's
// first key when a button did (nothing when the row has no key).
using CommandFunction = void (*)(Program& p, const std::string& key);

constexpr int NO_BUTTON = -1;

struct EditorCommand {
  const char* name;  // the menu button's label when it has one
  std::vector<std::string> keys;
  int menu_item = NO_BUTTON;    // 0-19, row by row in the menu block
  int option_icon = NO_BUTTON;  // 0-8, left to right below the menu block
  std::vector<HelpLine> help;
  CommandFunction run = nullptr;
  // What the row's menu button runs where it differs from the keys (the
  // transforms: a button with nothing selected turns the whole grid).
  CommandFunction run_from_button = nullptr;
  // The panel control a left click runs the row by (it reads the pointer's
  // cell from the dispatch state).
  PanelControl panel_control = PanelControl::None;
};

// Every command, in the order of the help pages.
const std::vector<EditorCommand>& EditorCommands();

// The row a key, a menu button or an option icon runs; null for none.
const EditorCommand* CommandForKey(const std::string& key);
const EditorCommand* CommandForMenuItem(int item);
const EditorCommand* CommandForOptionIcon(int icon);
const EditorCommand* CommandForPanelControl(PanelControl control);

// Runs the row as its button does: with the row's first key, through the
// button's own function when it has one.
void RunFromButton(const EditorCommand& command, Program& p);

// The lines of one help page, in order.
std::vector<HelpLine> HelpLinesOf(int page);
// The key pages, as the help shows them.
HelpKeyPages HelpKeyPagesOfCommands();

// The key a hover label names beside the command ("Ctrl-Z" for Undo), as its
// help line shows it; "" for a command without a key.
std::string ShownKeyOf(const EditorCommand& command);
// The hover label: the name, and the key after two spaces when it has one.
std::string HoverLabelOf(const EditorCommand& command);
