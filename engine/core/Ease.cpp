/*
 * Maps linear progress to eased progress, one closed formula for each curve. Input outside 0 to 1
 * is clamped first. Results may leave that range, as the back and elastic curves overshoot.
 */
#include "engine/core/Ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kBack = 1.70158f;

// Four arcs of one parabola, each shifted sideways and raised so that neighbours meet at 1. At t =
// 2 / d the second arc gives 0.25 + 0.75 = 1.
float outBounce(float t) {
  const float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
  if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
  return t -= 2.625f / d, n * t * t + 0.984375f;
}

}  // namespace

float EaseValue(Ease ease, float t) {
  constexpr float pi = std::numbers::pi_v<float>;
  if (t <= 0) return 0;
  // Makes the end exact: the elastic formula alone would give about 1.0005 at t = 1.
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: { float u = t - 1; return u * u * u + 1; }
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
    case Ease::InSine: return 1 - std::cos(t * pi / 2);
    case Ease::OutSine: return std::sin(t * pi / 2);
    case Ease::InOutSine: return -(std::cos(pi * t) - 1) / 2;
    // Dips below zero before rising: t = 0.5 gives about -0.088.
    case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: { float u = t - 1; return u * u * ((kBack + 1) * u + kBack) + 1; }
    // Both halves reach 0.5 at t = 0.5, so the curve has no jump there.
    case Ease::InOutBack: {
      const float s = kBack * 1.525f;
      if (t < 0.5f) return (2 * t) * (2 * t) * ((s + 1) * 2 * t - s) / 2;
      float u = 2 * t - 2;
      return (u * u * ((s + 1) * u + s) + 2) / 2;
    }
    case Ease::OutBounce: return outBounce(t);
    case Ease::OutElastic: return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * pi / 3)) + 1;
  }
  // Reached only by a value that is no enumerator, which then eases linearly.
  return t;
}
