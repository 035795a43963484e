/*
 * Attaches a collider to the physics world while it is enabled and marks its body's shape dirty on
 * changes, if it has a body.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

Rigidbody* Collider::attachedRigidbody() const { return body_ ? body_->rigidbody() : nullptr; }

void Collider::OnEnable() { PhysicsWorld::Get().Attach(*this); }

void Collider::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Existing()) world->Detach(*this);
}

void Collider::PartsChanged() {
  if (body_) body_->MarkShapeDirty();
}
