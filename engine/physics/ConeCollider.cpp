/*
 * Keeps a cone's dimensions, reports changes through PartsChanged and emits one part sized by
 * radius in x and z, full height in y.
 */
#include "engine/physics/ConeCollider.h"

void ConeCollider::SetCenter(const glm::vec3& c) {
  center_ = c;
  PartsChanged();
}

void ConeCollider::SetRadius(float r) {
  radius_ = r;
  PartsChanged();
}

void ConeCollider::SetHeight(float h) {
  height_ = h;
  PartsChanged();
}

void ConeCollider::AppendParts(std::vector<ColliderPart>& out) const {
  out.push_back(SimplePart(ColliderPart::Kind::Cone, center_, glm::vec3(radius_, height_, radius_)));
}
