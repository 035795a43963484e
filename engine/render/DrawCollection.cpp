/*
 * Gathers what a camera has to draw from the enabled mesh renderers and can order it by depth.
 * Each renderer passes the layer and mesh checks, gets a number, may have its mesh swapped for a
 * coarser one, and then adds an item per matching material and sub-mesh. The result's three lists
 * run in parallel, so whatever adds or reorders entries must treat them alike.
 */
#include "engine/render/DrawCollection.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLod.h"
#include "engine/render/MeshRenderer.h"

namespace {

// A unit of the mesh on the screen, in pixels, along the model's most stretched axis.
float pixelsPerMeshUnit(const DetailView& view, const glm::mat4& model) {
  // The lengths of the matrix's first three columns are its axis scales. With scale 2, 100 pixels
  // per unit and a perspective eye 4 units away, the result is 2 * 100 / 4 = 50. The lower bound
  // on the distance avoids dividing by zero at the eye.
  float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                          glm::length(glm::vec3(model[2]))});
  float perUnit = view.pixelsPerUnit;
  if (!view.orthographic) perUnit /= std::max(glm::length(glm::vec3(model[3]) - view.eye), 1e-3f);
  return scale * perUnit;
}

}  // namespace

DrawCollection CollectDrawItems(uint32_t cullingMask, const DetailView& detail) {
  DrawCollection out;
  uint32_t objectId = 0;
  for (MeshRenderer* r : MeshRenderer::all()) {
    if (!(cullingMask & Layers::Bit(r->gameObject().layer()))) continue;
    MeshFilter* filter = r->meshFilter();
    if (!filter || !filter->sharedMesh || filter->sharedMesh->indices.empty()) continue;
    // Only renderers that passed the checks are numbered, from 1. The cap keeps the number clear
    // of the scenery bit: 32767 | 32768 is 65535.
    objectId = std::min(objectId + 1, kMaxObjectId);
    const glm::mat4& model = r->transform().localToWorldMatrix();
    std::shared_ptr<MeshData> mesh = filter->sharedMesh;
    if (detail.maxPixelError > 0)
      mesh = MeshLod::Pick(mesh, pixelsPerMeshUnit(detail, model), detail.maxPixelError);
    bool moving = r->MovedLately();
    const auto& materials = r->sharedMaterials();
    // Taken from the picked mesh, since its ranges refer to its own indices.
    std::vector<SubMesh> parts = mesh->subMeshes;
    if (parts.empty()) parts.push_back({0, uint32_t(mesh->indices.size()), 0});
    auto add = [&](const Material* m, uint32_t first, uint32_t count) {
      // Added in 64 bits, since a 32-bit sum could wrap around and pass the test.
      if (uint64_t(first) + count > mesh->indices.size()) return;  // a sub-mesh past the indices
      out.items.push_back({mesh.get(), m, first, count, model, moving, objectId | (r->scenery ? kSceneryObjectBit : 0)});
      out.meshes.push_back(mesh);
      out.castShadows.push_back(r->castShadows);
    };
    for (size_t slot = 0; slot < materials.size(); ++slot) {
      const Material* m = materials[slot].get();
      if (!m) continue;
      bool extra = true;
      for (const SubMesh& part : parts)
        if (size_t(part.materialSlot) == slot) {
          add(m, part.firstIndex, part.indexCount);
          extra = false;
        }
      // With two sub-meshes using slots 0 and 1, a third material draws both again on top. An
      // unused slot below the sub-mesh count draws nothing.
      if (extra && slot >= parts.size())
        for (const SubMesh& part : parts) add(m, part.firstIndex, part.indexCount);
    }
  }
  return out;
}

void SortFrontToBack(DrawCollection& c, const glm::vec3& eye, const glm::vec3& forward) {
  std::vector<float> depth;
  // Depth is measured at each model's origin, along the view direction: depths 5, 2, 2 give the
  // order 1, 2, 0.
  for (const DrawItem& item : c.items) depth.push_back(glm::dot(glm::vec3(item.model[3]) - eye, forward));
  std::vector<size_t> order(c.items.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return depth[a] < depth[b]; });
  DrawCollection sorted;
  for (size_t i : order) {
    sorted.items.push_back(c.items[i]);
    sorted.meshes.push_back(c.meshes[i]);
    sorted.castShadows.push_back(c.castShadows[i]);
  }
  c = std::move(sorted);
}
