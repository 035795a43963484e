#pragma once
#include <memory>
#include <vector>

#include "engine/render/MeshData.h"

// Coarser forms of a mesh for when it covers few pixels: the same vertices, fewer triangles
// (edges collapsed sub-mesh by sub-mesh). A triangle much smaller than a pixel costs a software
// rasterizer a whole block of pixels; a coarser form whose outline moves less than a pixel
// looks the same. Each form is built the first time it is asked for and kept while the mesh lives.
class MeshLod {
 public:
  struct Level {
    std::shared_ptr<MeshData> mesh;
    float error = 0;  // how far the surface may move, as a fraction of the mesh's largest extent
  };
  struct Forms {
    float extent = 0;  // the largest extent of the mesh's box, in its own units
    std::vector<Level> levels;
  };

  // The coarsest form of `mesh` whose surface moves at most `maxPixels` on the screen when one
  // unit of the mesh spans `pixelsPerUnit` there; the mesh itself when no form is coarse enough.
  static std::shared_ptr<MeshData> Pick(const std::shared_ptr<MeshData>& mesh, float pixelsPerUnit, float maxPixels);
  // The forms of a mesh, finest first (the mesh itself is not among them).
  static const std::vector<Level>& LevelsOf(const std::shared_ptr<MeshData>& mesh);
  static void Clear();

 private:
  static const Forms& formsOf(const std::shared_ptr<MeshData>& mesh);
  static Forms build(const MeshData& mesh);
};
