#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/Component.h"

// The scene's sun: a directional light shining along its transform's forward axis, with a
// shadow map when shadows are on in the render settings. The first enabled light is used.
class Light : public Cloneable<Light> {
 public:
  glm::vec4 color{1, 0.97f, 0.92f, 1};
  float intensity = 0.62f;
  bool shadows = true;
  float shadowStrength = 0.6f;  // 0: no darkening, 1: black
  float shadowDistance = 40;    // world units from the camera covered by the shadow map

  static Light* main();

  void OnEnable() override;
  void OnDisable() override;
};

// Ambient light: a sky colour from above and a ground colour from below.
struct AmbientLight {
  static inline glm::vec3 sky{0.50f, 0.53f, 0.60f};
  static inline glm::vec3 ground{0.36f, 0.32f, 0.32f};
};
