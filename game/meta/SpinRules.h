#pragma once
#include <cstdint>
#include <vector>

struct SpinRewardData;

// The spin wheel's decisions: the weighted draw, where the wheel stops, and the rest.
struct SpinRules {
  static constexpr int Sectors = 8;
  static constexpr float SectorDegrees = 45;
  static constexpr int64_t RestSeconds = 43200;  // 12 hours after the video spin

  // The prize for a draw `r` in 0..99: walk the weights (free or video) in table order;
  // when they sum to less than 100 and the walk passes them all, `fallback` stays.
  static int Draw(const std::vector<SpinRewardData>& rewards, bool freeSpin, int r, int fallback);
  // Where the wheel comes to rest for prize `a`, from a uniform `u` in 0..1: inside sector a,
  // 3 and 4 degrees from its edges.
  static float LandingAngle(int a, float u);
  static float LandingMin(int a) { return float(a) * SectorDegrees + 3; }
  static float LandingMax(int a) { return float(a + 1) * SectorDegrees - 4; }
  // The sector under the pointer when the wheel stands at `angle` degrees.
  static int SectorAt(float angle);
  // The sector's own turn on the wheel.
  static float SectorAngle(int index) { return -SectorDegrees * float(index) - SectorDegrees / 2; }

  // Seconds left in the rest that began at `countTime`, or -1 when the wheel is free. A clock
  // set back before the rest began never makes it longer than 12 hours from now.
  static int64_t RestRemaining(int64_t now, int64_t countTime);
};
