/*
 * Keeps a cylinder's dimensions, reports changes through PartsChanged and emits one part with the
 * radius, not the diameter, in x and z.
 */
#include "engine/physics/CylinderCollider.h"

void CylinderCollider::SetCenter(const glm::vec3& c) {
  center_ = c;
  PartsChanged();
}

void CylinderCollider::SetRadius(float r) {
  radius_ = r;
  PartsChanged();
}

void CylinderCollider::SetHeight(float h) {
  height_ = h;
  PartsChanged();
}

void CylinderCollider::AppendParts(std::vector<ColliderPart>& out) const {
  out.push_back(SimplePart(ColliderPart::Kind::Cylinder, center_, glm::vec3(radius_, height_, radius_)));
}
