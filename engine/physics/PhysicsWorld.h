#pragma once
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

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
  // Seconds a body must stay below the sleep thresholds before it sleeps (short enough that a
  // settled heap of 300 sleeps within 3 s of the last drop).
  static constexpr float kSleepDelay = 0.4f;

  static PhysicsWorld& Get();
  static PhysicsWorld* Existing();  // none until something physical was created

  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  glm::vec3 gravity() const { return gravity_; }
  void SetGravity(const glm::vec3& gravity);

  // A body sleeps once its speeds stayed below these (units/s, rad/s) for a second. A heap
  // is one island: it sleeps only when every body in it is slow enough, so the thresholds are
  // well above Bullet's defaults.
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
  // Brings bodies up to date with their colliders and transforms (done by Step and by rays).
  void Sync();

  size_t bodyCount() const { return bodies_.size(); }
  int CountAwake() const;  // dynamic bodies not asleep
  btDiscreteDynamicsWorld& dynamics() { return *world_; }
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
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  btSphereShape placeholder_{0.01f};

  bool paused_ = false;
  std::vector<std::unique_ptr<PhysicsBody>> bodies_;
  std::unordered_map<const GameObject*, PhysicsBody*> staticBodies_;
  uint32_t collide_[32];
  glm::vec3 gravity_{0, -9.81f, 0};
  float linearSleep_ = 1.6f;
  float angularSleep_ = 2.5f;
};
