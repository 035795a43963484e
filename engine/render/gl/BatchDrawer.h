#pragma once
#include <glm/mat4x4.hpp>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/DrawBatching.h"
#include "engine/render/DrawCollection.h"
#include "engine/render/FrameStats.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/MeshCache.h"

class ShaderProgram;

// Issues the draw calls of a list of batches with a bound program: single objects and instanced
// meshes through the shared instance buffer, merged batches through a world-space buffer that is
// rebuilt only when one of its objects moved or changed.
class BatchDrawer {
 public:
  BatchDrawer();
  ~BatchDrawer();
  BatchDrawer(const BatchDrawer&) = delete;
  BatchDrawer& operator=(const BatchDrawer&) = delete;

  // `pass` keeps merged buffers of different passes apart.
  void Draw(const DrawCollection& collection, const DrawBatch& batch, int pass, FrameStats& stats);
  // Draws a mesh of world-space vertices (particles, for one) with an identity model matrix.
  void DrawWorldSpace(GpuMesh& mesh, FrameStats& stats);
  // Forgets merged buffers and meshes nobody drew or kept since the last call.
  void EndFrame();
  GLuint instanceBuffer() const { return instances_; }
  MeshCache& meshes() { return meshes_; }

 private:
  struct Built {
    DrawItem item;
    uint64_t version;  // of the item's mesh
  };
  struct Merged {
    std::vector<Built> signature;
    std::unique_ptr<GpuMesh> mesh;
    bool used = true;
  };
  void uploadInstances(const InstanceData* instances, size_t count);
  Merged& merged(const DrawCollection& collection, const DrawBatch& batch, int pass);

  GLuint instances_ = 0;
  MeshCache meshes_;
  std::map<std::pair<const Material*, int>, Merged> merged_;
  std::vector<InstanceData> scratch_;
};
