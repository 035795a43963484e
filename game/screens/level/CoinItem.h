#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

// A flying coin: bursts out of its start point, then dives into the counter.
class CoinItem : public Cloneable<CoinItem> {
 public:
  glm::vec3 endpos{0};

  void PlayJumpCollect(glm::vec2 StartPos, glm::vec2 EndPos, float radius);
};
