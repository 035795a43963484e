#pragma once
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/RestingWorld.h"

class Collider;
class GameObject;
class PhysicsBody;
class Rigidbody;

// The rigid-body simulation of the current scene. Made on first use, stepped by the engine
// loop once per fixed step and dropped by Engine::Reset. Single precision, single thread.
class PhysicsWorld {
 public:
  // Surface of every body. Rolling resistance keeps cones and cylinders from rolling in
  // circles, which would keep a whole heap awake.
  static constexpr float kFriction = 0.8f;
  static constexpr float kRollingFriction = 0.15f;
  // How bodies come to rest and wake (see RestingWorld), tuned so that a dropped heap of 150
  // to 600 is wholly at rest within 2 s of the last object's release: seconds below the sleep
  // thresholds before a body rests, the default thresholds (units/s, rad/s), the speed of a
  // touching surface that wakes a resting body, how long a woken body is simulated, and the
  // share of a settling body's spin taken each second.
  static constexpr float kRestDelay = 0.1f;
  static constexpr float kLinearRest = 0.9f;
  static constexpr float kAngularRest = 2.0f;
  static constexpr float kWakeSpeed = 1.0f;
  static constexpr float kWakeGrace = 0.08f;
  static constexpr float kSettleSpin = 8.0f;

  static PhysicsWorld& Get();
  static PhysicsWorld* Existing();  // none until something physical was created

  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  glm::vec3 gravity() const { return gravity_; }
  void SetGravity(const glm::vec3& gravity);

  // A body rests once its speeds stayed below these (units/s, rad/s) for kRestDelay. Each
  // body rests on its own, so a settling heap stops body by body.
  float linearSleepThreshold() const { return linearSleep_; }
  float angularSleepThreshold() const { return angularSleep_; }
  void SetSleepThresholds(float linear, float angular);

  bool LayersCollide(int a, int b) const;
  void SetLayersCollide(int a, int b, bool collide);
  uint32_t CollisionMask(int layer) const;

  // A paused world is not stepped: every body keeps its pose, speed and sleep state until the
  // world is unpaused.
  bool paused() const { return paused_; }
  void SetPaused(bool paused) { paused_ = paused; }

  // One step of the simulation: bodies follow colliders and transforms changed by code, the
  // world moves on, transforms follow the bodies.
  void Step(float seconds);
  // Brings bodies up to date with their colliders and transforms (done by Step and by rays);
  // costs nothing when no transform, layer or collider changed since the last time.
  void Sync();
  void NoteChange() { ++changes_; }  // a body's shape or pending move changed

  size_t bodyCount() const { return bodies_.size(); }
  int CountAwake() const;  // dynamic bodies simulated (neither resting nor asleep)
  RestingWorld& dynamics() { return *world_; }
  btCollisionShape& placeholderShape() { return placeholder_; }

  // Called by the components as they come and go.
  void Attach(Collider& collider);
  void Detach(Collider& collider);
  void AddRigidbody(Rigidbody& rigidbody);
  void RemoveRigidbody(Rigidbody& rigidbody);

 private:
  // The nearest Rigidbody with a body on the object or above it.
  static Rigidbody* owningRigidbody(const GameObject& object);
  PhysicsBody& makeBody(GameObject& owner, Rigidbody* rigidbody);
  void destroyBody(PhysicsBody& body);

  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_{&config_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  std::unique_ptr<RestingWorld> world_;
  btSphereShape placeholder_{0.01f};

  bool paused_ = false;
  std::vector<std::unique_ptr<PhysicsBody>> bodies_;
  std::unordered_map<const GameObject*, PhysicsBody*> staticBodies_;
  uint32_t collide_[32];
  glm::vec3 gravity_{0, -9.81f, 0};
  float linearSleep_ = kLinearRest;
  float angularSleep_ = kAngularRest;
  struct Stamp {
    uint64_t transforms = 0, layers = 0, changes = 0;
    bool operator==(const Stamp&) const = default;
  };
  Stamp synced_;
  uint64_t changes_ = 1;
};
