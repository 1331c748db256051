// The selection rectangle.  Its corners are kept as entered (the second may lie
// west or north of the first); every operation works on the normalized
// rectangle.
#pragma once
#include <cstdint>

struct Selection {
  std::uint8_t x1 = 0;  // first corner, where the selection was started; 0 = none
  std::uint8_t y1 = 0;
  std::uint8_t x2 = 0;  // second corner, where it was dragged to
  std::uint8_t y2 = 0;

  bool Exists() const { return x1 != 0; }
  bool operator==(const Selection&) const = default;
};

struct CellRect {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // inclusive, x1 <= x2 and y1 <= y2
  int Width() const { return x2 - x1 + 1; }
  int Height() const { return y2 - y1 + 1; }
};

inline Selection SingleCellSelection(int x, int y) {
  const auto bx = static_cast<std::uint8_t>(x), by = static_cast<std::uint8_t>(y);
  return Selection{bx, by, bx, by};
}

// Swaps the stored corners so that x1 <= x2 and y1 <= y2.
void NormalizeSelection(Selection& selection);
// The rectangle with its corners in ascending order; the selection is unchanged.
CellRect SelectedRect(const Selection& selection);
// Whether (x, y) lies in the selection, its corners taken in either order.
bool InSelection(const Selection& selection, int x, int y);
