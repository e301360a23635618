#include "engine/run/Random.h"

#include <cmath>

namespace eng {

Random::Random(uint64_t seed) : engine_(seed) {}
void Random::Seed(uint64_t seed) { engine_.seed(seed); }

int Random::Range(int lo, int hi) {
  if (hi <= lo) return lo;
  std::uniform_int_distribution<int> d(lo, hi - 1);
  return d(engine_);
}

float Random::Range(float lo, float hi) {
  if (hi <= lo) return lo;
  return lo + (hi - lo) * Value();
}

float Random::Value() {
  return static_cast<float>(std::generate_canonical<double, 53>(engine_));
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
