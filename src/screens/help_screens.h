// The help viewer: the option keys, the tile shortcuts and the user manual
// (manual.txt of the home directory), three pages over the grid.
#pragma once
#include <string>
#include <vector>

struct Program;

// Help pages that list keys.
constexpr int HELP_OPTION_KEYS = 1, HELP_TILE_SHORTCUTS = 2;

struct HelpLine {
  int page;         // HELP_OPTION_KEYS or HELP_TILE_SHORTCUTS
  std::string key;  // the key column, as the page shows it
  std::string description;
};

// What the two key pages list, in order.
struct HelpKeyPages {
  std::vector<HelpLine> option_keys;
  std::vector<HelpLine> tile_shortcuts;
};

// Modal; opens on the manual and returns once a page was closed, with the
// grid redrawn.  The manual is read anew on every call.
void ShowHelp(Program& p, const HelpKeyPages& keys);
