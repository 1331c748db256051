/*
 * Checks the reading of typed lap times into hundredths of a second, including incomplete or
 * senseless text, and that formatted times read back unchanged.
 */
#include "ui/parse_lap_time.h"

#include <gtest/gtest.h>

#include "ui/format_lap_time.h"

namespace {

// A fraction before a colon is dropped, so "2.7:00" gives 2 * 6000; half a hundredth rounds up.
TEST(ParseLapTime, Forms) {
  struct Case {
    const char* text;
    std::int64_t hundredths;
  };
  const Case cases[] = {
      {"2:18.25", 13825}, {"95.5", 9550},      {"1:02:03.04", 372304}, {" 0:36.48 ", 3648},
      {"2:", 12000},      {":30", 3000},       {"2.7:00", 12000},     {"0.005", 1},
      {"", 0},            {"abc", 0},          {"-1:00", -6000},      {"nan", 0},
      {"1e300", 1000000000000000}, {"10:00.00", 60000},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseLapTime(c.text), c.hundredths) << c.text;
}

TEST(ParseLapTime, ReadsWhatFormatLapTimeWrites) {
  for (std::int64_t t : {0, 1, 99, 3648, 12345, 13825, 359999, 360000, 372304})
    EXPECT_EQ(ParseLapTime(FormatLapTime(t)), t) << FormatLapTime(t);
}

}  // namespace
