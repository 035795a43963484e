/*
 * Turns plain numbers into wheel outcomes without keeping state: a draw into a prize index, a
 * prize into a resting angle, an angle back into a sector, a start time into seconds of rest.
 */
#include "game/meta/SpinRules.h"

#include <algorithm>
#include <cmath>

#include "game/data/SpinRewardData.h"

int SpinRules::Draw(const std::vector<SpinRewardData>& rewards, bool freeSpin, int r, int fallback) {
  for (size_t i = 0; i < rewards.size(); ++i) {
    int w = std::max(freeSpin ? rewards[i].FreeProbability : rewards[i].VideoProbability, 0);
    // With weights 10 and 20, r = 15 passes the first, becomes 5 and picks index 1; negative
    // weights count as 0.
    if (r < w) return int(i);
    r -= w;
  }
  return fallback;
}

float SpinRules::LandingAngle(int a, float u) {
  return LandingMin(a) + (LandingMax(a) - LandingMin(a)) * std::clamp(u, 0.f, 1.f);
}

int SpinRules::SectorAt(float angle) {
  float a = std::fmod(angle, 360.f);
  if (a < 0) a += 360;
  // A tiny negative angle can round up to exactly 360, which would give sector 8; the cap keeps it
  // at 7.
  return std::min(int(a / SectorDegrees), Sectors - 1);
}

int64_t SpinRules::RestRemaining(int64_t now, int64_t countTime) {
  if (countTime <= 0 || now - countTime >= RestSeconds) return -1;
  return std::min(countTime + RestSeconds - now, RestSeconds);
}
