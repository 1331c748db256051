/*
 * Splits a count of hundredths into clock fields by division and remainder, treating negative
 * counts as 0.
 */
#include "ui/format_lap_time.h"

#include <cstdio>

std::string FormatLapTime(std::int64_t hundredths) {
  if (hundredths < 0) hundredths = 0;
  long long t = hundredths;
  // 13825 gives hh 25, ss 138 % 60 = 18, mm 2 and no hours: 2:18.25.
  long long hh = t % 100, ss = (t / 100) % 60, mm = (t / 6000) % 60, hours = t / 360000;
  char text[48];
  if (hours != 0)
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld.%02lld", hours, mm, ss, hh);
  else
    std::snprintf(text, sizeof text, "%lld:%02lld.%02lld", mm, ss, hh);
  return text;
}
