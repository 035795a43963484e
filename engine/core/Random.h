#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// The one random generator of the game. Seeding it reproduces a run.
struct Random {
  static void InitState(uint32_t seed);
  static uint32_t Seed();
  static uint32_t NextUInt();
  // Integer in [min, maxExclusive); min when the range is empty.
  static int Range(int min, int maxExclusive);
  // Float in [min, max], both ends included.
  static float Range(float min, float max);
  static float value();  // [0, 1]
  static glm::vec3 insideUnitSphere();
  static glm::vec3 onUnitSphere();
  static glm::vec2 insideUnitCircle();
};
