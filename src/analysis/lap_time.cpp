#include "analysis/lap_time.h"

#include <cmath>

std::int64_t EstimateLapTime(int tokens, double quotient, double car_factor) {
  double value = static_cast<double>(tokens) * quotient * car_factor;
  // Explicit, so the result never depends on the floating-point rounding mode.
  double whole = std::floor(value);
  double fraction = value - whole;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  return static_cast<std::int64_t>(whole);
}
