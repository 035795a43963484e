#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/render/DrawBatching.h"

// The draw items of every enabled MeshRenderer on a layer of the mask, with the shared meshes
// they draw (kept alive alongside for the GPU caches). One item per sub-mesh and material;
// materials past the sub-meshes draw the whole mesh. Each renderer's items carry its number in
// the collection (1, 2, ...; the last one, kMaxObjectId, is shared by renderers past it), with
// kSceneryObjectBit added for scenery renderers.
struct DrawCollection {
  std::vector<DrawItem> items;
  std::vector<std::shared_ptr<MeshData>> meshes;    // same order as items
  std::vector<bool> castShadows;                   // same order as items
};

constexpr uint32_t kMaxObjectId = 32767;
constexpr uint32_t kSceneryObjectBit = 32768;

// How finely meshes are drawn for a view: a mesh whose coarser form (MeshLod) moves its surface
// by at most `maxPixelError` pixels is drawn in that form. `pixelsPerUnit` is the size of a
// world unit on the screen: for an orthographic view everywhere, for a perspective one at a
// distance of one unit from `eye`.
struct DetailView {
  glm::vec3 eye{0};
  bool orthographic = true;
  float pixelsPerUnit = 0;
  float maxPixelError = 0;  // 0: every mesh at full detail
};

DrawCollection CollectDrawItems(uint32_t cullingMask, const DetailView& detail = {});

// Orders the items nearest first along the view direction, so hidden surfaces fail the depth
// test before they are shaded.
void SortFrontToBack(DrawCollection& collection, const glm::vec3& eye, const glm::vec3& forward);
