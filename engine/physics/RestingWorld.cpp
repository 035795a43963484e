#include "engine/physics/RestingWorld.h"

#include <algorithm>

namespace {

btVector3 inverseOf(const btVector3& v) {
  return {v.x() != 0 ? 1 / v.x() : 0, v.y() != 0 ? 1 / v.y() : 0, v.z() != 0 ? 1 / v.z() : 0};
}

class WakeInBox : public btBroadphaseAabbCallback {
 public:
  explicit WakeInBox(RestingWorld& world) : world_(world) {}
  bool process(const btBroadphaseProxy* proxy) override {
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (object && RestingWorld::IsResting(*object))
      if (btRigidBody* body = btRigidBody::upcast(object)) world_.Wake(*body);
    return true;
  }

 private:
  RestingWorld& world_;
};

// The sweep that keeps a fast body from passing through what lies in its way this step. Only
// what stands still counts: a body moving along with it (two objects poured out of one point
// start in touch and fall together) is met by the solver, and stopping the sweep at it would
// hold both in the air, each stopped at the other, for good.
class StillObstacleSweep : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  StillObstacleSweep(const btRigidBody& body, const btVector3& from, const btVector3& to, btDispatcher& dispatcher)
      : ClosestConvexResultCallback(from, to), body_(body), dispatcher_(dispatcher) {
    m_collisionFilterGroup = body.getBroadphaseHandle()->m_collisionFilterGroup;
    m_collisionFilterMask = body.getBroadphaseHandle()->m_collisionFilterMask;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (other == &body_ || !ClosestConvexResultCallback::needsCollision(proxy)) return false;
    if (!other->isStaticOrKinematicObject() && other->isActive()) return false;  // moving too
    return dispatcher_.needsCollision(&body_, other) && dispatcher_.needsResponse(&body_, other);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    if (result.m_hitCollisionObject == &body_ || !result.m_hitCollisionObject->hasContactResponse()) return 1;
    btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                          : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    // Moving away from the surface, or along it within the allowed overlap: not a hit.
    if (normal.dot(m_convexToWorld - m_convexFromWorld) >= -allowedPenetration) return 1;
    return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
  }

  btScalar allowedPenetration = 0;

 private:
  const btRigidBody& body_;
  btDispatcher& dispatcher_;
};

}  // namespace

void RestingWorld::Rest(btRigidBody& body) {
  if (IsResting(body) || body.isStaticOrKinematicObject() || !body.isInWorld()) return;
  resting_[&body] = {body.getMass(), inverseOf(body.getInvInertiaDiagLocal())};
  body.setLinearVelocity(btVector3(0, 0, 0));
  body.setAngularVelocity(btVector3(0, 0, 0));
  body.clearForces();
  // Without mass the solver treats it as fixed ground, and it joins no island.
  body.setMassProps(0, btVector3(0, 0, 0));
  body.updateInertiaTensor();
  body.setUserIndex3(kRestingTag);
  body.setActivationState(ISLAND_SLEEPING);
}

void RestingWorld::Wake(btRigidBody& body) {
 
  if (IsResting(body)) {
    auto it = resting_.find(&body);
    if (it != resting_.end()) {
      body.setMassProps(it->second.mass, it->second.inertia);
      body.updateInertiaTensor();
      resting_.erase(it);
    }
    body.setUserIndex3(-1);
    body.activate(true);
    // Left alone it may rest again soon; a body that lost its support is falling fast by then.
    body.setDeactivationTime(std::max(btScalar(0), restDelay - wakeGrace));
    return;
  }
  body.activate(true);
}

void RestingWorld::WakeAround(const btVector3& aabbMin, const btVector3& aabbMax) {
  if (resting_.empty()) return;
  WakeInBox callback(*this);
  getBroadphase()->aabbTest(aabbMin, aabbMax, callback);
}

void RestingWorld::WakeAround(const btCollisionObject& object) {
  const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
  if (!proxy) return;
  btVector3 reach(supportGap, supportGap, supportGap);
  WakeAround(proxy->m_aabbMin - reach, proxy->m_aabbMax + reach);
}

void RestingWorld::removeRigidBody(btRigidBody* body) {
  if (body && IsResting(*body)) Wake(*body);
  slowSince_.erase(body);
  btDiscreteDynamicsWorld::removeRigidBody(body);
}

void RestingWorld::predictUnconstraintMotion(btScalar timeStep) {
  btDiscreteDynamicsWorld::predictUnconstraintMotion(timeStep);
  startVelocity_.clear();
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    body->setUserIndex2(int(startVelocity_.size()));
    startVelocity_.emplace_back(body->getLinearVelocity(), body->getAngularVelocity());
  }
}

void RestingWorld::updateActivationState(btScalar timeStep) {
  wakeDisturbed();
  heldUpKnown_ = false;
  std::swap(slowness_, lastSlowness_);
  slowness_.assign(size_t(m_nonStaticRigidBodies.size()), 0);
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    int state = body->getActivationState();
    if (IsResting(*body) || state == DISABLE_DEACTIVATION || state == DISABLE_SIMULATION) continue;
    if (body->isKinematicObject()) {  // as Bullet does: a kinematic body sleeps when not moved
      body->updateDeactivation(timeStep);
      body->setActivationState(body->wantsSleeping() ? ISLAND_SLEEPING : ACTIVE_TAG);
      continue;
    }
    btScalar now = slowness(*body);
    btScalar before = size_t(i) < lastSlowness_.size() ? lastSlowness_[size_t(i)] : now;
    slowness_[size_t(i)] = now;
    // Spin that is dying away anyway dies sooner; a body starting to tip over is left alone.
    if (settleSpin > 0 && now < settleBand && now < before && body->getAngularVelocity().length2() > 0 && heldUp(*body)) {
      body->setAngularVelocity(body->getAngularVelocity() * (1 / (1 + settleSpin * timeStep)));
      now = slowness(*body);
    }
    bool slow = now < 1;
    if (slow && body->getDeactivationTime() == 0) slowSince_[body] = now;
    body->setDeactivationTime(slow ? body->getDeactivationTime() + timeStep : 0);
    if (slow && body->getDeactivationTime() >= restDelay) {
      btScalar& since = slowSince_[body];
      bool growing = now > kNoticeable && now - before > speedingUp * timeStep;  // in this very step
      if (growing || now > since + speedingUp * body->getDeactivationTime()) {
        since = now;  // still speeding up: a new slow spell starts here
        body->setDeactivationTime(timeStep);
      } else if (heldUp(*body) || body->getDeactivationTime() >= wedgedDelay) {
        slowSince_.erase(body);
        Rest(*body);
        continue;
      }
    }
    if (state != ACTIVE_TAG)
      body->setActivationState(ACTIVE_TAG);  // islands never fall asleep as a whole
  }
}

bool RestingWorld::heldUp(const btRigidBody& body) {
  if (!heldUpKnown_) {
    heldUpKnown_ = true;
    heldUp_.assign(startVelocity_.size(), 0);
    auto mark = [this](const btCollisionObject* object) {
      int i = object->getUserIndex2();
      if (!object->isStaticOrKinematicObject() && i >= 0 && i < int(heldUp_.size())) heldUp_[size_t(i)] = 1;
    };
    btDispatcher& dispatcher = *getDispatcher();
    for (int m = 0, n = dispatcher.getNumManifolds(); m < n; ++m) {
      const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
      for (int c = 0; c < manifold->getNumContacts(); ++c) {
        const btManifoldPoint& p = manifold->getContactPoint(c);
        if (p.getDistance() > supportGap) continue;
        // The normal points from the second body to the first: it pushes the first one up.
        if (p.m_normalWorldOnB.y() > kSupportSlope) mark(manifold->getBody0());
        if (-p.m_normalWorldOnB.y() > kSupportSlope) mark(manifold->getBody1());
      }
    }
  }
  int i = body.getUserIndex2();
  return i >= 0 && i < int(heldUp_.size()) && heldUp_[size_t(i)];
}

void RestingWorld::integrateTransforms(btScalar timeStep) {
  btTransform predicted;
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody& body = *m_nonStaticRigidBodies[i];
    body.setHitFraction(1);
    if (!body.isActive() || body.isStaticOrKinematicObject()) continue;
    body.predictIntegratedTransform(timeStep, predicted);
    btScalar motion2 = (predicted.getOrigin() - body.getWorldTransform().getOrigin()).length2();
    btScalar threshold2 = body.getCcdSquareMotionThreshold();
    if (getDispatchInfo().m_useContinuous && threshold2 > 0 && threshold2 < motion2 && body.getCollisionShape()->isConvex()) {
      btTransform swept = predicted;
      swept.setBasis(body.getWorldTransform().getBasis());
      StillObstacleSweep sweep(body, body.getWorldTransform().getOrigin(), swept.getOrigin(), *getDispatcher());
      sweep.allowedPenetration = getDispatchInfo().m_allowedCcdPenetration;
      btSphereShape sphere(body.getCcdSweptSphereRadius());
      convexSweepTest(&sphere, body.getWorldTransform(), swept, sweep);
      if (sweep.hasHit() && sweep.m_closestHitFraction < 1) {
        body.setHitFraction(sweep.m_closestHitFraction);
        body.predictIntegratedTransform(timeStep * sweep.m_closestHitFraction, predicted);
        body.setHitFraction(0);
      }
    }
    body.proceedToTransform(predicted);
  }
}

btScalar RestingWorld::slowness(const btRigidBody& body) const {
  btScalar linear = body.getLinearSleepingThreshold(), angular = body.getAngularSleepingThreshold();
  btScalar l = linear > 0 ? body.getLinearVelocity().length() / linear : 0;
  btScalar a = angular > 0 ? body.getAngularVelocity().length() / angular : 0;
  return std::max(l, a);
}

void RestingWorld::wakeDisturbed() {
  if (resting_.empty()) return;
  btDispatcher& dispatcher = *getDispatcher();
  for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
    btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    if (m->getNumContacts() == 0) continue;
    bool first = IsResting(*m->getBody0()), second = IsResting(*m->getBody1());
    if (first == second) continue;
    const btCollisionObject* other = first ? m->getBody1() : m->getBody0();
    if (!other->isActive() || other->isStaticObject()) continue;
    if (disturbs(*m, first))
      Wake(*btRigidBody::upcast(const_cast<btCollisionObject*>(first ? m->getBody0() : m->getBody1())));
  }
}

bool RestingWorld::disturbs(const btPersistentManifold& m, bool restingIsFirst) const {
  const btRigidBody* other = btRigidBody::upcast(restingIsFirst ? m.getBody1() : m.getBody0());
  if (!other) return false;
  const btVector3& center = other->getCenterOfMassPosition();
  btScalar limit = wakeSpeed * wakeSpeed;
  for (int i = 0; i < m.getNumContacts(); ++i) {
    const btManifoldPoint& p = m.getContactPoint(i);
    const btVector3& at = restingIsFirst ? p.getPositionWorldOnB() : p.getPositionWorldOnA();
    btVector3 offset = at - center;
    if (other->getVelocityInLocalPoint(offset).length2() > limit) return true;  // moving now
    int started = other->getUserIndex2();
    if (started >= 0 && started < int(startVelocity_.size()) &&
        (startVelocity_[started].first + startVelocity_[started].second.cross(offset)).length2() > limit)
      return true;  // came in fast and was stopped by it
    // The normal points from the second body to the first: does the resting one lie on the other?
    btScalar up = restingIsFirst ? p.m_normalWorldOnB.y() : -p.m_normalWorldOnB.y();
    if (up > 0.5f && p.getDistance() > supportGap) return true;
  }
  return false;
}
