/*
 * Owns the Bullet simulation and its bodies, and decides which body each collider belongs to. A
 * collider goes to the nearest Rigidbody with a body at or above its object, or else to a static
 * body shared by the colliders of that object. Attaching and detaching keep this up to date as
 * components come and go, while a step syncs the bodies, advances Bullet and writes poses back.
 * The body_ pointers in components own nothing and are cleared before their body is destroyed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Rigidbody.h"

namespace {

std::unique_ptr<PhysicsWorld> g_world;

// The hooks outlast any single world, so they are added once and look at g_world on each call.
// After a reset the step hook does nothing until Get makes a new world.
void hookIntoEngine() {
  static bool hooked = false;
  if (hooked) return;
  hooked = true;
  Engine::hooks().physicsStep += [](float seconds) {
    if (g_world) g_world->Step(seconds);
  };
  Engine::hooks().reset += [] { g_world.reset(); };
}

}  // namespace

Rigidbody* PhysicsWorld::owningRigidbody(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent())
    for (Rigidbody* rb : t->gameObject().GetComponents<Rigidbody>())
      if (rb->body_) return rb;
  return nullptr;
}

PhysicsWorld& PhysicsWorld::Get() {
  hookIntoEngine();
  if (!g_world) g_world = std::make_unique<PhysicsWorld>();
  return *g_world;
}

PhysicsWorld* PhysicsWorld::Existing() { return g_world.get(); }

PhysicsWorld::PhysicsWorld() {
  world_ = std::make_unique<RestingWorld>(&dispatcher_, &broadphase_, &solver_, &config_);
  world_->setGravity(ToBt(gravity_));
  // Only bodies that moved need new bounds; a resting heap then costs next to nothing.
  world_->setForceUpdateAllAabbs(false);
  world_->restDelay = kRestDelay;
  world_->wakeSpeed = kWakeSpeed;
  world_->wakeGrace = kWakeGrace;
  world_->settleSpin = kSettleSpin;
  gDeactivationTime = kRestDelay;  // kinematic bodies
  std::fill(std::begin(collide_), std::end(collide_), Layers::kEverything);
}

PhysicsWorld::~PhysicsWorld() {
  for (auto& body : bodies_) {
    // Components may outlive the world. With a null body_, a later Detach or RemoveRigidbody
    // returns at once.
    for (Collider* c : body->colliders()) c->body_ = nullptr;
    if (body->rigidbody()) body->rigidbody()->body_ = nullptr;
  }
  // Bodies take themselves out of Bullet's world as they are destroyed, so world_ must still exist
  // here.
  bodies_.clear();
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
  gravity_ = gravity;
  world_->setGravity(ToBt(gravity));
  // Each body carries its own gravity, and ApplyTuning also wakes the dynamic ones so that they
  // respond.
  for (auto& body : bodies_) body->ApplyTuning();
}

void PhysicsWorld::SetSleepThresholds(float linear, float angular) {
  linearSleep_ = linear;
  angularSleep_ = angular;
  for (auto& body : bodies_) body->ApplyTuning();
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return collide_[a] & Layers::Bit(b);
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return;
  if (collide) {
    // Both halves of the matrix are written, so the answer is the same whichever layer is named
    // first.
    collide_[a] |= Layers::Bit(b);
    collide_[b] |= Layers::Bit(a);
  } else {
    collide_[a] &= ~Layers::Bit(b);
    collide_[b] &= ~Layers::Bit(a);
  }
  for (auto& body : bodies_) body->ApplyFilter();
}

uint32_t PhysicsWorld::CollisionMask(int layer) const { return layer >= 0 && layer < 32 ? collide_[layer] : 0; }

void PhysicsWorld::Step(float seconds) {
  if (seconds <= 0 || paused_) return;
  Sync();
  world_->stepSimulation(seconds, 0);  // exactly one step of this length
  for (auto& body : bodies_) body->WriteToTransform();
}

void PhysicsWorld::Sync() {
  Stamp now{Transform::LatestVersion(), GameObject::LayerChanges(), changes_};
  // synced_ starts at 0 and changes_ at 1, so the first call cannot return here.
  if (now == synced_) return;
  for (auto& body : bodies_) body->SyncFromTransform();
  synced_ = now;  // what changed during the pass is seen next time
}

int PhysicsWorld::CountAwake() const {
  int n = 0;
  for (auto& body : bodies_) n += body->isDynamic() && body->isAwake();
  return n;
}

void PhysicsWorld::Attach(Collider& collider) {
  if (collider.body_) return;
  PhysicsBody* body = nullptr;
  if (Rigidbody* rb = owningRigidbody(collider.gameObject())) {
    body = rb->body_;
  } else {
    auto it = staticBodies_.find(&collider.gameObject());
    body = it != staticBodies_.end() ? it->second : &makeBody(collider.gameObject(), nullptr);
  }
  body->AddCollider(collider);
  collider.body_ = body;
}

void PhysicsWorld::Detach(Collider& collider) {
  PhysicsBody* body = collider.body_;
  if (!body) return;
  collider.body_ = nullptr;
  body->RemoveCollider(collider);
  // A body with a Rigidbody stays, since it moves even without colliders.
  if (!body->rigidbody() && body->colliders().empty()) destroyBody(*body);
}

void PhysicsWorld::AddRigidbody(Rigidbody& rigidbody) {
  if (rigidbody.body_) return;
  rigidbody.body_ = &makeBody(rigidbody.gameObject(), &rigidbody);
  // Colliders at and below the object now belong to this body, unless a nearer one holds them.
  for (Collider* c : rigidbody.gameObject().GetComponentsInChildren<Collider>()) {
    if (c->body_ == rigidbody.body_ || owningRigidbody(c->gameObject()) != &rigidbody) continue;
    // This destroys the collider's old static body if it was the last one on it.
    Detach(*c);
    Attach(*c);
  }
}

void PhysicsWorld::RemoveRigidbody(Rigidbody& rigidbody) {
  PhysicsBody* body = rigidbody.body_;
  if (!body) return;
  // Cleared before the loop so that owningRigidbody passes over this Rigidbody and Attach looks
  // further up.
  rigidbody.body_ = nullptr;
  // Walks a copy, because Detach erases from the body's own list.
  for (Collider* c : std::vector<Collider*>(body->colliders())) {
    Detach(*c);
    if (c->isActiveAndEnabled()) Attach(*c);  // to a Rigidbody further up, or static
  }
  // The body is still alive here: it keeps its Rigidbody pointer, so Detach did not destroy it
  // when its last collider left.
  destroyBody(*body);
}

PhysicsBody& PhysicsWorld::makeBody(GameObject& owner, Rigidbody* rigidbody) {
  NoteChange();
  bodies_.push_back(std::make_unique<PhysicsBody>(*this, owner, rigidbody));
  // The body lives on the heap, so this reference and the stored pointers stay valid when bodies_
  // grows.
  PhysicsBody& body = *bodies_.back();
  if (!rigidbody) staticBodies_[&owner] = &body;
  return body;
}

void PhysicsWorld::destroyBody(PhysicsBody& body) {
  NoteChange();
  // Needs the owner from the body, so it comes before the erase below, which frees the body and
  // ends the reference.
  if (!body.rigidbody()) staticBodies_.erase(&body.owner());
  auto it = std::find_if(bodies_.begin(), bodies_.end(), [&](auto& b) { return b.get() == &body; });
  if (it != bodies_.end()) bodies_.erase(it);
}
