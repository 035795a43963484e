#pragma once
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <optional>

#include "engine/core/Component.h"

class PhysicsBody;

// How AddForce and AddTorque read their vector.
enum class ForceMode {
  Force,           // mass-scaled, spread over the next step
  Impulse,         // mass-scaled, at once
  VelocityChange,  // at once, mass ignored
  Acceleration,    // over the next step, mass ignored
};

// Axes a body may not move along or turn about.
enum RigidbodyConstraints : uint8_t {
  FreezeNone = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
  FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
  FreezeAll = FreezePosition | FreezeRotation,
};

// Makes its object move under the physics simulation. The body's pose is written to the
// Transform after every step; moving the Transform by code moves (teleports) the body.
// A kinematic body is moved only by code and pushes dynamic bodies out of its way.
class Rigidbody : public Cloneable<Rigidbody> {
 public:
  Rigidbody() = default;
  Rigidbody(const Rigidbody& other);

  float mass() const { return mass_; }
  void SetMass(float mass);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool on);
  // Becoming kinematic stops the body; becoming dynamic again starts it at rest.
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool on);
  // Share of velocity lost per second (0: none); the usual damping of engines of this kind.
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  uint8_t constraints() const { return constraints_; }
  void SetConstraints(uint8_t constraints);

  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& v);
  glm::vec3 angularVelocity() const;  // radians per second
  void SetAngularVelocity(const glm::vec3& w);
  glm::vec3 position() const;  // the body's pose after the last step
  glm::quat rotation() const;

  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  // Kinematic bodies travel to the pose during the next step, pushing what is in the way;
  // dynamic bodies are placed there.
  void MovePosition(const glm::vec3& position);
  void MoveRotation(const glm::quat& rotation);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsBody;
  friend class PhysicsWorld;
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  uint8_t constraints_ = FreezeNone;
  std::optional<glm::vec3> movePosition_;
  std::optional<glm::quat> moveRotation_;
  PhysicsBody* body_ = nullptr;
};
