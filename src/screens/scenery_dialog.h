// The "Generate Scenery" dialog: a bar and a placement selector for each of
// the ten kinds of object, the choice to keep or remove old scenery, then the
// generator as one edit with one undo snapshot.
#pragma once
#include "ui/dialog_layout.h"

struct Program;

// Where the rows lie: the icon column of the first row's top-left, one row
// every SCENERY_ROW_PITCH pixels, the last line SCENERY_LAST_LINE below the
// first row.  Bars and selectors are placed relative to the icon column.
constexpr int SCENERY_ROWS_X = DIALOG_CENTRE_X - 8 * 35 + 16 + 16;
constexpr int SCENERY_ROWS_Y = DIALOG_CENTRE_Y - 8 * 28 + 44 + 16;
constexpr int SCENERY_ROW_PITCH = 32;
constexpr int SCENERY_LAST_LINE = 330;
constexpr int SCENERY_BAR_X = 30;                       // left of the bar frame
constexpr int SCENERY_BAR_FILL_X = 32;                  // where 0 % begins; 3 pixels a percent
constexpr int SCENERY_SELECTOR_X1 = 360, SCENERY_SELECTOR_X2 = 487;
constexpr int SCENERY_SELECTOR_HEIGHT = 24;
constexpr int SCENERY_OLD_SELECTOR_WIDTH = 200;

void SceneryGeneratorDialog(Program& p);
