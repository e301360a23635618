#include "game/effects/RotateFlareHolder.h"

#include <array>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/run/Time.h"

namespace game {

namespace {

using Mat3 = std::array<std::array<double, 3>, 3>;
constexpr double kRad = 3.14159265358979323846 / 180;

Mat3 operator*(const Mat3& a, const Mat3& b) {
  Mat3 m{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) m[i][j] += a[i][k] * b[k][j];
  return m;
}

Mat3 AboutX(double deg) {
  double c = std::cos(deg * kRad), s = std::sin(deg * kRad);
  return {{{1, 0, 0}, {0, c, -s}, {0, s, c}}};
}
Mat3 AboutY(double deg) {
  double c = std::cos(deg * kRad), s = std::sin(deg * kRad);
  return {{{c, 0, s}, {0, 1, 0}, {-s, 0, c}}};
}
Mat3 AboutZ(double deg) {
  double c = std::cos(deg * kRad), s = std::sin(deg * kRad);
  return {{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}};
}

// Orientation of Euler angles applied z first, then x, then y.
Mat3 FromEuler(eng::Vec3 e) { return AboutY(e.y) * AboutX(e.x) * AboutZ(e.z); }

eng::Vec3 ToEuler(const Mat3& m) {
  double x = std::asin(std::clamp(-m[1][2], -1.0, 1.0));
  double y = std::atan2(m[0][2], m[2][2]);
  double z = std::atan2(m[1][0], m[1][1]);
  if (std::abs(m[1][2]) > 0.999999) {  // straight up or down: y and z turn alike, so all goes to y
    y = std::atan2(-m[2][0], m[0][0]);
    z = 0;
  }
  return {float(x / kRad), float(y / kRad), float(z / kRad)};
}

}  // namespace

eng::Vec3 RotateFlareHolder::TurnedAboutOwnAxes(eng::Vec3 euler, eng::Vec3 turn) {
  // Turning about an own axis multiplies on the right.
  return ToEuler(FromEuler(euler) * AboutY(turn.y) * AboutX(turn.x) * AboutZ(turn.z));
}

void RotateFlareHolder::Update() {
  float d = world().time().deltaTime;
  eng::Transform& t = *transform();
  // Down, left and back are the negative y, x and z axes.
  t.localEulerAngles = TurnedAboutOwnAxes(t.localEulerAngles, {-30 * d, -60 * d, -12 * d});
}

}  // namespace game
