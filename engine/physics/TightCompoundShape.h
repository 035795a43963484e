#pragma once
#include <btBulletCollisionCommon.h>

// A compound whose bounding box is the union of its children's boxes as placed in the world,
// so tight children keep the whole tight however the body is turned.
class TightCompoundShape : public btCompoundShape {
 public:
  using btCompoundShape::btCompoundShape;
  void getAabb(const btTransform& pose, btVector3& aabbMin, btVector3& aabbMax) const override;
};
