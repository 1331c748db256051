// Today's date on the local calendar, for the creation date of new tracks.
#pragma once

struct CalendarDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
};

CalendarDate Today();
