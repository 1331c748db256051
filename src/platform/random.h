// The uniform random numbers of the scenery generator.  The program never
// seeds its source, so every run draws the same sequence from its start; tests
// make their own sources with a seed of their choosing.
#pragma once
#include <cstdint>

constexpr std::uint64_t DEFAULT_RANDOM_SEED = 0x5EED5CE2E7ULL;

struct RandomSource {
  std::uint64_t state = DEFAULT_RANDOM_SEED;
};

RandomSource SeededRandomSource(std::uint64_t seed);
// A number in [0, 1): 53 random bits, never 1.
double UniformRandom(RandomSource& source);
