#pragma once
#include <btBulletCollisionCommon.h>

// A convex hull whose bounding box is that of its points as turned with the body, not the
// turned box of its local bounds. A tumbling hull's box is then up to half as large, and the
// broadphase hands far fewer pairs to the exact tests.
class TightHullShape : public btConvexHullShape {
 public:
  void getAabb(const btTransform& pose, btVector3& aabbMin, btVector3& aabbMax) const override;
};
