/*
 * Keeps a capsule's dimensions, reports changes through PartsChanged and emits one part whose size
 * holds the radius in x and z, height in y.
 */
#include "engine/physics/CapsuleCollider.h"

void CapsuleCollider::SetCenter(const glm::vec3& c) {
  center_ = c;
  PartsChanged();
}

void CapsuleCollider::SetRadius(float r) {
  radius_ = r;
  PartsChanged();
}

void CapsuleCollider::SetHeight(float h) {
  height_ = h;
  PartsChanged();
}

void CapsuleCollider::AppendParts(std::vector<ColliderPart>& out) const {
  out.push_back(SimplePart(ColliderPart::Kind::Capsule, center_, glm::vec3(radius_, height_, radius_)));
}
