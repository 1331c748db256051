// The help viewer: the option keys, the tile shortcuts and the user manual
// (manual.txt of the home directory), three pages over the grid.
#pragma once
#include <string>
#include <vector>

struct Program;

// Help pages that list keys.
constexpr int HELP_OPTION_KEYS = 1, HELP_TILE_SHORTCUTS = 2, HELP_MENU_KEYS = 4;

struct HelpLine {
  int page;         // HELP_OPTION_KEYS, HELP_TILE_SHORTCUTS or HELP_MENU_KEYS
  std::string key;  // the key column, as the page shows it
  std::string description;
};

// What the key pages list, in order.
struct HelpKeyPages {
  std::vector<HelpLine> option_keys;
  std::vector<HelpLine> tile_shortcuts;
  std::vector<HelpLine> menu_keys;
};

// Modal; opens on the manual and returns once a page was closed, with the
// grid redrawn.  The manual is read anew on every call.
void ShowHelp(Program& p, const HelpKeyPages& keys);
