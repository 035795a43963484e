#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"

class MeshRenderer;

// Stretches a flat picture (its object's mesh and material) over the main camera's whole
// view, `distance` in front of the camera: a backdrop that fits any screen shape.
class SpriteFull : public Cloneable<SpriteFull> {
 public:
  static constexpr int kRenderQueue = 2980;  // after the opaque objects, before the transparent ones

  MeshRenderer* spriteRenderer = nullptr;
  float distance = 1;

  void Awake() override;
  void LateUpdate() override;
  void OnCloned(const CloneMap& map) override { spriteRenderer = map.Remap(spriteRenderer); }

  // Width and height of the view at `distance` in front of the camera, in world units.
  static glm::vec2 ViewSize(const class Camera& camera, float distance);

 private:
  glm::vec2 spriteSize() const;
};
