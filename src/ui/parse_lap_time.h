// The reading counterpart of FormatLapTime, for lap times the user types.
#pragma once
#include <cstdint>
#include <string>

// "95.5" (seconds), "2:18.25" (minutes and seconds) or "1:02:03.04" (hours in
// front) as hundredths of a second, rounded.  Text that holds no number counts
// as 0; absurd magnitudes are held to a range callers can clamp safely.
std::int64_t ParseLapTime(const std::string& text);
