#pragma once
#include <utility>
#include <vector>

#include "engine/render/MeshData.h"

// Convex colliders for baked models.
namespace HullBuilder {

// A convex hull of at most maxPoints points, chosen among the mesh's extreme vertices so the
// hull keeps the silhouette (and so the way the object comes to rest).
ColliderPart BuildHull(const std::vector<glm::vec3>& points, size_t maxPoints = 32);
// The edges of the convex hull of a point set, as index pairs into the points (for drawing).
std::vector<std::pair<glm::vec3, glm::vec3>> HullEdges(const std::vector<glm::vec3>& points);
// Volume of the convex hull of a point set.
float HullVolume(const std::vector<glm::vec3>& points);

}  // namespace HullBuilder
