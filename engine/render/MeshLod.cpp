/*
 * Simplifies a mesh into at most four coarser forms and picks one by its size on the screen. Pick
 * gets the forms through formsOf, which builds them on first use and caches them by the mesh's
 * address, then compares each form's error in pixels with the limit. The cache is one static map
 * without a lock, so calls must not overlap on several threads.
 */
#include "engine/render/MeshLod.h"

#include <algorithm>
#include <glm/common.hpp>
#include <meshoptimizer.h>
#include <unordered_map>

namespace {

// Errors of the forms, each twice the last; a form is kept only if it saves enough triangles.
constexpr float kErrors[] = {0.005f, 0.01f, 0.02f, 0.04f};
constexpr float kMinSaving = 0.8f;   // at most this share of the finer form's triangles
constexpr size_t kMinTriangles = 64;  // small meshes are left as they are

struct Entry {
  // Weak, so that the cache does not keep a mesh alive.
  std::weak_ptr<MeshData> source;
  uint64_t version = 0;
  MeshLod::Forms forms;
};

std::unordered_map<const MeshData*, Entry>& cache() {
  static std::unordered_map<const MeshData*, Entry> entries;
  return entries;
}

void dropExpired() {
  std::erase_if(cache(), [](const auto& kv) { return kv.second.source.expired(); });
}

}  // namespace

MeshLod::Forms MeshLod::build(const MeshData& mesh) {
  Forms forms;
  if (mesh.vertices.empty()) return forms;
  glm::vec3 lo = mesh.vertices.front().position, hi = lo;
  for (const MeshVertex& v : mesh.vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  forms.extent = std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z});
  std::vector<Level>& levels = forms.levels;
  // A small mesh still gets its extent but no levels, so Pick returns the mesh itself.
  if (mesh.indices.size() / 3 < kMinTriangles) return forms;
  std::vector<SubMesh> parts = mesh.subMeshes;
  if (parts.empty()) parts.push_back({0, uint32_t(mesh.indices.size()), 0});
  // Summed in 64 bits so that it cannot wrap around. One sub-mesh reaching past the indices leaves
  // the whole mesh without coarser forms.
  for (const SubMesh& part : parts)
    if (uint64_t(part.firstIndex) + part.indexCount > mesh.indices.size()) return forms;

  size_t finer = mesh.indices.size();
  for (float error : kErrors) {
    auto coarse = std::make_shared<MeshData>();
    coarse->name = mesh.name;
    coarse->vertices = mesh.vertices;
    coarse->boundsMin = mesh.boundsMin;
    coarse->boundsMax = mesh.boundsMax;
    for (const SubMesh& part : parts) {
      std::vector<uint32_t> reduced(part.indexCount);
      // The target is 0 indices, so the error alone limits the reduction.
      size_t count = part.indexCount == 0 ? 0
                     : meshopt_simplify(reduced.data(), mesh.indices.data() + part.firstIndex, part.indexCount,
                                        &mesh.vertices[0].position.x, mesh.vertices.size(), sizeof(MeshVertex), 0,
                                        error, 0, nullptr);
      coarse->subMeshes.push_back({uint32_t(coarse->indices.size()), uint32_t(count), part.materialSlot});
      coarse->indices.insert(coarse->indices.end(), reduced.begin(), reduced.begin() + long(count));
    }
    // Compared with the last form kept, not the last one tried: from 1000 triangles, 900 is
    // skipped, 700 is kept, and the next needs 560 or fewer.
    if (float(coarse->indices.size()) > kMinSaving * float(finer)) continue;
    finer = coarse->indices.size();
    levels.push_back({std::move(coarse), error});
  }
  return forms;
}

const std::vector<MeshLod::Level>& MeshLod::LevelsOf(const std::shared_ptr<MeshData>& mesh) {
  return formsOf(mesh).levels;
}

const MeshLod::Forms& MeshLod::formsOf(const std::shared_ptr<MeshData>& mesh) {
  auto& entries = cache();
  auto it = entries.find(mesh.get());
  // The address alone is not enough: a new mesh may reuse that of a dead one, and a changed
  // version means the forms are out of date.
  if (it != entries.end() && (it->second.source.lock() != mesh || it->second.version != mesh->version)) {
    entries.erase(it);
    it = entries.end();
  }
  if (it == entries.end()) {
    if (entries.size() >= 256) dropExpired();
    it = entries.emplace(mesh.get(), Entry{mesh, mesh->version, build(*mesh)}).first;
  }
  return it->second.forms;
}

std::shared_ptr<MeshData> MeshLod::Pick(const std::shared_ptr<MeshData>& mesh, float pixelsPerUnit, float maxPixels) {
  if (!mesh || maxPixels <= 0 || pixelsPerUnit <= 0) return mesh;
  const Forms& forms = formsOf(mesh);
  float extentPixels = forms.extent * pixelsPerUnit;
  std::shared_ptr<MeshData> picked = mesh;
  // Errors rise along the list, so the last match is the coarsest. With 100 pixels of extent and a
  // limit of 1.5, the errors 0.005 and 0.01 pass (0.5 and 1 pixel) and 0.02 does not.
  for (const Level& level : forms.levels)
    if (level.error * extentPixels <= maxPixels) picked = level.mesh;
  return picked;
}

void MeshLod::Clear() { cache().clear(); }
