#pragma once
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/MeshData.h"

class btCollisionShape;

constexpr int kMaxHullPoints = 32;

// A Bullet shape for one collider part, with the object's scale already applied to its size.
// The part's centre and rotation are not part of the shape (hulls excepted: their points are
// placed, rotated and scaled here, so a hull needs no further transform).
std::unique_ptr<btCollisionShape> MakeShape(const ColliderPart& part, const glm::vec3& scale);

// True when MakeShape has already placed the part inside the shape.
inline bool PlacesItself(const ColliderPart& part) { return part.kind == ColliderPart::Kind::Hull; }

// At most `limit` points of the cloud that lie on its hull: the farthest point along each of
// `limit` directions spread evenly over the sphere. Returns the cloud itself when small enough.
std::vector<glm::vec3> ReduceHullPoints(const std::vector<glm::vec3>& points, int limit = kMaxHullPoints);
