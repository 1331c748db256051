#include "app/panel_controls.h"

namespace {

// The slots: pointer columns -5..0, rows 22..27.
bool OverPaletteSlot(const PointerCell& cell) { return cell.cx >= -5 && cell.cx <= 0 && cell.cy >= 22 && cell.cy <= 27; }

bool OverBackgroundButton(const PointerCell& cell) {
  return cell.cx >= -13 && cell.cx <= -7 && (cell.cy == 29 || cell.cy == 30);
}

}  // namespace

PanelControl PanelControlAt(const PointerCell& cell) {
  if (OverPaletteSlot(cell)) return PanelControl::PaletteSlot;
  if (PaletteTabAt(cell) >= 0) return PanelControl::PaletteTab;
  if (OverBackgroundButton(cell)) return PanelControl::BackgroundButton;
  return PanelControl::None;
}

Cell PaletteSlotAt(const PointerCell& cell) { return Cell{cell.cx + 5, cell.cy - 22}; }

// Pages 0-4 and 5-9 on two rows of five tabs, the terrain pages 10 and 11 beside them.
int PaletteTabAt(const PointerCell& cell) {
  if (cell.cy != 29 && cell.cy != 30) return -1;
  if (cell.cx >= -5 && cell.cx <= -1) return cell.cx + 5 * cell.cy - 140;
  if (cell.cx == 0) return cell.cy - 19;
  return -1;
}
