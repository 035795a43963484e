/*
 * Looks up the GPU copy of a mesh by its address, with a weak reference to tell whether that
 * address still means the same mesh.
 */
#include "engine/render/gl/MeshCache.h"

GpuMesh* MeshCache::Get(const std::shared_ptr<MeshData>& mesh) {
  if (!mesh) return nullptr;
  Entry& e = entries_[mesh.get()];
  // A dead entry at this address belonged to an earlier mesh.
  if (!e.gpu || e.source.expired()) {
    e.source = mesh;
    e.gpu = std::make_unique<GpuMesh>(instanceBuffer_, false);
    e.gpu->version = 0;
  }
  if (e.gpu->version != mesh->version) {
    e.gpu->Upload(mesh->vertices, mesh->indices);
    e.gpu->version = mesh->version;
  }
  return e.gpu.get();
}

void MeshCache::DropUnused() {
  // Erasing an entry deletes its GpuMesh, which ends the pointers Get gave out for it.
  std::erase_if(entries_, [](const auto& kv) { return kv.second.source.expired(); });
}
