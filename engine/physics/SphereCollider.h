#pragma once
#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"

// A ball; the largest axis of the object's scale scales its radius.
class SphereCollider : public Cloneable<SphereCollider, Collider> {
 public:
  const glm::vec3& center() const { return center_; }
  float radius() const { return radius_; }
  void SetCenter(const glm::vec3& c);
  void SetRadius(float r);
  void AppendParts(std::vector<ColliderPart>& out) const override;

 private:
  glm::vec3 center_{0};
  float radius_ = 0.5f;
};
