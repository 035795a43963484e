#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.h"

class Transform;

// Shrinks the particle effects below it on screens narrower than 9:16, in proportion.
class UIParticleScale : public Component {
 public:
  struct ScaleData {
    Transform* transform = nullptr;
    glm::vec3 beginScale{1, 1, 1};
  };
  std::vector<ScaleData> scaleDatas;

  void Awake() override;  // records the effects' scales, inactive ones included
  void Start() override;  // applies the screen's shape

  static constexpr float ReferenceAspect = 0.5625f;
};
