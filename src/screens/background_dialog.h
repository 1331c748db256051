// "Select Background": the horizon scenery the game shows around the track,
// one of the five named backgrounds or, while conflicts are allowed, any byte.
#pragma once
#include <cstdint>
#include <string>

struct Program;

constexpr int NAMED_BACKGROUNDS = 5;
constexpr std::uint8_t FIRST_CUSTOM_BACKGROUND = 5;

// The custom value after a key: "+" or "=" adds one, "-" takes one away (both
// wrapping), a hexadecimal digit is shifted in from the right.  Other keys
// leave it.
std::uint8_t CustomBackgroundAfterKey(std::uint8_t custom, const std::string& key);

// May change the grid's background byte; the caller redraws the screen.
void BackgroundDialog(Program& p);
