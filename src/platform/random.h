// The uniform random numbers of the scenery generator.  The editor in a window
// seeds its source afresh at every start, so generated scenery differs from one
// session to the next; headless runs keep the default seed, so a script gives
// the same track every time, and tests make sources with seeds of their own.
#pragma once
#include <cstdint>

constexpr std::uint64_t DEFAULT_RANDOM_SEED = 0x5EED5CE2E7ULL;

struct RandomSource {
  std::uint64_t state = DEFAULT_RANDOM_SEED;
};

RandomSource SeededRandomSource(std::uint64_t seed);
// A seed that differs from run to run (the system's entropy and the time).
std::uint64_t FreshRandomSeed();
// A number in [0, 1): 53 random bits, never 1.
double UniformRandom(RandomSource& source);
