/*
 * Fits the box to the vertex positions; a mesh without vertices gets a zero box at the origin.
 */
#include "engine/render/MeshData.h"

#include <glm/common.hpp>

void MeshData::RecalculateBounds() {
  if (vertices.empty()) {
    boundsMin = boundsMax = glm::vec3(0);
    return;
  }
  boundsMin = boundsMax = vertices.front().position;
  for (const MeshVertex& v : vertices) {
    boundsMin = glm::min(boundsMin, v.position);
    boundsMax = glm::max(boundsMax, v.position);
  }
}
