#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

// Dark outlines around each object and where one part of an object stands in front of another,
// drawn over the camera's picture from its depth-and-identity picture: a silhouette wherever
// two objects meet, whatever their surfaces do, so faceted, curved and see-through models all
// get one clean stroke. Lines are `sampleRange` pixels wide on a view up to kLineReferenceHeight
// pixels tall and widen in step on taller views. `depthDiffThreshold` is how far (in line
// widths) a part must stand in front of the surface around it to be outlined within its object;
// the picture holds no surface directions, so `normalDiffThreshold` has no effect on it.
class EdgeEffectDepthNormal : public Component, public ImageEffect {
 public:
  static constexpr float kLineReferenceHeight = 720;

  Material edgeEffectMaterial{"MyShader/EdgeEffectDepthNormal", "EdgeEffect"};
  glm::vec4 edgeColor{0, 0, 0, 1};
  glm::vec4 nonEdgeColor{1, 1, 1, 1};
  int sampleRange = 1;
  float normalDiffThreshold = 0.2f;
  float depthDiffThreshold = 2;
  float EffectPercentage = 0.1f;
  // Lines between two scenery surfaces (MeshRenderer::scenery) are drawn only on points inside
  // this world-space box; the field keeps them to itself.
  glm::vec3 sceneryClipMin{-1e6f}, sceneryClipMax{1e6f};

  // The line width in pixels on a view this many pixels tall.
  float LineWidth(float viewHeight) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnRenderImage(ImageEffectContext& context) override;
};
