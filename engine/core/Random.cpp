/*
 * Draws every random value from one shared Mersenne Twister, so the results depend on the seed and
 * on the order and number of calls. The rejection loops use a varying number of draws.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <random>

namespace {

struct Generator {
  uint32_t seed = 5489u;
  std::mt19937 engine{5489u};
};

Generator& gen() {
  static Generator g;
  return g;
}

}  // namespace

void Random::InitState(uint32_t seed) {
  gen().seed = seed;
  gen().engine.seed(seed);
}

uint32_t Random::Seed() { return gen().seed; }
uint32_t Random::NextUInt() { return gen().engine(); }

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Unbiased bounded integer by rejection; the same on every platform.
  uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(min));
  // Largest multiple of span that fits in 2^32. For a span of 10 it is 4294967290, so the top 6
  // draws are thrown away and each remainder is equally likely.
  uint64_t limit = (uint64_t(1) << 32) - ((uint64_t(1) << 32) % span);
  uint64_t r;
  do r = NextUInt();
  while (r >= limit);
  return int(int64_t(min) + int64_t(r % span));
}

// The divisor is the largest possible draw, which makes 1 reachable.
float Random::value() { return float(double(NextUInt()) / 4294967295.0); }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

glm::vec3 Random::insideUnitSphere() {
  for (;;) {
    glm::vec3 p(Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f));
    // Corners of the cube are redrawn, as pulling them inward would crowd the points unevenly.
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.f) return p;
  }
}

glm::vec3 Random::onUnitSphere() {
  for (;;) {
    glm::vec3 p = insideUnitSphere();
    float len = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    // Redraws points too near the centre, where the division would be by almost zero.
    if (len > 1e-4f) return p / len;
  }
}

glm::vec2 Random::insideUnitCircle() {
  for (;;) {
    glm::vec2 p(Range(-1.f, 1.f), Range(-1.f, 1.f));
    if (p.x * p.x + p.y * p.y <= 1.f) return p;
  }
}
