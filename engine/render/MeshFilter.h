#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/MeshData.h"

// The geometry a MeshRenderer on the same object draws. Meshes are shared between objects.
class MeshFilter : public Cloneable<MeshFilter> {
 public:
  MeshFilter() = default;
  explicit MeshFilter(std::shared_ptr<MeshData> mesh) : sharedMesh(std::move(mesh)) {}
  std::shared_ptr<MeshData> sharedMesh;
};
