// A lap time as the dialogs show it: m:ss.hh, or h:mm:ss.hh from an hour on.
#pragma once
#include <cstdint>
#include <string>

// `hundredths` is a non-negative count of hundredths of a second.
std::string FormatLapTime(std::int64_t hundredths);
