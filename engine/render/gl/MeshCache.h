#pragma once
#include <memory>
#include <unordered_map>

#include "engine/render/gl/GpuMesh.h"

// GPU copies of shared meshes, uploaded on first use, refreshed when the mesh's version
// changes and dropped once the mesh itself is gone.
class MeshCache {
 public:
  explicit MeshCache(GLuint instanceBuffer) : instanceBuffer_(instanceBuffer) {}
  GpuMesh* Get(const std::shared_ptr<MeshData>& mesh);
  void DropUnused();

 private:
  struct Entry {
    std::weak_ptr<MeshData> source;
    std::unique_ptr<GpuMesh> gpu;
  };
  GLuint instanceBuffer_;
  std::unordered_map<const MeshData*, Entry> entries_;
};
