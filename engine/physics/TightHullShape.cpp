/*
 * Finds the box of the hull's scaled points after turning them, then moves it to the body's
 * position and adds the margin.
 */
#include "engine/physics/TightHullShape.h"

void TightHullShape::getAabb(const btTransform& pose, btVector3& aabbMin, btVector3& aabbMax) const {
  const btVector3* points = getUnscaledPoints();
  int n = getNumPoints();
  // Without points there is nothing to start the box from.
  if (n == 0) return btConvexHullShape::getAabb(pose, aabbMin, aabbMax);
  const btMatrix3x3& basis = pose.getBasis();
  const btVector3& scaling = getLocalScaling();
  aabbMin = aabbMax = basis * (points[0] * scaling);
  for (int i = 1; i < n; ++i) {
    btVector3 p = basis * (points[i] * scaling);
    aabbMin.setMin(p);
    aabbMax.setMax(p);
  }
  btVector3 margin(getMargin(), getMargin(), getMargin());
  aabbMin += pose.getOrigin() - margin;
  aabbMax += pose.getOrigin() + margin;
}
