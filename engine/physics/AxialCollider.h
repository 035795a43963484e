#pragma once
#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"

// A round shape along the object's y axis — capsule, cylinder or cone — given by its centre,
// radius and full height.
template <class Derived, ColliderPart::Kind Shape>
class AxialCollider : public Cloneable<Derived, Collider> {
 public:
  const glm::vec3& center() const { return center_; }
  float radius() const { return radius_; }
  float height() const { return height_; }
  void SetCenter(const glm::vec3& c) { change(center_, c); }
  void SetRadius(float r) { change(radius_, r); }
  void SetHeight(float h) { change(height_, h); }
  void AppendParts(std::vector<ColliderPart>& out) const override {
    out.push_back(Collider::SimplePart(Shape, center_, glm::vec3(radius_, height_, radius_)));
  }

 protected:
  explicit AxialCollider(float height) : height_(height) {}

 private:
  template <class T>
  void change(T& field, const T& value) {
    field = value;
    this->PartsChanged();
  }
  glm::vec3 center_{0};
  float radius_ = 0.5f;
  float height_;
};

// A capsule; its height is the full length, caps included.
class CapsuleCollider : public AxialCollider<CapsuleCollider, ColliderPart::Kind::Capsule> {
 public:
  CapsuleCollider() : AxialCollider(2) {}
};

// A cylinder centred on its centre.
class CylinderCollider : public AxialCollider<CylinderCollider, ColliderPart::Kind::Cylinder> {
 public:
  CylinderCollider() : AxialCollider(1) {}
};

// A cone with its base below and its tip above its centre.
class ConeCollider : public AxialCollider<ConeCollider, ColliderPart::Kind::Cone> {
 public:
  ConeCollider() : AxialCollider(1) {}
};
