#pragma once
#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace eng {

// Seedable draws. Ranges follow one rule: an upper bound that does not exceed
// the lower bound gives the lower bound.
class Random {
 public:
  explicit Random(uint64_t seed = 0x5eed);
  void Seed(uint64_t seed);
  int Range(int minInclusive, int maxExclusive);
  float Range(float minInclusive, float maxInclusive);
  float Value();  // 0..1
  // A colour from hue, saturation and value ranges (each 0..1), opaque.
  Color ColorHSV(float hueMin, float hueMax, float satMin, float satMax, float valMin, float valMax);
  static Color HSVToRGB(float h, float s, float v);

 private:
  std::mt19937_64 engine_;
};

}  // namespace eng
