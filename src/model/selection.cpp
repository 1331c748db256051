/*
 * Treats a selection as two opposite corners given in either order.
 */
#include "model/selection.h"

#include <algorithm>
#include <utility>

// Swapping each axis by itself keeps the same rectangle: (5, 2)-(3, 7) becomes (3, 2)-(5, 7).
void NormalizeSelection(Selection& selection) {
  if (selection.x1 > selection.x2) std::swap(selection.x1, selection.x2);
  if (selection.y1 > selection.y2) std::swap(selection.y1, selection.y2);
}

CellRect SelectedRect(const Selection& s) {
  return CellRect{std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.x1, s.x2), std::max(s.y1, s.y2)};
}

bool InSelection(const Selection& selection, int x, int y) {
  if (!selection.Exists()) return false;
  const CellRect r = SelectedRect(selection);
  return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2;
}
