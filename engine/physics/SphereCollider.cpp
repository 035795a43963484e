/*
 * Describes a ball as one sphere part with its radius in every size component, calling
 * PartsChanged after each edit.
 */
#include "engine/physics/SphereCollider.h"

void SphereCollider::SetCenter(const glm::vec3& c) {
  center_ = c;
  PartsChanged();
}

void SphereCollider::SetRadius(float r) {
  radius_ = r;
  PartsChanged();
}

void SphereCollider::AppendParts(std::vector<ColliderPart>& out) const {
  out.push_back(SimplePart(ColliderPart::Kind::Sphere, center_, glm::vec3(radius_)));
}
