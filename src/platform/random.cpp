#include "platform/random.h"

#include <chrono>
#include <random>

RandomSource SeededRandomSource(std::uint64_t seed) { return RandomSource{seed}; }

std::uint64_t FreshRandomSeed() {
  std::random_device device;
  const auto now = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  return (static_cast<std::uint64_t>(device()) << 32 ^ device()) ^ now;
}

// SplitMix64: a full-period 64-bit generator whose outputs pass the usual
// statistical batteries, which is more than scattering trees needs.
double UniformRandom(RandomSource& source) {
  std::uint64_t z = (source.state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  z ^= z >> 31;
  return static_cast<double>(z >> 11) * 0x1.0p-53;
}
