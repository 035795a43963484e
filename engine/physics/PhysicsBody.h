#pragma once
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"

class Collider;
class PhysicsWorld;
class Rigidbody;

// One simulated object of the world: a Rigidbody with the colliders on its object and below
// it, or the colliders of one object without a Rigidbody (static). Owned by the PhysicsWorld.
class PhysicsBody {
 public:
  PhysicsBody(PhysicsWorld& world, GameObject& owner, Rigidbody* rigidbody);
  ~PhysicsBody();
  PhysicsBody(const PhysicsBody&) = delete;
  PhysicsBody& operator=(const PhysicsBody&) = delete;

  GameObject& owner() const { return owner_; }
  Rigidbody* rigidbody() const { return rigidbody_; }
  btRigidBody& body() { return *body_; }
  const btRigidBody& body() const { return *body_; }
  bool inWorld() const { return inWorld_; }
  bool isDynamic() const { return dynamic_; }
  bool isAwake() const { return inWorld_ && body_->isActive(); }

  const std::vector<Collider*>& colliders() const { return colliders_; }
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  // The collider a shape part belongs to (part index of the compound, -1 when not one).
  Collider* ColliderOfPart(int part) const;
  void MarkShapeDirty();
  void MarkMovePending();  // MovePosition or MoveRotation was called

  // Mass and motion type (static, kinematic, dynamic) from the Rigidbody.
  void ApplyMotion();
  // Gravity, drag, frozen axes and sleeping from the Rigidbody and the world.
  void ApplyTuning();
  // Layer group and mask from the object's layer and the world's layer matrix.
  void ApplyFilter();

  // Before a step: rebuilds the shape when colliders changed, follows a Transform moved by
  // code, applies pending moves of a kinematic body.
  void SyncFromTransform() {
    if (shapeDirty_ || layer_ != owner_.layer() || !childPoses_.empty() || movePending_ ||
        poseVersion_ != owner_.transform().version())
      syncSlow();
  }
  // After a step: the simulated pose into the Transform.
  void WriteToTransform() {
    if (inWorld_ && (pendingWrite_ || (isDynamic() && body_->isActive()))) writeSlow();
  }

  // Brings a resting or sleeping body back into the simulation.
  void Wake();
  // Lets a dynamic body rest where it is.
  void Rest();
  // Wakes the resting bodies around this one (before it moves or goes, and after it moved).
  void WakeNeighbours();

 private:
  struct ChildPose {
    const Collider* collider;
    uint64_t version;
    btTransform relative;
    glm::vec3 scale;
  };

  void syncSlow();
  void writeSlow();
  void rebuild();
  bool rescale(const glm::vec3& scale);  // false when the shape must be built again
  void configureMotion();
  void configureTuning();
  bool computeFilter();  // true when group or mask changed
  void applyMoves();
  void teleport(const btTransform& pose);
  void enterWorld();
  void leaveWorld();
  btTransform ownerPose() const;
  btTransform relativePose(const Collider& collider) const;
  bool childCollidersMoved();
  void recordVersions();

  PhysicsWorld& world_;
  GameObject& owner_;
  Rigidbody* rigidbody_;
  std::vector<Collider*> colliders_;
  std::vector<Collider*> partColliders_;  // one per compound child
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::unique_ptr<btRigidBody> body_;
  std::vector<ChildPose> childPoses_;  // colliders on objects below the owner
  glm::vec3 builtScale_{0};  // the scale the shapes were made with
  glm::vec3 scale_{0};       // the scale they have now
  uint64_t poseVersion_ = 0;
  int layer_ = -1;
  int group_ = 0;
  int mask_ = 0;
  bool hasParts_ = false;
  bool inWorld_ = false;
  bool shapeDirty_ = true;
  bool dynamic_ = false;
  bool movePending_ = false;
  bool pendingWrite_ = false;  // moved by MovePosition: write even if not simulated
};
