/*
 * Keeps a box's centre and size, reports changes through PartsChanged and hands both out as one
 * part.
 */
#include "engine/physics/BoxCollider.h"

void BoxCollider::SetCenter(const glm::vec3& c) {
  center_ = c;
  PartsChanged();
}

void BoxCollider::SetSize(const glm::vec3& s) {
  size_ = s;
  PartsChanged();
}

void BoxCollider::AppendParts(std::vector<ColliderPart>& out) const {
  out.push_back(SimplePart(ColliderPart::Kind::Box, center_, size_));
}
