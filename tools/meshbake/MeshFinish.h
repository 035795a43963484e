#pragma once
#include "engine/render/MeshData.h"

// Turns a triangle list from an import or a shape into a game mesh: welded, reduced to a
// triangle budget, smooth normals (split at creases), cache-friendly order, and the winding
// of the game's model files (outward normal = cross(c - a, b - a)).
namespace MeshFinish {

// Centres the bounds on the origin and scales uniformly so the largest extent is `extent`.
void FitToExtent(MeshData& mesh, float extent);
// Moves the mesh so its bounds' centre is at the origin.
void CentreBounds(MeshData& mesh);

MeshData Finish(const MeshData& soup, size_t triangleBudget, float creaseDegrees = 55.0f);

}  // namespace MeshFinish
