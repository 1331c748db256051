#include "platform/random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(RandomSource, NumbersLieInTheUnitIntervalAndFreshSeedsDiffer) {
  RandomSource source = SeededRandomSource(1);
  for (int i = 0; i < 10000; ++i) {
    const double r = UniformRandom(source);
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
  }
  // The same seed gives the same sequence; fresh seeds give new ones.
  RandomSource a = SeededRandomSource(42), b = SeededRandomSource(42);
  EXPECT_EQ(UniformRandom(a), UniformRandom(b));
  std::set<std::uint64_t> seeds;
  for (int i = 0; i < 8; ++i) seeds.insert(FreshRandomSeed());
  EXPECT_GT(seeds.size(), 1u);
}

}  // namespace
