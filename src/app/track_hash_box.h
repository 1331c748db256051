// Backspace: tells the user the hash by which the current track is recognised.
#pragma once
#include <cstdint>
#include <string>

struct Program;

// "Current track hash value is " and the hash in upper-case hexadecimal
// without leading zeros.
std::string TrackHashMessage(std::uint32_t hash);
// Modal message box over the grid; the caller redraws.
void ShowTrackHashBox(Program& p);
