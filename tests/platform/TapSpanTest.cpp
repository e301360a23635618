// The eight-at-a-time inner run of a resampled copy against the one-at-a-time loop.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/sdl/TapSpan.h"

namespace {

#if defined(PIXEL_AVX2)
TEST(TapSpanTest, EightAtATimeWritesWhatOneAtATimeWrites) {
  if (!plat::pixel::HasAvx2()) GTEST_SKIP() << "no AVX2 here";
  constexpr int kStride = 100, kRows = 100, kRun = 37;
  std::mt19937 random(7);
  // Premultiplied pixels, transparent ones among them, and some whose colour
  // exceeds their alpha (an unpremultiplied channel then stops at 255).
  std::vector<uint32_t> pixels(size_t(kStride) * kRows);
  for (uint32_t& p : pixels) {
    const uint32_t a = random() % 4 == 0 ? 0 : random() % 256;
    const uint32_t top = random() % 16 == 0 ? 255 : a;
    p = a << 24 | (random() % (top + 1)) << 16 | (random() % (top + 1)) << 8 | random() % (top + 1);
  }
  std::uniform_int_distribution<int64_t> start(int64_t(40) << 16, int64_t(58) << 16), step(-(int64_t(1) << 16), int64_t(1) << 16);
  int differ = 0;
  for (uint32_t alpha = 0; alpha < 256; ++alpha)
    for (int walk = 0; walk < 20; ++walk) {
      // From the middle, steps of up to a pixel either way keep all 37 taps inside the buffer.
      const plat::TapWalk w{pixels.data(), kStride, kRows, start(random), start(random), step(random), step(random), alpha};
      uint32_t one[kRun], eight[kRun];
      plat::TapSpan(w, kRun, one);
      plat::TapWalk rest = w;
      const int done = plat::avx2::TapSpan(w, kRun, eight);
      ASSERT_EQ(done, 32);
      rest.u += w.du * done, rest.v += w.dv * done;
      plat::TapSpan(rest, kRun - done, eight + done);
      for (int i = 0; i < kRun; ++i) differ += one[i] != eight[i];
    }
  EXPECT_EQ(differ, 0);
}
#endif

}  // namespace
