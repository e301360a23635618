#include "engine/run/Random.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Seeded runs must draw the same numbers on every platform; the draws are
// written out rather than left to the standard library, and still match what
// the desktop's library gave, so recorded sessions and scripts keep their numbers.
TEST(Random, DrawsMatchTheDesktopLibrarysForEverySeedAndRange) {
  struct Case {
    int lo, hi;
  };
  const Case cases[] = {{0, 1}, {0, 2}, {0, 3}, {1, 101}, {-50, 50}, {0, 1 << 30}, {-2000000000, 2000000000}};
  for (uint64_t seed : {1ull, 2ull, 42ull, 0xdeadbeefull}) {
    for (const Case& c : cases) {
      eng::Random ours(seed);
      std::mt19937_64 engine(seed);
      std::uniform_int_distribution<int> theirs(c.lo, c.hi - 1);
      for (int i = 0; i < 200; ++i)
        ASSERT_EQ(ours.Range(c.lo, c.hi), theirs(engine)) << "seed " << seed << ", [" << c.lo << ", " << c.hi << "), draw " << i;
    }
    eng::Random ours(seed);
    std::mt19937_64 engine(seed);
    for (int i = 0; i < 200; ++i)
      ASSERT_EQ(ours.Value(), static_cast<float>(std::generate_canonical<double, 53>(engine))) << "seed " << seed;
  }
}

TEST(Random, AnEmptyRangeGivesItsLowEnd) {
  eng::Random r(7);
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(5, 3), 5);
}

}  // namespace
