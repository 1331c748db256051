/*
 * Splits typed text at its first and last colon and adds the parts up as hundredths.
 */
#include "ui/parse_lap_time.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Far beyond any lap time, yet safe to round into 64 bits.
constexpr double LIMIT = 1e15;

double Seconds(const std::string& text) {
  const double value = std::strtod(text.c_str(), nullptr);
  // strtod also accepts words such as "inf" and "nan", which count as 0 here.
  return std::isfinite(value) ? value : 0;
}

double Whole(const std::string& text) {
  return static_cast<double>(std::strtoll(text.c_str(), nullptr, 10));
}

}  // namespace

std::int64_t ParseLapTime(const std::string& text) {
  const std::size_t last = text.rfind(':');
  double hundredths = 0;
  if (last == std::string::npos) {
    hundredths = Seconds(text) * 100;
  } else {
    const std::size_t first = text.find(':');
    // With one colon the minutes start the text: "2:18.25" gives 2 x 6000 + 1825 = 13825. With two
    // they follow the first colon, and strtoll stops at the next.
    const double minutes = Whole(text.substr(first == last ? 0 : first + 1));
    const double hours = first == last ? 0 : Whole(text.substr(0, first));
    hundredths = hours * 360000 + minutes * 6000 + Seconds(text.substr(last + 1)) * 100;
  }
  // Clamping comes first because llround needs a value that fits 64 bits. Negative input stays
  // negative.
  return std::llround(std::clamp(hundredths, -LIMIT, LIMIT));
}
