#include "engine/run/Random.h"

#include <cmath>

namespace eng {

Random::Random(uint64_t seed) : engine_(seed) {}
void Random::Seed(uint64_t seed) { engine_.seed(seed); }

// The standard distributions are left to each library to implement, so the
// same seed drew other numbers in the web page (libc++) than on the desktop
// (libstdc++). These are written out: the multiply-and-shift reduction with
// rejection of the biased low products, which is what the desktop's library
// does for a 64-bit engine, so seeded runs and recordings keep their draws.
int Random::Range(int lo, int hi) {
  if (hi <= lo) return lo;
  const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
  unsigned __int128 product = static_cast<unsigned __int128>(engine_()) * range;
  uint64_t low = static_cast<uint64_t>(product);
  if (low < range) {
    const uint64_t threshold = (0 - range) % range;
    while (low < threshold) {
      product = static_cast<unsigned __int128>(engine_()) * range;
      low = static_cast<uint64_t>(product);
    }
  }
  return static_cast<int>(static_cast<int64_t>(lo) + static_cast<int64_t>(product >> 64));
}

float Random::Range(float lo, float hi) {
  if (hi <= lo) return lo;
  return lo + (hi - lo) * Value();
}

// One 64-bit draw scaled into [0, 1), as the desktop's generate_canonical<double, 53> does.
float Random::Value() {
  double v = static_cast<double>(engine_()) / 18446744073709551616.0;  // 2^64
  if (v >= 1.0) v = std::nextafter(1.0, 0.0);
  return static_cast<float>(v);
}

Color Random::HSVToRGB(float h, float s, float v) {
  h = h - std::floor(h);
  float i = std::floor(h * 6), f = h * 6 - i;
  float p = v * (1 - s), q = v * (1 - f * s), t = v * (1 - (1 - f) * s);
  switch (static_cast<int>(i) % 6) {
    case 0: return {v, t, p, 1};
    case 1: return {q, v, p, 1};
    case 2: return {p, v, t, 1};
    case 3: return {p, q, v, 1};
    case 4: return {t, p, v, 1};
    default: return {v, p, q, 1};
  }
}

Color Random::ColorHSV(float h0, float h1, float s0, float s1, float v0, float v1) {
  float h = Range(h0, h1), s = Range(s0, s1), v = Range(v0, v1);
  return HSVToRGB(h, s, v);
}

}  // namespace eng
