#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/MeshData.h"

class PhysicsBody;
class Rigidbody;

// Base of every collider. A collider belongs to the nearest Rigidbody on its object or above
// it; without one it is static. All colliders of one body form one compound shape, placed
// and scaled with their objects. A disabled collider takes no part in collisions or rays.
class Collider : public Component {
 public:
  Collider() = default;
  Collider(const Collider& other) : Component(other) {}

  Rigidbody* attachedRigidbody() const;

  // The collider's parts in its object's local space, before the object's scale.
  virtual void AppendParts(std::vector<ColliderPart>& out) const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  static ColliderPart SimplePart(ColliderPart::Kind kind, const glm::vec3& center, const glm::vec3& size) {
    ColliderPart part;
    part.kind = kind;
    part.center = center;
    part.size = size;
    return part;
  }
  // Setters call this: the body is rebuilt before the next step or ray.
  void PartsChanged();

 private:
  friend class PhysicsWorld;
  PhysicsBody* body_ = nullptr;
};
