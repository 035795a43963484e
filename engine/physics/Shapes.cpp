/*
 * Turns collider parts into Bullet shapes with the object's scale built in. Hull parts are thinned
 * by ReduceHullPoints and placed point by point, while the other kinds take their scale from
 * scaleAlongPart and become Bullet primitives centred on their own origin, leaving centre and
 * rotation to the caller.
 */
#include "engine/physics/Shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletMath.h"
#include "engine/physics/TightHullShape.h"

namespace {

float maxAbs(float a, float b) { return std::max(std::abs(a), std::abs(b)); }

// The object's scale seen along the part's own axes (exact for uniform scales and right angles).
glm::vec3 scaleAlongPart(const glm::quat& rotation, const glm::vec3& scale) {
  // Columns are the object's axes seen from the part. A part turned 90 degrees about z under scale
  // (2, 1, 1) gets (1, 2, 1).
  glm::mat3 r = glm::mat3_cast(glm::inverse(rotation));
  glm::vec3 s;
  for (int row = 0; row < 3; ++row)
    s[row] = std::abs(r[0][row]) * std::abs(scale.x) + std::abs(r[1][row]) * std::abs(scale.y) +
             std::abs(r[2][row]) * std::abs(scale.z);
  return s;
}

std::unique_ptr<btCollisionShape> makeHull(const ColliderPart& part, const glm::vec3& scale) {
  auto hull = std::make_unique<TightHullShape>();
  // Scaling comes after centre and rotation, so an uneven scale also skews a turned hull.
  for (const glm::vec3& p : ReduceHullPoints(part.points))
    hull->addPoint(ToBt(scale * (part.center + part.rotation * p)), false);
  // The points were added without updating the local box, so it has to be computed once here.
  hull->recalcLocalAabb();
  return hull;
}

}  // namespace

std::unique_ptr<btCollisionShape> MakeShape(const ColliderPart& part, const glm::vec3& scale) {
  using Kind = ColliderPart::Kind;
  if (part.kind == Kind::Hull) return makeHull(part, scale);
  glm::vec3 s = scaleAlongPart(part.rotation, scale);
  // Round shapes stand along y, so the larger of x and z sets the radius: size.x 0.5 with scale
  // (1, 1, 3) gives 1.5.
  float radius = std::max(part.size.x * maxAbs(s.x, s.z), 1e-4f);
  float height = std::max(part.size.y * s.y, 1e-4f);
  switch (part.kind) {
    case Kind::Box:
      return std::make_unique<btBoxShape>(ToBt(glm::max(glm::abs(part.size * s) * 0.5f, glm::vec3(1e-4f))));
    case Kind::Sphere:
      return std::make_unique<btSphereShape>(std::max(part.size.x * std::max({s.x, s.y, s.z}), 1e-4f));
    case Kind::Capsule:  // height is the full length, caps included
      // Bullet wants the length between the cap centres; height 2 with radius 1.5 gives 0, a plain
      // ball.
      return std::make_unique<btCapsuleShape>(radius, std::max(height - 2 * radius, 0.f));
    case Kind::Cylinder:
      return std::make_unique<btCylinderShape>(btVector3(radius, height * 0.5f, radius));
    case Kind::Cone:
      return std::make_unique<btConeShape>(radius, height);
    case Kind::Hull:
      break;
  }
  return nullptr;
}

std::vector<glm::vec3> ReduceHullPoints(const std::vector<glm::vec3>& points, int limit) {
  if (int(points.size()) <= limit) return points;
  std::vector<glm::vec3> out;
  const float golden = 2.39996323f;  // golden angle: a spiral that covers the sphere evenly
  for (int i = 0; i < limit; ++i) {
    // Heights are the middles of equal bands: with limit 32 they run from 0.96875 down to
    // -0.96875.
    float y = 1 - 2 * (i + 0.5f) / float(limit);
    float r = std::sqrt(std::max(0.f, 1 - y * y));
    glm::vec3 dir(r * std::cos(golden * i), y, r * std::sin(golden * i));
    auto best = std::max_element(points.begin(), points.end(), [&](const glm::vec3& a, const glm::vec3& b) {
      return glm::dot(a, dir) < glm::dot(b, dir);
    });
    // Several directions can share a farthest point, so the result may hold fewer than `limit`
    // points.
    if (std::find(out.begin(), out.end(), *best) == out.end()) out.push_back(*best);
  }
  return out;
}
