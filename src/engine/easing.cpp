// The easing equations (normalised: start 0, change 1, duration 1).
#include "engine/easing.h"

#include <cmath>

#include "engine/math.h"

namespace engine {

namespace {

// Four parabolas of equal curvature. The first reaches 1 at t = 1/d, since n equals d squared; the
// others dip to 0.75, 0.9375 and 0.984375 and come back to 1. Each shifts t to its own lowest
// point before using it.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
  if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
  return t -= 2.625f / d, n * t * t + 0.984375f;
}

// Amplitude 1 and period 0.3 of the duration: overshoots and settles on the end value.
float OutElastic(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  constexpr float period = 0.3f;
  return std::pow(2.0f, -10.0f * t) * std::sin((t - period / 4) * (2 * kPi) / period) + 1;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // Pins both ends exactly: OutExpo alone would stop at 1 - 2^-10, about 0.999.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::OutQuad:
      return -t * (t - 2);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::OutCubic:
      return (t - 1) * (t - 1) * (t - 1) + 1;
    case Ease::OutBack: {
      // This constant makes the curve overshoot by about 10 percent, peaking near t = 0.58, so
      // results above 1 are normal.
      constexpr float s = 1.70158f;
      const float u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::OutElastic:
      return OutElastic(t);
    case Ease::OutExpo:
      return 1 - std::pow(2.0f, -10.0f * t);
    case Ease::OutBounce:
      return OutBounce(t);
  }
  // Reached only by a value outside the enum, which then moves linearly.
  return t;
}

}  // namespace engine
