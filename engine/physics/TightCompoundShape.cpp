/*
 * Merges the world boxes of up to eight children, then widens the result by the compound's own
 * margin.
 */
#include "engine/physics/TightCompoundShape.h"

void TightCompoundShape::getAabb(const btTransform& pose, btVector3& aabbMin, btVector3& aabbMax) const {
  int n = getNumChildShapes();
  if (n == 0 || n > 8) return btCompoundShape::getAabb(pose, aabbMin, aabbMax);  // many parts: the tree's box
  for (int i = 0; i < n; ++i) {
    btVector3 childMin, childMax;
    getChildShape(i)->getAabb(pose * getChildTransform(i), childMin, childMax);
    // The output vectors hold nothing usable on entry, so the first child sets them before any
    // merging.
    if (i == 0) {
      aabbMin = childMin;
      aabbMax = childMax;
    } else {
      aabbMin.setMin(childMin);
      aabbMax.setMax(childMax);
    }
  }
  btVector3 margin(getMargin(), getMargin(), getMargin());
  aabbMin -= margin;
  aabbMax += margin;
}
