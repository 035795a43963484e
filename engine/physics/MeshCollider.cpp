/*
 * Reduces a point cloud, or the vertex positions of a mesh, to hull points and keeps them, then
 * hands them over as one convex part when shapes are built.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/Shapes.h"
#include "engine/render/MeshData.h"

void MeshCollider::SetPoints(std::vector<glm::vec3> points) {
  points_ = ReduceHullPoints(points);
  PartsChanged();
}

void MeshCollider::SetMesh(const MeshData& mesh) {
  std::vector<glm::vec3> points;
  points.reserve(mesh.vertices.size());
  // Only positions are taken; a hull follows from its points alone.
  for (const MeshVertex& v : mesh.vertices) points.push_back(v.position);
  SetPoints(std::move(points));
}

void MeshCollider::AppendParts(std::vector<ColliderPart>& out) const {
  if (points_.size() < 4) return;  // no volume yet
  ColliderPart hull;
  hull.kind = ColliderPart::Kind::Hull;
  hull.points = points_;
  out.push_back(std::move(hull));
}
