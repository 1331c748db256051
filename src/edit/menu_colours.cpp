#include "edit/menu_colours.h"

namespace {

// v * 0.7 rounded half to even, in integers so that 225 * 0.7 = 157.5 rounds
// to 158 exactly.
std::uint32_t Darken(std::uint32_t v) {
  std::uint32_t q = v * 7 / 10;
  const std::uint32_t r = v * 7 % 10;
  if (r > 5 || (r == 5 && q % 2 == 1)) ++q;
  return q;
}

}  // namespace

std::uint32_t DarkenedMenuColour(int index) {
  if (index <= 0 || index >= MENU_COLOUR_COUNT) return 0;
  const std::uint32_t c = MENU_COLOURS[static_cast<std::size_t>(index)];
  return 0xFF000000 | Darken(c >> 16 & 0xFF) << 16 | Darken(c >> 8 & 0xFF) << 8 | Darken(c & 0xFF);
}
