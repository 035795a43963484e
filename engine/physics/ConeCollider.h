#pragma once
#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"

// A cone along the object's y axis, base below and tip above its centre.
class ConeCollider : public Cloneable<ConeCollider, Collider> {
 public:
  const glm::vec3& center() const { return center_; }
  float radius() const { return radius_; }
  float height() const { return height_; }
  void SetCenter(const glm::vec3& c);
  void SetRadius(float r);
  void SetHeight(float h);
  void AppendParts(std::vector<ColliderPart>& out) const override;

 private:
  glm::vec3 center_{0};
  float radius_ = 0.5f;
  float height_ = 1;
};
