/*
 * Turns a loose triangle list into a compact, smooth-shaded mesh. Finish runs the steps in a fixed
 * order: weld, reduce to the triangle budget, rebuild normals, then reorder for the vertex cache.
 * Reduction needs the shared vertices that welding creates, and normals have to follow the reduced
 * surface. FitToExtent and CentreBounds are separate steps that move and scale the positions and
 * refresh the bounds.
 */
#include "tools/meshbake/MeshFinish.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <meshoptimizer.h>
#include <unordered_map>

namespace MeshFinish {
namespace {

// Seven rounded integers stand for a vertex, so equality is exact and agrees with the hash, which
// a tolerance on floats could not guarantee.
struct Key {
  int64_t v[7];
  bool operator==(const Key& o) const {
    for (int i = 0; i < 7; ++i)
      if (v[i] != o.v[i]) return false;
    return true;
  }
};
struct KeyHash {
  size_t operator()(const Key& k) const {
    size_t h = 1469598103934665603ull;
    for (int64_t x : k.v) h = (h ^ size_t(x)) * 1099511628211ull;
    return h;
  }
};

// Rounds to the nearest step, so values in the same cell match. Two values closer than a step can
// still land in neighbouring cells: 0.4 and 0.6 of a step give 0 and 1.
int64_t Quant(float x, float step) { return int64_t(std::llround(double(x) / double(step))); }

// Merges vertices that share position and colour; normals and uvs are rebuilt later.
MeshData Weld(const MeshData& soup) {
  MeshData out;
  std::unordered_map<Key, uint32_t, KeyHash> seen;
  for (uint32_t index : soup.indices) {
    const MeshVertex& v = soup.vertices[index];
    // Colour is part of the key, so vertices at one position with different colours stay apart and
    // colour borders remain sharp.
    Key k{{Quant(v.position.x, 1e-5f), Quant(v.position.y, 1e-5f), Quant(v.position.z, 1e-5f),
           Quant(v.color.r, 1e-3f), Quant(v.color.g, 1e-3f), Quant(v.color.b, 1e-3f), Quant(v.color.a, 1e-3f)}};
    auto [it, added] = seen.try_emplace(k, uint32_t(out.vertices.size()));
    if (added) out.vertices.push_back(v);
    out.indices.push_back(it->second);
  }
  // Drop triangles that collapsed to a line or a point.
  std::vector<uint32_t> kept;
  for (size_t i = 0; i + 2 < out.indices.size(); i += 3) {
    uint32_t a = out.indices[i], b = out.indices[i + 1], c = out.indices[i + 2];
    if (a == b || b == c || a == c) continue;
    kept.insert(kept.end(), {a, b, c});
  }
  out.indices = std::move(kept);
  return out;
}

void Simplify(MeshData& mesh, size_t triangleBudget) {
  // The budget counts triangles and meshoptimizer counts indices: 1500 triangles make a target of
  // 4500.
  size_t target = triangleBudget * 3;
  if (mesh.indices.size() <= target) return;
  // meshoptimizer may need room for the full input index count, so the buffer is cut to size only
  // afterwards.
  std::vector<uint32_t> reduced(mesh.indices.size());
  float error = 0;
  // The first pass respects the topology and stops early when its error limit is reached. If that
  // leaves too many indices, the sloppy pass starts again from the original ones, ignoring
  // topology and allowing a larger error.
  size_t count = meshopt_simplify(reduced.data(), mesh.indices.data(), mesh.indices.size(),
                                  &mesh.vertices[0].position.x, mesh.vertices.size(), sizeof(MeshVertex),
                                  target, 0.05f, 0, &error);
  if (count > target)
    count = meshopt_simplifySloppy(reduced.data(), mesh.indices.data(), mesh.indices.size(),
                                   &mesh.vertices[0].position.x, mesh.vertices.size(), sizeof(MeshVertex),
                                   target, 0.2f, &error);
  reduced.resize(count);
  mesh.indices = std::move(reduced);
}

// Area-weighted normals, averaged only over faces within the crease angle of each face.
MeshData SmoothNormals(const MeshData& mesh, float creaseDegrees) {
  size_t triangles = mesh.indices.size() / 3;
  std::vector<glm::vec3> faceNormal(triangles);
  // Faces are grouped by position alone, so shading stays smooth across a colour border although
  // its vertices are separate.
  std::unordered_map<Key, std::vector<uint32_t>, KeyHash> facesAt;
  auto posKey = [](glm::vec3 p) { return Key{{Quant(p.x, 1e-5f), Quant(p.y, 1e-5f), Quant(p.z, 1e-5f), 0, 0, 0, 0}}; };
  for (size_t t = 0; t < triangles; ++t) {
    glm::vec3 a = mesh.vertices[mesh.indices[3 * t]].position;
    glm::vec3 b = mesh.vertices[mesh.indices[3 * t + 1]].position;
    glm::vec3 c = mesh.vertices[mesh.indices[3 * t + 2]].position;
    // Left unnormalised on purpose: the length is twice the triangle's area, which gives the
    // weighting in the sums below. The input must wind so that this points outward. Finish flips
    // the winding on output, so running it on its own result would turn the normals inward.
    faceNormal[t] = glm::cross(b - a, c - a);
    for (int k = 0; k < 3; ++k) facesAt[posKey(mesh.vertices[mesh.indices[3 * t + k]].position)].push_back(uint32_t(t));
  }
  float cosCrease = std::cos(glm::radians(creaseDegrees));
  MeshData out;
  std::unordered_map<Key, uint32_t, KeyHash> seen;
  for (size_t t = 0; t < triangles; ++t) {
    // A triangle without area has no direction; normalising its zero vector would give NaN, so it
    // gets straight up.
    glm::vec3 own = glm::length(faceNormal[t]) > 0 ? glm::normalize(faceNormal[t]) : glm::vec3(0, 1, 0);
    uint32_t corner[3];
    for (int k = 0; k < 3; ++k) {
      MeshVertex v = mesh.vertices[mesh.indices[3 * t + k]];
      glm::vec3 sum(0);
      for (uint32_t other : facesAt[posKey(v.position)]) {
        glm::vec3 n = faceNormal[other];
        float len = glm::length(n);
        // On a cube with a crease of 55 degrees, neighbouring sides have a dot of 0, below cos 55
        // = 0.57, so the edges stay hard. The vertex is then split, once per distinct normal.
        if (len > 0 && glm::dot(n / len, own) >= cosCrease) sum += n;
      }
      v.normal = glm::length(sum) > 0 ? glm::normalize(sum) : own;
      v.uv = glm::vec2(0);
      // The normal is packed into one slot. Each component rounds to -1000..1000, which fits
      // within the factor 4096, so different rounded normals cannot collide: (0, 1, 0) gives
      // 4096000.
      Key key{{Quant(v.position.x, 1e-5f), Quant(v.position.y, 1e-5f), Quant(v.position.z, 1e-5f),
               Quant(v.normal.x, 1e-3f) * 4096 * 4096 + Quant(v.normal.y, 1e-3f) * 4096 + Quant(v.normal.z, 1e-3f),
               Quant(v.color.r, 1e-3f), Quant(v.color.g, 1e-3f), Quant(v.color.b, 1e-3f) * 4096 + Quant(v.color.a, 1e-3f)}};
      auto [it, added] = seen.try_emplace(key, uint32_t(out.vertices.size()));
      if (added) out.vertices.push_back(v);
      corner[k] = it->second;
    }
    // Game winding: outward = cross(c - a, b - a).
    out.indices.insert(out.indices.end(), {corner[0], corner[2], corner[1]});
  }
  return out;
}

// The cache pass must come first, because the fetch pass lays out vertices in the order the
// indices first use them. The fetch pass also rewrites the indices, so they match only the
// reordered vertices.
void OptimiseOrder(MeshData& mesh) {
  meshopt_optimizeVertexCache(mesh.indices.data(), mesh.indices.data(), mesh.indices.size(), mesh.vertices.size());
  std::vector<MeshVertex> reordered(mesh.vertices.size());
  size_t used = meshopt_optimizeVertexFetch(reordered.data(), mesh.indices.data(), mesh.indices.size(),
                                            mesh.vertices.data(), mesh.vertices.size(), sizeof(MeshVertex));
  reordered.resize(used);
  mesh.vertices = std::move(reordered);
}

}  // namespace

void CentreBounds(MeshData& mesh) {
  mesh.RecalculateBounds();
  glm::vec3 centre = (mesh.boundsMin + mesh.boundsMax) * 0.5f;
  for (MeshVertex& v : mesh.vertices) v.position -= centre;
  mesh.RecalculateBounds();
}

void FitToExtent(MeshData& mesh, float extent) {
  CentreBounds(mesh);
  glm::vec3 size = mesh.boundsMax - mesh.boundsMin;
  float largest = std::max(size.x, std::max(size.y, size.z));
  // A mesh with no size is only centred, which avoids dividing by zero.
  if (largest <= 0) return;
  // One factor for all axes keeps the proportions: a 2 x 1 x 1 mesh fitted to 0.55 is scaled by
  // 0.275 to 0.55 x 0.275 x 0.275.
  float scale = extent / largest;
  for (MeshVertex& v : mesh.vertices) v.position *= scale;
  mesh.RecalculateBounds();
}

MeshData Finish(const MeshData& soup, size_t triangleBudget, float creaseDegrees) {
  MeshData mesh = Weld(soup);
  // Happens when every triangle collapsed in the weld. The mesh returns without a name or fresh
  // bounds, so callers must check the indices, as BakeKind does.
  if (mesh.indices.empty()) return mesh;
  Simplify(mesh, triangleBudget);
  mesh = SmoothNormals(mesh, creaseDegrees);
  OptimiseOrder(mesh);
  mesh.name = soup.name;
  mesh.RecalculateBounds();
  return mesh;
}

}  // namespace MeshFinish
