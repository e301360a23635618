/*
 * Maps a tween's normalised time to its progress along a named curve. Evaluate settles both ends
 * itself and passes the times between them to Curve, which holds one formula per curve; OutBounce
 * is apart because it is piecewise.
 */
#include "engine/anim/Ease.h"

#include <cmath>

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;

// Four parabolas of equal steepness, each shifted to its own centre and raised so that neighbours
// meet at 1: at t = 1/2.75 the first gives 1, and the second gives 0.25 + 0.75.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float Curve(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
      float u = t - 1;
      return 1 + u * u * u;
    }
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
    case Ease::InOutSine: return 0.5f * (1 - std::cos(kPi * t));
    // Dips below 0 first: at t = 0.5 it gives about -0.088, and OutBack mirrors that with 1.088.
    case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + u * u * ((kBack + 1) * u + kBack);
    }
    case Ease::OutElastic: return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
    case Ease::OutBounce: return OutBounce(t);
  }
  return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // Exact ends, so a finished tween lands on its target whatever the curve.
  if (t <= 0) return 0;
  // Needed by OutElastic, whose formula gives about 1.0005 at t = 1.
  if (t >= 1) return 1;
  return Curve(ease, t);
}

const std::vector<std::pair<const char*, Ease>>& EnumNames(Ease) {
  static const std::vector<std::pair<const char*, Ease>> names = {
      {"Linear", Ease::Linear},         {"InQuad", Ease::InQuad},       {"OutQuad", Ease::OutQuad},
      {"InOutQuad", Ease::InOutQuad},   {"InCubic", Ease::InCubic},     {"OutCubic", Ease::OutCubic},
      {"InOutCubic", Ease::InOutCubic}, {"InOutSine", Ease::InOutSine}, {"InBack", Ease::InBack},
      {"OutBack", Ease::OutBack},       {"OutElastic", Ease::OutElastic}, {"OutBounce", Ease::OutBounce}};
  return names;
}

}  // namespace eng
