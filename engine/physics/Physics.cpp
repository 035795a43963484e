/*
 * Casts rays into the current physics world and passes layer and gravity settings on to it. Both
 * ray queries run through cast, which syncs the bodies first, so a ray meets objects where their
 * transforms are now and not where the last step left them. The callback maps a Bullet hit back to
 * the collider its part came from, and either narrows down to the nearest hit or gathers them all.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace Physics {
namespace {

constexpr float kLongestRay = 1e4f;  // "infinite" rays stop here; float precision stays fine

// Collects hits on objects whose layer is in the mask. Bullet's own filter would also want
// the collider's mask to hold the ray's group; rays here ask only about the layer.
class LayerRayCallback : public btCollisionWorld::RayResultCallback {
 public:
  LayerRayCallback(const btVector3& from, const btVector3& to, uint32_t mask, bool all)
      : from_(from), to_(to), mask_(mask), all_(all) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    // One shared bit is enough. A body without parts has group 0, so no mask can match it.
    return (uint32_t(proxy->m_collisionFilterGroup) & mask_) != 0;
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const btCollisionObject* object = r.m_collisionObject;
    auto* body = static_cast<PhysicsBody*>(object->getUserPointer());
    // For a compound Bullet reports the child's index in the triangle slot.
    int part = object->getCollisionShape()->isCompound() && r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* collider = body ? body->ColliderOfPart(part) : nullptr;
    // Returning the unchanged fraction leaves the rest of the search as it was, as if this object
    // had not been met.
    if (!collider) return m_closestHitFraction;
    btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal : object->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    RaycastHit hit{collider, body->rigidbody(), &collider->gameObject(), ToGlm(from_.lerp(to_, r.m_hitFraction)),
                   ToGlm(normal.normalized()), r.m_hitFraction};
    m_collisionObject = object;
    // The closest fraction is left alone here; lowering it would make Bullet drop the hits farther
    // along.
    if (all_) {
      hits.push_back(hit);
      return m_closestHitFraction;
    }
    m_closestHitFraction = r.m_hitFraction;
    hits.assign(1, hit);
    return r.m_hitFraction;
  }

  std::vector<RaycastHit> hits;  // distance holds the hit fraction until converted

 private:
  btVector3 from_, to_;
  uint32_t mask_;
  bool all_;
};

std::vector<RaycastHit> cast(const Ray& ray, float maxDistance, uint32_t layerMask, bool all) {
  // Written as a negated test so that a NaN distance is turned away too.
  if (!(maxDistance > 0) || layerMask == 0) return {};
  PhysicsWorld& world = PhysicsWorld::Get();
  world.Sync();
  float length = std::min(maxDistance, kLongestRay);
  btVector3 from = ToBt(ray.origin), to = ToBt(ray.GetPoint(length));
  LayerRayCallback callback(from, to, layerMask, all);
  world.dynamics().rayTest(from, to, callback);
  // A fraction of 0.25 on a ray of length 40 becomes a distance of 10.
  for (RaycastHit& h : callback.hits) h.distance *= length;
  return std::move(callback.hits);
}

}  // namespace

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask) {
  auto hits = cast(ray, maxDistance, layerMask, false);
  // On a miss the caller's hit is left untouched.
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask) {
  auto hits = cast(ray, maxDistance, layerMask, true);
  std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
  std::vector<RaycastHit> once;
  // A collider made of several parts can be hit more than once. The list is sorted by now, so the
  // entry kept is the nearest.
  for (const RaycastHit& h : hits)
    if (std::none_of(once.begin(), once.end(), [&](auto& o) { return o.collider == h.collider; })) once.push_back(h);
  return once;
}

void IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  PhysicsWorld::Get().SetLayersCollide(layerA, layerB, !ignore);
}

bool GetIgnoreLayerCollision(int layerA, int layerB) { return !PhysicsWorld::Get().LayersCollide(layerA, layerB); }

glm::vec3 gravity() { return PhysicsWorld::Get().gravity(); }
void SetGravity(const glm::vec3& gravity) { PhysicsWorld::Get().SetGravity(gravity); }

}  // namespace Physics
