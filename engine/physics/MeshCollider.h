#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/physics/Collider.h"

struct MeshData;

// The convex hull of a point cloud (a model's vertices, say), kept to at most 32 points.
class MeshCollider : public Cloneable<MeshCollider, Collider> {
 public:
  const std::vector<glm::vec3>& points() const { return points_; }
  void SetPoints(std::vector<glm::vec3> points);
  void SetMesh(const MeshData& mesh);
  void AppendParts(std::vector<ColliderPart>& out) const override;

 private:
  std::vector<glm::vec3> points_;
};
