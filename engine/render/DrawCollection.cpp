#include "engine/render/DrawCollection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

DrawCollection CollectDrawItems(uint32_t cullingMask) {
  DrawCollection out;
  for (MeshRenderer* r : MeshRenderer::all()) {
    if (!(cullingMask & Layers::Bit(r->gameObject().layer()))) continue;
    MeshFilter* filter = r->meshFilter();
    if (!filter || !filter->sharedMesh || filter->sharedMesh->indices.empty()) continue;
    const std::shared_ptr<MeshData>& mesh = filter->sharedMesh;
    const glm::mat4& model = r->transform().localToWorldMatrix();
    const auto& materials = r->sharedMaterials();
    std::vector<SubMesh> parts = mesh->subMeshes;
    if (parts.empty()) parts.push_back({0, uint32_t(mesh->indices.size()), 0});
    auto add = [&](const Material* m, uint32_t first, uint32_t count) {
      if (uint64_t(first) + count > mesh->indices.size()) return;  // a sub-mesh past the indices
      out.items.push_back({mesh.get(), m, first, count, model});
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
      if (extra && slot >= parts.size())
        for (const SubMesh& part : parts) add(m, part.firstIndex, part.indexCount);
    }
  }
  return out;
}
