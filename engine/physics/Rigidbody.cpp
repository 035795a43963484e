/*
 * Stores a body's physics settings and applies them to the Bullet body behind body_ while there is
 * one. Settings are written to the fields first, so a change made without a body is kept, whereas
 * velocities, forces and torques act on the Bullet body directly and are dropped without one.
 * Requested poses wait in their own fields and are only flagged to the body.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

// The body pointer and any pending pose are left out, so a clone starts unattached and two
// components do not share one Bullet body.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Cloneable(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_),
      constraints_(other.constraints_) {}

void Rigidbody::OnEnable() { PhysicsWorld::Get().AddRigidbody(*this); }

void Rigidbody::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Existing()) world->RemoveRigidbody(*this);
}

void Rigidbody::SetMass(float mass) {
  // Bullet treats a mass of zero as static, so zero, negative and NaN masses become 1e-4.
  mass_ = mass > 0 ? mass : 1e-4f;
  if (body_) body_->ApplyMotion();
}

void Rigidbody::SetUseGravity(bool on) {
  useGravity_ = on;
  if (body_) body_->ApplyTuning();
}

void Rigidbody::SetIsKinematic(bool on) {
  // Setting the same value again must not reach the code below, which would stop a moving body.
  if (isKinematic_ == on) return;
  isKinematic_ = on;
  if (!body_) return;
  body_->body().setLinearVelocity(btVector3(0, 0, 0));
  body_->body().setAngularVelocity(btVector3(0, 0, 0));
  body_->ApplyMotion();
}

void Rigidbody::SetDrag(float drag) {
  drag_ = drag > 0 ? drag : 0;
  if (body_) body_->ApplyTuning();
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = drag > 0 ? drag : 0;
  if (body_) body_->ApplyTuning();
}

void Rigidbody::SetConstraints(uint8_t constraints) {
  constraints_ = constraints;
  if (body_) body_->ApplyTuning();
}

glm::vec3 Rigidbody::velocity() const { return body_ ? ToGlm(body_->body().getLinearVelocity()) : glm::vec3(0); }

void Rigidbody::SetVelocity(const glm::vec3& v) {
  if (!body_ || isKinematic_) return;
  // The factor scales each axis: (3, 4, 0) with factor (1, 0, 1) becomes (3, 0, 0).
  body_->body().setLinearVelocity(ToBt(v) * body_->body().getLinearFactor());
  // A zero velocity wakes nothing, so stopping a sleeping body leaves it asleep.
  if (glm::dot(v, v) > 0) body_->Wake();
}

glm::vec3 Rigidbody::angularVelocity() const {
  return body_ ? ToGlm(body_->body().getAngularVelocity()) : glm::vec3(0);
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
  if (!body_ || isKinematic_) return;
  body_->body().setAngularVelocity(ToBt(w) * body_->body().getAngularFactor());
  if (glm::dot(w, w) > 0) body_->Wake();
}

glm::vec3 Rigidbody::position() const {
  return body_ ? ToGlm(body_->body().getWorldTransform().getOrigin()) : transform().position();
}

glm::quat Rigidbody::rotation() const {
  return body_ ? ToGlm(body_->body().getWorldTransform().getRotation()) : transform().rotation();
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  if (!body_ || isKinematic_) return;
  body_->SyncFromTransform();  // a body made this frame gets its mass first, or the push is lost
  body_->Wake();
  btRigidBody& b = body_->body();
  switch (mode) {
    case ForceMode::Force: b.applyCentralForce(ToBt(force)); break;
    // Bullet divides by mass, so it is multiplied in first: acceleration 3 at mass 2 is force 6.
    case ForceMode::Acceleration: b.applyCentralForce(ToBt(force * mass_)); break;
    case ForceMode::Impulse: b.applyCentralImpulse(ToBt(force)); break;
    case ForceMode::VelocityChange:
      // Bullet's force and impulse calls apply the linear factor themselves; setting a velocity
      // does not.
      b.setLinearVelocity(b.getLinearVelocity() + ToBt(force) * b.getLinearFactor());
      break;
  }
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
  if (!body_ || isKinematic_) return;
  body_->SyncFromTransform();
  body_->Wake();
  btRigidBody& b = body_->body();
  btVector3 t = ToBt(torque);
  switch (mode) {
    case ForceMode::Force: b.applyTorque(t); break;
    case ForceMode::Impulse: b.applyTorqueImpulse(t); break;
    // Becomes a change of spin at once: 10 over a 0.02 s step adds 0.2 rad/s, whatever the
    // inertia.
    case ForceMode::Acceleration: t *= Time::fixedDeltaTime; [[fallthrough]];
    case ForceMode::VelocityChange: b.setAngularVelocity(b.getAngularVelocity() + t * b.getAngularFactor()); break;
  }
}

// A component without a body counts as asleep.
bool Rigidbody::IsSleeping() const { return !body_ || body_->body().getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::Sleep() {
  if (!body_) return;
  body_->body().setLinearVelocity(btVector3(0, 0, 0));
  body_->body().setAngularVelocity(btVector3(0, 0, 0));
  body_->Rest();
}

void Rigidbody::WakeUp() {
  if (body_) body_->Wake();
}

void Rigidbody::MovePosition(const glm::vec3& position) {
  // A later call replaces a position still waiting; the rotation is held separately, so either can
  // be set alone.
  movePosition_ = position;
  if (body_) body_->MarkMovePending();
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
  moveRotation_ = rotation;
  if (body_) body_->MarkMovePending();
}
