/*
 * Ties one Bullet rigid body to its owner object and keeps the two in step. Changes only set flags
 * or raise version numbers; before a step or a ray, syncSlow looks at them and rescales, teleports
 * or rebuilds the body, then applies pending moves. After a step writeSlow copies the pose back
 * and records the new versions, so that the body's own write is not taken for a move made by code.
 * What Bullet reads only on insertion is changed by leaving and re-entering the world.
 */
#include "engine/physics/PhysicsBody.h"

#include <algorithm>
#include <cmath>
#include <glm/vector_relational.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shapes.h"
#include "engine/physics/TightCompoundShape.h"

namespace {

// Drag d takes a share d·dt of the velocity each step (v /= 1 + d·dt); Bullet's damping b
// multiplies it by (1 − b)^dt instead.
btScalar dampingFor(float drag) {
  float dt = Time::fixedDeltaTime;
  if (drag <= 0 || dt <= 0) return 0;
  // Solves (1 − b)^dt = 1 / (1 + d·dt) for b. Drag 1 with dt 0.02 gives 1 − 1.02^−50, about 0.63.
  return 1 - std::pow(1 + drag * dt, -1 / dt);
}

// Expects the bits of x, y and z side by side from firstBit up. A set bit gives factor 0, which
// freezes the axis: bits 101 give (0, 1, 0).
btVector3 freeAxes(uint8_t constraints, uint8_t firstBit) {
  return btVector3(constraints & firstBit ? 0 : 1, constraints & (firstBit << 1) ? 0 : 1,
                   constraints & (firstBit << 2) ? 0 : 1);
}

bool isIdentity(const btTransform& x) {
  // A quaternion and its negative are the same rotation, so w near −1 passes as well.
  return x.getOrigin().length2() < 1e-12f && std::abs(std::abs(x.getRotation().w()) - 1) < 1e-6f;
}

bool samePose(const btTransform& a, const btTransform& b) {
  return (a.getOrigin() - b.getOrigin()).length2() < 1e-10f && std::abs(a.getRotation().dot(b.getRotation())) > 1 - 1e-7f;
}

}  // namespace

PhysicsBody::PhysicsBody(PhysicsWorld& world, GameObject& owner, Rigidbody* rigidbody)
    : world_(world), owner_(owner), rigidbody_(rigidbody) {
  // Mass 0 and the placeholder shape serve until the first sync: shapeDirty_ starts out true, so
  // rebuild then makes the real shape and enters the world.
  body_ = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &world.placeholderShape()));
  body_->setUserPointer(this);
}

PhysicsBody::~PhysicsBody() {
  // Bullet's world holds a plain pointer to the body, so it must be taken out before body_ and
  // shapes_ are freed.
  if (inWorld_) leaveWorld();
}

void PhysicsBody::AddCollider(Collider& collider) {
  colliders_.push_back(&collider);
  MarkShapeDirty();
}

void PhysicsBody::RemoveCollider(Collider& collider) {
  std::erase(colliders_, &collider);
  // The Bullet shape keeps its old parts until the rebuild. Slots are nulled rather than erased,
  // because erasing would shift the part indices of the other colliders.
  std::replace(partColliders_.begin(), partColliders_.end(), &collider, static_cast<Collider*>(nullptr));
  std::erase_if(childPoses_, [&](const ChildPose& p) { return p.collider == &collider; });
  MarkShapeDirty();
}

void PhysicsBody::MarkShapeDirty() {
  shapeDirty_ = true;
  world_.NoteChange();
}

void PhysicsBody::MarkMovePending() {
  movePending_ = true;
  world_.NoteChange();
}

Collider* PhysicsBody::ColliderOfPart(int part) const {
  if (partColliders_.empty()) return nullptr;
  // An index outside the list, such as the −1 of a body with a single shape, falls back to the
  // first part's collider.
  return part >= 0 && part < int(partColliders_.size()) ? partColliders_[part] : partColliders_.front();
}

void PhysicsBody::ApplyMotion() {
  bool was = inWorld_;
  // Bullet sorts bodies into static and moving ones as they are added, so a new motion type needs
  // a new insertion. Leaving also wakes a resting body, which gives it back its mass before the
  // new one is set.
  if (was) leaveWorld();
  configureMotion();
  configureTuning();
  if (was) enterWorld();
}

void PhysicsBody::ApplyTuning() { configureTuning(); }

void PhysicsBody::ApplyFilter() {
  // The filter is computed even outside the world, so that the next enterWorld uses current
  // values.
  if (!computeFilter() || !inWorld_) return;
  leaveWorld();
  enterWorld();
  if (isDynamic()) Wake();  // it may now fall where it rested
}

bool PhysicsBody::computeFilter() {
  layer_ = owner_.layer();
  // A body without parts still moves but meets nothing, rays included.
  int group = hasParts_ ? int(Layers::Bit(layer_)) : 0;
  int mask = hasParts_ ? int(world_.CollisionMask(layer_)) : 0;
  bool changed = group != group_ || mask != mask_;
  group_ = group;
  mask_ = mask;
  return changed;
}

void PhysicsBody::configureMotion() {
  btRigidBody& b = *body_;
  const btVector3 zero(0, 0, 0);
  dynamic_ = rigidbody_ && !rigidbody_->isKinematic();
  int flags = b.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (!rigidbody_) {
    b.setMassProps(0, zero);
    flags |= btCollisionObject::CF_STATIC_OBJECT;
  } else if (rigidbody_->isKinematic()) {
    b.setMassProps(0, zero);
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  } else {
    // Bullet takes mass 0 as immovable, so a dynamic body keeps at least a tiny mass.
    btScalar mass = std::max(rigidbody_->mass(), 1e-4f);
    btVector3 inertia = zero;
    if (hasParts_) b.getCollisionShape()->calculateLocalInertia(mass, inertia);
    b.setMassProps(mass, inertia);
  }
  b.setCollisionFlags(flags);
  b.updateInertiaTensor();
  // With a bounding radius of 1, a dynamic body is swept once it moves more than 0.5 in a step, as
  // a sphere of radius 0.4.
  btScalar ccd = 0, swept = 0;
  if (isDynamic() && hasParts_) {
    btVector3 center;
    btScalar radius;
    b.getCollisionShape()->getBoundingSphere(center, radius);
    ccd = radius * 0.5f;  // fast throws must not pass through walls
    swept = radius * 0.4f;
  }
  b.setFriction(PhysicsWorld::kFriction);
  b.setRollingFriction(isDynamic() ? PhysicsWorld::kRollingFriction : 0);
  b.setSpinningFriction(isDynamic() ? PhysicsWorld::kRollingFriction : 0);
  b.setCcdMotionThreshold(ccd);
  b.setCcdSweptSphereRadius(swept);
}

void PhysicsBody::configureTuning() {
  if (!rigidbody_) return;
  const Rigidbody& rb = *rigidbody_;
  btRigidBody& b = *body_;
  if (rb.useGravity()) {
    b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    b.setGravity(ToBt(world_.gravity()));
  } else {
    // Without this flag Bullet would set the world's gravity again whenever the body is added.
    b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.setGravity(btVector3(0, 0, 0));
  }
  b.setDamping(dampingFor(rb.drag()), dampingFor(rb.angularDrag()));
  b.setLinearFactor(freeAxes(rb.constraints(), FreezePositionX));
  b.setAngularFactor(freeAxes(rb.constraints(), FreezeRotationX));
  b.setSleepingThresholds(world_.linearSleepThreshold(), world_.angularSleepThreshold());
  // A resting body is not simulated and would not notice new gravity or a released axis.
  if (isDynamic()) Wake();
}

void PhysicsBody::syncSlow() {
  if (owner_.layer() != layer_) ApplyFilter();
  const Transform& t = owner_.transform();
  bool moved = t.version() != poseVersion_;
  // The rebuild is the fallback when rescale refuses. After a successful rescale the pose is still
  // brought over by the teleport below.
  if (moved && t.lossyScale() != scale_ && !rescale(t.lossyScale())) shapeDirty_ = true;
  if (!childPoses_.empty() && childCollidersMoved()) shapeDirty_ = true;
  if (shapeDirty_)
    rebuild();
  else if (moved)
    teleport(ownerPose());
  // Comes last, so a requested position wins over a Transform edit, while a rotation that was not
  // requested keeps the one just synced.
  applyMoves();
  recordVersions();
}

void PhysicsBody::writeSlow() {
  if (!rigidbody_) return;
  pendingWrite_ = false;
  const btTransform& x = body_->getWorldTransform();
  owner_.transform().SetPositionAndRotation(ToGlm(x.getOrigin()), ToGlm(x.getRotation()));
  recordVersions();
}

void PhysicsBody::Wake() {
  // In the world a resting body has had its mass taken away, and only RestingWorld can give it
  // back.
  if (inWorld_)
    world_.dynamics().Wake(*body_);
  else
    body_->activate(true);
}

void PhysicsBody::Rest() {
  if (!inWorld_) return;
  if (isDynamic())
    world_.dynamics().Rest(*body_);
  else
    body_->setActivationState(ISLAND_SLEEPING);
}

void PhysicsBody::WakeNeighbours() {
  if (inWorld_) world_.dynamics().WakeAround(*body_);
}

bool PhysicsBody::rescale(const glm::vec3& scale) {
  // A built scale of zero cannot be divided by, and colliders below the owner have offsets and
  // scales of their own.
  if (!hasParts_ || !childPoses_.empty() || glm::any(glm::equal(builtScale_, glm::vec3(0)))) return false;
  glm::vec3 ratio = scale / builtScale_;
  float r = ratio.x;
  if (!(std::abs(r) > 1e-6f) || std::abs(ratio.y - r) > 1e-4f * std::abs(r) || std::abs(ratio.z - r) > 1e-4f * std::abs(r))
    return false;  // only an even change of size keeps the shapes
  WakeNeighbours();
  // Must come before configureMotion: waking a resting body restores the mass and inertia saved
  // when it went to rest, which would overwrite the new ones.
  Wake();
  // Scaling is relative to the built size, not to the last one: built at 2 and now at 3 gives 1.5.
  body_->getCollisionShape()->setLocalScaling(btVector3(std::abs(r), std::abs(r), std::abs(r)));
  scale_ = scale;
  configureMotion();  // inertia and swept radius follow the size
  // The world refreshes bounds only for active bodies, so those of a static or sleeping one are
  // updated by hand.
  if (inWorld_) world_.dynamics().updateSingleAabb(body_.get());
  return true;
}

void PhysicsBody::rebuild() {
  // The body must be out of the world before its shapes are freed, and its shape must not be used
  // until the new root is set below.
  if (inWorld_) leaveWorld();
  shapes_.clear();
  partColliders_.clear();
  childPoses_.clear();
  builtScale_ = scale_ = owner_.transform().lossyScale();

  std::vector<std::pair<btTransform, btCollisionShape*>> placed;
  std::vector<ColliderPart> parts;
  for (Collider* c : colliders_) {
    parts.clear();
    c->AppendParts(parts);
    glm::vec3 scale = c->transform().lossyScale();
    btTransform relative = relativePose(*c);
    if (&c->gameObject() != &owner_) childPoses_.push_back({c, c->transform().version(), relative, scale});
    for (const ColliderPart& part : parts) {
      auto shape = MakeShape(part, scale);
      // A part that yields no shape is left out of both lists, so index i in partColliders_ still
      // names the collider of compound child i.
      if (!shape) continue;
      // Only the part's center needs scaling; the relative pose comes from world positions, which
      // already contain it.
      btTransform local = PlacesItself(part) ? btTransform::getIdentity() : ToBt(part.center * scale, part.rotation);
      placed.push_back({relative * local, shape.get()});
      partColliders_.push_back(c);
      shapes_.push_back(std::move(shape));
    }
  }

  hasParts_ = !placed.empty();
  btCollisionShape* root = &world_.placeholderShape();
  // A lone shape at the body's origin needs no compound. This also keeps it convex, which the
  // sweep for fast bodies in RestingWorld requires.
  if (placed.size() == 1 && isIdentity(placed[0].first)) {
    root = placed[0].second;
  } else if (hasParts_) {
    auto compound = std::make_unique<TightCompoundShape>(placed.size() > 8, int(placed.size()));
    for (auto& [pose, shape] : placed) compound->addChildShape(pose, shape);
    root = compound.get();
    shapes_.push_back(std::move(compound));
  }
  body_->setCollisionShape(root);
  shapeDirty_ = false;

  // The order matters: motion needs the new shape and hasParts_, tuning needs dynamic_ from
  // motion, and enterWorld needs the group and mask from computeFilter.
  configureMotion();
  configureTuning();
  computeFilter();
  btTransform pose = ownerPose();
  body_->setWorldTransform(pose);
  body_->setInterpolationWorldTransform(pose);
  enterWorld();
}

void PhysicsBody::teleport(const btTransform& pose) {
  WakeNeighbours();
  body_->setWorldTransform(pose);
  // With both poses equal, a kinematic body gets no velocity from the jump.
  body_->setInterpolationWorldTransform(pose);
  if (rigidbody_) Wake();
  if (!inWorld_) return;
  // Must come before the second wake, which searches around the body's stored bounds.
  world_.dynamics().updateSingleAabb(body_.get());
  WakeNeighbours();
}

void PhysicsBody::applyMoves() {
  movePending_ = false;
  if (!rigidbody_ || (!rigidbody_->movePosition_ && !rigidbody_->moveRotation_)) return;
  // Starting from the current pose keeps the rotation when only a position was requested, and the
  // other way round.
  btTransform pose = body_->getWorldTransform();
  if (rigidbody_->movePosition_) pose.setOrigin(ToBt(*rigidbody_->movePosition_));
  if (rigidbody_->moveRotation_) pose.setRotation(ToBt(*rigidbody_->moveRotation_));
  rigidbody_->movePosition_.reset();
  rigidbody_->moveRotation_.reset();
  pendingWrite_ = true;
  if (!rigidbody_->isKinematic()) return teleport(pose);
  // Kinematic: Bullet derives the body's velocity from the move, so it pushes what it meets.
  body_->setWorldTransform(pose);
  Wake();
  if (inWorld_) world_.dynamics().updateSingleAabb(body_.get());
}

void PhysicsBody::enterWorld() {
  world_.dynamics().addRigidBody(body_.get(), group_, mask_);
  inWorld_ = true;
}

void PhysicsBody::leaveWorld() {
  // Must come before the removal, which drops the broadphase proxy that gives the area to search.
  WakeNeighbours();
  world_.dynamics().removeRigidBody(body_.get());
  inWorld_ = false;
}

btTransform PhysicsBody::ownerPose() const {
  const Transform& t = owner_.transform();
  return ToBt(t.position(), t.rotation());
}

btTransform PhysicsBody::relativePose(const Collider& collider) const {
  if (&collider.gameObject() == &owner_) return btTransform::getIdentity();
  const Transform& t = collider.transform();
  return ownerPose().inverse() * ToBt(t.position(), t.rotation());
}

bool PhysicsBody::childCollidersMoved() {
  for (ChildPose& p : childPoses_) {
    uint64_t version = p.collider->transform().version();
    if (version == p.version) continue;
    // A new version alone is no reason to rebuild: when owner and child move together, the
    // relative pose stays the same. Storing the version spares the comparison next time.
    p.version = version;
    if (!samePose(relativePose(*p.collider), p.relative) || p.collider->transform().lossyScale() != p.scale) return true;
  }
  return false;
}

void PhysicsBody::recordVersions() {
  poseVersion_ = owner_.transform().version();
  for (ChildPose& p : childPoses_) p.version = p.collider->transform().version();
}
