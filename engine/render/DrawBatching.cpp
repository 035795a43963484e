/*
 * Turns a frame's draw items into as few draw calls as their materials allow. Items are grouped by
 * material and the materials ordered by render queue; those with instancing are then split by mesh
 * range into instanced, merged and single batches. Batches refer to items by index, so the item
 * list must keep its order while they are in use.
 */
#include "engine/render/DrawBatching.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {

using MeshRange = std::tuple<const MeshData*, uint32_t, uint32_t>;

// All batches of one instancing material, in order of first appearance of their meshes.
void batchInstanced(const std::vector<DrawItem>& items, const std::vector<int>& ofMaterial, int minInstances,
                    std::vector<DrawBatch>& out) {
  std::map<MeshRange, std::vector<int>> byMesh;
  // The map sorts by pointer, an order that can differ between runs; this list keeps the order of
  // first appearance.
  std::vector<MeshRange> order;
  for (int i : ofMaterial) {
    MeshRange key{items[i].mesh, items[i].firstIndex, items[i].indexCount};
    auto& list = byMesh[key];
    if (list.empty()) order.push_back(key);
    list.push_back(i);
  }
  const Material* material = items[ofMaterial.front()].material;
  DrawBatch merged{DrawBatch::Kind::Merged, material, {}};
  for (const MeshRange& key : order) {
    auto& list = byMesh[key];
    // Still and moving objects count together here. With a minimum of 4, a mesh seen three times,
    // twice moving, gives one instanced batch of two and adds the third to the merged items.
    if (int(list.size()) >= minInstances) {
      out.push_back({DrawBatch::Kind::Instanced, material, list});
      continue;
    }
    std::vector<int> moving;
    for (int i : list) (items[i].moving ? moving : merged.items).push_back(i);
    if (moving.size() == 1) out.push_back({DrawBatch::Kind::Single, material, moving});
    if (moving.size() > 1) out.push_back({DrawBatch::Kind::Instanced, material, moving});
  }
  // Items were gathered mesh by mesh, so sorting restores list order.
  std::sort(merged.items.begin(), merged.items.end());
  if (!CanMerge(*material)) {
    for (int i : merged.items) out.push_back({DrawBatch::Kind::Single, material, {i}});
    return;
  }
  if (merged.items.size() == 1) merged.kind = DrawBatch::Kind::Single;
  if (!merged.items.empty()) out.push_back(std::move(merged));
}

}  // namespace

bool CanMerge(const Material& material) { return material.shader != "Outline"; }

std::vector<DrawBatch> BuildBatches(const std::vector<DrawItem>& items, int minInstances) {
  std::vector<const Material*> materials;
  std::map<const Material*, std::vector<int>> byMaterial;
  for (int i = 0; i < int(items.size()); ++i) {
    if (!items[i].mesh || !items[i].material || items[i].indexCount == 0) continue;
    auto& list = byMaterial[items[i].material];
    if (list.empty()) materials.push_back(items[i].material);
    list.push_back(i);
  }
  // A stable sort keeps materials with equal queues in order of first appearance.
  std::stable_sort(materials.begin(), materials.end(),
                   [](const Material* a, const Material* b) { return a->renderQueue < b->renderQueue; });

  std::vector<DrawBatch> out;
  for (const Material* m : materials) {
    const auto& list = byMaterial[m];
    if (m->enableInstancing) batchInstanced(items, list, minInstances, out);
    else
      for (int i : list) out.push_back({DrawBatch::Kind::Single, m, {i}});
  }
  return out;
}
