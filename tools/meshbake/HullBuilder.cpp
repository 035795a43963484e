/*
 * Reduces a point cloud to a small convex collider and measures convex hulls. The collider is
 * built in two passes: one collects the farthest points along many directions, the other thins
 * them to the allowed number while keeping them spread out. Edges and volume are computed
 * separately with Bullet's hull computer, from whatever points the caller passes.
 */
#include "tools/meshbake/HullBuilder.h"

#include <LinearMath/btConvexHullComputer.h>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <limits>

namespace HullBuilder {
namespace {

// Spreads directions evenly in a spiral: y falls in equal steps while the angle advances by the
// golden angle. For 400 directions y runs from 0.9975 to -0.9975, so neither pole is hit exactly.
std::vector<glm::vec3> SphereDirections(int count) {
  std::vector<glm::vec3> dirs;
  float golden = glm::pi<float>() * (3.0f - std::sqrt(5.0f));
  for (int i = 0; i < count; ++i) {
    float y = 1.0f - 2.0f * (float(i) + 0.5f) / float(count);
    float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
    float a = golden * float(i);
    dirs.push_back({r * std::cos(a), y, r * std::sin(a)});
  }
  return dirs;
}

// Extreme points along many directions: every one of them is a hull vertex.
std::vector<glm::vec3> ExtremePoints(const std::vector<glm::vec3>& points) {
  // The axis directions come first so that their extremes lead the result, where FarthestSubset
  // keeps them.
  std::vector<glm::vec3> dirs = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (glm::vec3 d : SphereDirections(400)) dirs.push_back(d);
  std::vector<glm::vec3> out;
  for (glm::vec3 d : dirs) {
    size_t best = 0;
    float bestDot = -std::numeric_limits<float>::max();
    for (size_t i = 0; i < points.size(); ++i) {
      float dot = glm::dot(points[i], d);
      if (dot > bestDot) bestDot = dot, best = i;
    }
    bool known = false;
    // Many directions find the same vertex, so points closer than 1e-6 to a stored one are
    // dropped.
    for (glm::vec3 p : out) known = known || glm::length(p - points[best]) < 1e-6f;
    if (!known) out.push_back(points[best]);
  }
  return out;
}

// Keeps the first six (the axis extremes) and then always the point farthest from the kept set.
std::vector<glm::vec3> FarthestSubset(const std::vector<glm::vec3>& candidates, size_t maxPoints) {
  if (candidates.size() <= maxPoints) return candidates;
  std::vector<glm::vec3> kept(candidates.begin(), candidates.begin() + std::min<size_t>(6, maxPoints));
  // distance[i] is the distance from candidate i to its nearest kept point. Kept points have 0 and
  // so are not picked again while a separate candidate remains.
  std::vector<float> distance(candidates.size(), std::numeric_limits<float>::max());
  for (size_t i = 0; i < candidates.size(); ++i)
    for (glm::vec3 k : kept) distance[i] = std::min(distance[i], glm::length(candidates[i] - k));
  while (kept.size() < maxPoints) {
    size_t best = 0;
    for (size_t i = 1; i < candidates.size(); ++i)
      if (distance[i] > distance[best]) best = i;
    // Only the newest point can shorten a distance, so the update below compares with that one
    // instead of the whole kept set.
    kept.push_back(candidates[best]);
    for (size_t i = 0; i < candidates.size(); ++i)
      distance[i] = std::min(distance[i], glm::length(candidates[i] - candidates[best]));
  }
  return kept;
}

}  // namespace

// Empty input gives a hull part without points. The centre stays at zero because the points keep
// the coordinates they came in.
ColliderPart BuildHull(const std::vector<glm::vec3>& points, size_t maxPoints) {
  ColliderPart part;
  part.kind = ColliderPart::Kind::Hull;
  part.center = glm::vec3(0);
  if (points.empty()) return part;
  part.points = FarthestSubset(ExtremePoints(points), maxPoints);
  return part;
}

std::vector<std::pair<glm::vec3, glm::vec3>> HullEdges(const std::vector<glm::vec3>& points) {
  std::vector<std::pair<glm::vec3, glm::vec3>> edges;
  // Fewer than four points can't enclose a volume, so there is no hull to draw.
  if (points.size() < 4) return edges;
  btConvexHullComputer hull;
  hull.compute(&points[0].x, sizeof(glm::vec3), int(points.size()), 0, 0);
  for (int i = 0; i < hull.edges.size(); ++i) {
    const btConvexHullComputer::Edge& e = hull.edges[i];
    int from = e.getSourceVertex(), to = e.getTargetVertex();
    // The hull stores each edge once in both directions; of 2->5 and 5->2 only the first is kept.
    // The result holds the end positions themselves.
    if (from < to) {
      const btVector3& a = hull.vertices[from];
      const btVector3& b = hull.vertices[to];
      edges.push_back({{a.x(), a.y(), a.z()}, {b.x(), b.y(), b.z()}});
    }
  }
  return edges;
}

// Sums signed tetrahedra between the origin and each face triangle. Where the origin lies outside
// the hull, the surplus cancels out through the signs.
float HullVolume(const std::vector<glm::vec3>& points) {
  if (points.size() < 4) return 0;
  btConvexHullComputer hull;
  hull.compute(&points[0].x, sizeof(glm::vec3), int(points.size()), 0, 0);
  double volume = 0;
  for (int f = 0; f < hull.faces.size(); ++f) {
    const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[f]];
    btVector3 a = hull.vertices[first->getSourceVertex()];
    const btConvexHullComputer::Edge* e = first->getNextEdgeOfFace();
    // Splits the face into a fan around its first vertex: a face a, b, c, d gives (a, b, c) and
    // (a, c, d), and the walk stops at the edge that returns to a.
    while (e->getTargetVertex() != first->getSourceVertex()) {
      btVector3 b = hull.vertices[e->getSourceVertex()], c = hull.vertices[e->getTargetVertex()];
      volume += double(a.dot(b.cross(c))) / 6.0;
      e = e->getNextEdgeOfFace();
    }
  }
  // The sign depends only on the winding direction of the faces, so it is dropped.
  return float(std::abs(volume));
}

}  // namespace HullBuilder
