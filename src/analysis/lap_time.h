// Turning the tokens of a route into a lap time in hundredths of a second.
#pragma once
#include <cstdint>

constexpr double DEFAULT_CALIBRATION = 7.2955;  // hundredths per token, reference driver and car
constexpr int REFERENCE_TRACK_TOKENS = 1895;    // the community track of the calibration prompt

struct RacerQuotient {
  const char* name;
  float quotient;  // hundredths of a second per token
};

constexpr RacerQuotient VOZAV_RACERS[] = {
    {"Ferravo", 6.8815f}, {"Varno", 6.8863f},  {"KelDun", 7.0758f},   {"Quill Haverlock", 7.6161f},
    {"Orrin", 7.6255f},   {"Brek", 7.6588f},   {"TorSel41", 7.9953f}, {"Wavewalker Tam", 9.2796f},
};
constexpr RacerQuotient NORH_RACERS[] = {{"Varno", 7.4313f}, {"Ferravo", 7.6066f}, {"Orrin", 8.3744f}};

// round(tokens x quotient x car_factor) in double precision, halves to even.
std::int64_t EstimateLapTime(int tokens, double quotient, double car_factor);
