#pragma once
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshData.h"

// One piece of geometry to draw this frame: a range of a mesh's indices with a material at a pose.
struct DrawItem {
  const MeshData* mesh = nullptr;
  const Material* material = nullptr;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  glm::mat4 model{1};
  bool moving = false;  // its object moved lately: merging it would mean rebuilding every frame
  uint32_t objectId = 0;  // the renderer's number in this frame (see DrawCollection.h)
};

// Draw calls made from the items. Objects whose material has instancing on are drawn together:
// a mesh seen at least `minInstances` times in one instanced call, the rest of the material's
// still objects merged into one buffer and drawn in one call, its moving objects instanced by
// mesh (a merged buffer is built on the CPU; instances move by their matrices alone).
// Everything else is drawn one by one.
struct DrawBatch {
  enum class Kind { Single, Instanced, Merged };
  Kind kind = Kind::Single;
  const Material* material = nullptr;
  std::vector<int> items;  // indices into the item list, in list order
};

// Merged objects lose their own space; the outline, pushed out from each object's centre, needs it.
bool CanMerge(const Material& material);

// Batches in the order of the material's render queue, then of first appearance.
std::vector<DrawBatch> BuildBatches(const std::vector<DrawItem>& items, int minInstances = 4);
