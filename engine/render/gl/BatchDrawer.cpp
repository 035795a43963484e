/*
 * Turns batches into instanced draw calls, with one instance buffer refilled before each call. A
 * merged batch is baked into world space and drawn as a single identity instance; the other kinds
 * send one instance per item. Baked meshes are kept by material and pass, together with a
 * signature of what they were built from. EndFrame has to run once a frame, after the draws,
 * because it drops what was not used since its last run.
 */
#include "engine/render/gl/BatchDrawer.h"

#include <cstring>
#include <glm/matrix.hpp>

namespace {

bool sameItem(const DrawItem& a, const DrawItem& b) {
  // The matrix is compared bit by bit, so the slightest movement counts as a change. Equal values
  // with different bits, such as 0 and -0, only cost a rebuild.
  return a.mesh == b.mesh && a.firstIndex == b.firstIndex && a.indexCount == b.indexCount &&
         std::memcmp(&a.model, &b.model, sizeof a.model) == 0;
}

GLuint newBuffer() {
  GLuint b = 0;
  gl::GenBuffers(1, &b);
  return b;
}

}  // namespace

// instances_ is declared before meshes_ and so is initialised first; the mesh cache needs the
// finished buffer name.
BatchDrawer::BatchDrawer() : instances_(newBuffer()), meshes_(instances_) {}

BatchDrawer::~BatchDrawer() {
  merged_.clear();
  gl::DeleteBuffers(1, &instances_);
}

void BatchDrawer::uploadInstances(const InstanceData* instances, size_t count) {
  gl::BindBuffer(GL_ARRAY_BUFFER, instances_);
  // Replaces the whole store. GL keeps earlier draws correct even though their instance data is
  // overwritten here.
  gl::BufferData(GL_ARRAY_BUFFER, GLsizeiptr(count * sizeof(InstanceData)), instances, GL_STREAM_DRAW);
}

void BatchDrawer::Draw(const DrawCollection& collection, const DrawBatch& batch, int pass, FrameStats& stats) {
  if (batch.items.empty()) return;
  // Only the first item's mesh and index range are used for an instanced draw, so all items of
  // such a batch must share them.
  const DrawItem& first = collection.items[batch.items.front()];
  if (batch.kind == DrawBatch::Kind::Merged) {
    Merged& m = merged(collection, batch, pass);
    DrawWorldSpace(*m.mesh, stats);
    stats.instancedObjects += int(batch.items.size());
    return;
  }
  GpuMesh* mesh = meshes_.Get(collection.meshes[batch.items.front()]);
  if (!mesh) return;
  scratch_.clear();
  for (int i : batch.items) scratch_.push_back(InstanceData::Of(collection.items[i].model, collection.items[i].objectId));
  uploadInstances(scratch_.data(), scratch_.size());
  mesh->Bind();
  // The start is a byte offset into the index buffer: firstIndex 30 becomes 120.
  gl::DrawElementsInstanced(GL_TRIANGLES, GLsizei(first.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(size_t(first.firstIndex) * sizeof(uint32_t)),
                            GLsizei(scratch_.size()));
  stats.drawCalls++;
  // Triangles of one instance times instances: 36 indices and 10 items add 120.
  stats.triangles += int(first.indexCount / 3 * scratch_.size());
  if (batch.kind == DrawBatch::Kind::Instanced) stats.instancedObjects += int(batch.items.size());
}

void BatchDrawer::DrawWorldSpace(GpuMesh& mesh, FrameStats& stats) {
  if (mesh.indexCount() == 0) return;
  InstanceData identity;
  uploadInstances(&identity, 1);
  mesh.Bind();
  gl::DrawElementsInstanced(GL_TRIANGLES, GLsizei(mesh.indexCount()), GL_UNSIGNED_INT, nullptr, 1);
  stats.drawCalls++;
  stats.triangles += int(mesh.indexCount() / 3);
}

BatchDrawer::Merged& BatchDrawer::merged(const DrawCollection& collection, const DrawBatch& batch, int pass) {
  Merged& m = merged_[{batch.material, pass}];
  m.used = true;
  bool same = m.mesh && m.signature.size() == batch.items.size();
  for (size_t k = 0; same && k < batch.items.size(); ++k) {
    const DrawItem& item = collection.items[batch.items[k]];
    // The version catches a mesh edited in place, whose pointer and index range stay the same.
    same = sameItem(m.signature[k].item, item) && m.signature[k].version == item.mesh->version;
  }
  if (same) return m;

  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<float> ids;
  m.signature.clear();
  for (int i : batch.items) {
    const DrawItem& item = collection.items[i];
    const MeshData& mesh = *item.mesh;
    // The inverse transpose keeps normals perpendicular to the surface under uneven scale, where
    // the model matrix itself would tilt them.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
    // Mesh indices count from 0, so they are moved past the vertices already merged: after 24
    // vertices, index 3 becomes 27.
    uint32_t base = uint32_t(vertices.size());
    for (const MeshVertex& v : mesh.vertices) {
      MeshVertex w = v;
      w.position = glm::vec3(item.model * glm::vec4(v.position, 1));
      w.normal = glm::normalize(normalMatrix * v.normal);
      vertices.push_back(w);
    }
    // resize fills only the new entries, so this item's vertices get its id and earlier ones keep
    // theirs.
    ids.resize(vertices.size(), float(item.objectId));
    for (uint32_t k = item.firstIndex; k < item.firstIndex + item.indexCount; ++k)
      indices.push_back(base + mesh.indices[k]);
    m.signature.push_back({item, mesh.version});
  }
  if (!m.mesh) m.mesh = std::make_unique<GpuMesh>(instances_, true);
  m.mesh->Upload(vertices, indices);
  m.mesh->UploadObjectIds(ids);
  return m;
}

void BatchDrawer::EndFrame() {
  for (auto it = merged_.begin(); it != merged_.end();) {
    // merged() sets the flag on each draw and it is reset here, so an entry survives only if it is
    // drawn again before the next call.
    if (it->second.used) {
      it->second.used = false;
      ++it;
    } else {
      it = merged_.erase(it);
    }
  }
  meshes_.DropUnused();
}
