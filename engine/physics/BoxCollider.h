#pragma once
#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"

// A box of the given full size around a centre in the object's space.
class BoxCollider : public Cloneable<BoxCollider, Collider> {
 public:
  const glm::vec3& center() const { return center_; }
  const glm::vec3& size() const { return size_; }
  void SetCenter(const glm::vec3& c);
  void SetSize(const glm::vec3& s);
  void AppendParts(std::vector<ColliderPart>& out) const override;

 private:
  glm::vec3 center_{0};
  glm::vec3 size_{1};
};
