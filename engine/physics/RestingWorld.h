#pragma once
#include <btBulletDynamicsCommon.h>

#include <unordered_map>
#include <utility>
#include <vector>

// A dynamics world in which every body comes to rest on its own. Bullet puts a whole island of
// touching bodies to sleep at once, and a heap is one island: a single pick or a single
// jittering body keeps all of it simulated. Here a body that stayed slower than its sleeping
// thresholds for `restDelay` seconds, with something under it, rests: it keeps its place and
// holds up what lies on it, but is no longer simulated. A body that is still speeding up is
// left to move on: one that starts to tip over an edge is slow at first, and would otherwise
// stop in mid-fall; so is one with nothing under it (at the top of a throw against a wall).
// It comes back when something moving touches it (faster than `wakeSpeed` at the contact, or
// stopped by it from that speed), when what it lies on moves away from under it, when it is
// pushed or moved by code, or when something near it is moved or removed.
class RestingWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  float restDelay = 0.5f;   // seconds below the thresholds before a body rests
  float wakeSpeed = 0.4f;   // units/s of a touching body's surface that wake a resting one
  float supportGap = 0.01f;  // a gap this wide under a resting body wakes it
  float wakeGrace = 0.2f;    // a woken body is simulated at least this long
  // A body held up by something, within `settleBand` times its thresholds and slowing down,
  // loses this share of its spin a second: what is left of a tumble dies away sooner.
  float settleSpin = 0;
  float settleBand = 3;
  // Nothing holds up a body that is slow only at the top of a throw; one slow this long
  // without anything under it is wedged (between walls, say) and rests too.
  float wedgedDelay = 0.5f;
  // Growth of its speed a second, as a share of the thresholds, that keeps a slow body moving.
  float speedingUp = 2.5f;

  static bool IsResting(const btCollisionObject& object) { return object.getUserIndex3() == kRestingTag; }
  int restingCount() const { return int(resting_.size()); }

  // Lets a dynamic body rest now (it must be in this world).
  void Rest(btRigidBody& body);
  // Brings a resting body back into the simulation; any other body is simply activated.
  void Wake(btRigidBody& body);
  // Wakes every resting body whose bounding box meets the box, or the object's own box.
  void WakeAround(const btVector3& aabbMin, const btVector3& aabbMax);
  void WakeAround(const btCollisionObject& object);

  void removeRigidBody(btRigidBody* body) override;

 protected:
  void predictUnconstraintMotion(btScalar timeStep) override;  // notes each body's velocity
  void updateActivationState(btScalar timeStep) override;
  // As Bullet moves the bodies, but a fast body's sweep stops only at what stands still.
  void integrateTransforms(btScalar timeStep) override;

 private:
  static constexpr int kRestingTag = 0x5e57;
  struct Saved {
    btScalar mass;
    btVector3 inertia;
  };

  void wakeDisturbed();
  btScalar slowness(const btRigidBody& body) const;  // the larger share of the two thresholds
  bool disturbs(const btPersistentManifold& m, bool restingIsFirst) const;
  // Whether something holds the body up (a contact whose push has an upward part).
  bool heldUp(const btRigidBody& body);

  std::unordered_map<const btRigidBody*, Saved> resting_;
  std::unordered_map<const btRigidBody*, btScalar> slowSince_;  // slowness when its slow spell began
  // Velocities at the start of the step (linear, angular), at each body's user index 2: what
  // hit a resting body hard has been stopped by it by the end of the step.
  std::vector<std::pair<btVector3, btVector3>> startVelocity_;
  static constexpr btScalar kNoticeable = 0.2f;  // slowness below which a body counts as still
  static constexpr btScalar kSupportSlope = 0.05f;  // upward share of a contact's push that holds a body up (a wall's has none)
  std::vector<char> heldUp_;  // at each body's user index 2, found once a step when first asked
  bool heldUpKnown_ = false;
  std::vector<btScalar> slowness_, lastSlowness_;  // this step's and the last, by place in the body list
};
