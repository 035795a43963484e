#pragma once
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

// Dark outlines where depth or surface direction jumps, drawn over the camera's picture from
// its depth-and-normals texture.
class EdgeEffectDepthNormal : public Component, public ImageEffect {
 public:
  Material edgeEffectMaterial{"MyShader/EdgeEffectDepthNormal", "EdgeEffect"};
  glm::vec4 edgeColor{0, 0, 0, 1};
  glm::vec4 nonEdgeColor{1, 1, 1, 1};
  int sampleRange = 1;
  float normalDiffThreshold = 0.2f;
  float depthDiffThreshold = 2;
  float EffectPercentage = 0.1f;

  void OnEnable() override;
  void OnDisable() override;
  void OnRenderImage(ImageEffectContext& context) override;
};
