/*
 * Checks lap times given in hundredths of a second: the hours part appears from 360000 on, and
 * below that the minutes are not padded.
 */
#include "ui/format_lap_time.h"

#include <gtest/gtest.h>

TEST(FormatLapTime, MinutesSecondsAndHundredths) {
  EXPECT_EQ(FormatLapTime(0), "0:00.00");
  EXPECT_EQ(FormatLapTime(3648), "0:36.48");
  EXPECT_EQ(FormatLapTime(12345), "2:03.45");
  EXPECT_EQ(FormatLapTime(359999), "59:59.99");
  EXPECT_EQ(FormatLapTime(360000), "1:00:00.00");
  EXPECT_EQ(FormatLapTime(362105), "1:00:21.05");
  EXPECT_EQ(FormatLapTime(372304), "1:02:03.04");  // minutes padded from an hour on
  EXPECT_EQ(FormatLapTime(36000000), "100:00:00.00");
}
