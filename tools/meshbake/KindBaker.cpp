/*
 * Turns one manifest row into a finished game model with its collider. BakeKind has BuildSoup
 * fetch raw triangles, from a coded shape or a furniture archive, then scales, finishes and checks
 * them before the hull is built from the result. Archives come from the caller's ArchiveShelf,
 * which keeps them open between kinds.
 */
#include "tools/meshbake/KindBaker.h"

#include <cmath>

#include "engine/core/Log.h"
#include "tools/meshbake/FurnitureImport.h"
#include "tools/meshbake/HullBuilder.h"
#include "tools/meshbake/ItemShapes.h"
#include "tools/meshbake/MeshFinish.h"

// Whatever Open returns is stored, a null included, so a failed archive is not tried again. The
// shelf keeps ownership, so the pointer must not outlive it.
const FurnitureArchive* ArchiveShelf::Get(const std::string& name) {
  auto it = open_.find(name);
  if (it == open_.end()) it = open_.emplace(name, FurnitureArchive::Open(folder_ + "/" + name + ".sh3f")).first;
  return it->second.get();
}

namespace {

struct Soup {
  MeshData mesh;
  float crease = 55.0f;
};

std::optional<Soup> BuildSoup(const KindRow& kind, ArchiveShelf& archives) {
  const std::string& source = kind.source;
  if (source.rfind("gen:", 0) == 0) {
    auto shape = BuildItemShape(source.substr(4), ShapeParams{kind.params});
    if (!shape) {
      Log::Error("Kind " + kind.id + ": unknown shape " + source);
      return std::nullopt;
    }
    return Soup{std::move(shape->mesh), shape->creaseDegrees};
  }
  if (source.rfind("sh3f:", 0) == 0) {
    std::string rest = source.substr(5);
    size_t slash = rest.find('/');
    // "sh3f:box/lamp" leaves "box/lamp" with slash at 3: archive "box", entry "lamp". Without a
    // slash both pointers are null and the error below covers it.
    const FurnitureArchive* archive = slash == std::string::npos ? nullptr : archives.Get(rest.substr(0, slash));
    const FurnitureEntry* entry = archive ? archive->Find(rest.substr(slash + 1)) : nullptr;
    if (!entry) {
      Log::Error("Kind " + kind.id + ": no model " + source);
      return std::nullopt;
    }
    auto tint = kind.params.find("tint");
    auto mesh = ImportFurniture(*archive, *entry, tint == kind.params.end() ? "" : tint->second);
    if (!mesh) return std::nullopt;
    return Soup{std::move(*mesh), 50.0f};
  }
  Log::Error("Kind " + kind.id + ": unknown source " + source);
  return std::nullopt;
}

}  // namespace

std::optional<ModelAsset> BakeKind(const KindRow& kind, ArchiveShelf& archives) {
  auto soup = BuildSoup(kind, archives);
  if (!soup) return std::nullopt;
  // Finish welds with a fixed step in units, so the mesh must have its game size first.
  MeshFinish::FitToExtent(soup->mesh, SizeClassExtent(kind.size));
  ModelAsset model;
  model.mesh = MeshFinish::Finish(soup->mesh, kItemTriangleBudget, soup->crease);
  MeshFinish::FitToExtent(model.mesh, SizeClassExtent(kind.size));  // reduction may move the bounds
  model.mesh.name = kind.resName;
  if (model.mesh.indices.empty()) {
    Log::Error("Kind " + kind.id + " has no triangles left");
    return std::nullopt;
  }
  // One sum is enough: a NaN or infinity in any term makes the whole sum non-finite.
  for (const MeshVertex& v : model.mesh.vertices)
    if (!std::isfinite(v.position.x + v.position.y + v.position.z + v.normal.x + v.normal.y + v.normal.z)) {
      Log::Error("Kind " + kind.id + " has a vertex that is not a number");
      return std::nullopt;
    }
  // Taken after the second fit, so the collider matches the final mesh.
  std::vector<glm::vec3> points;
  for (const MeshVertex& v : model.mesh.vertices) points.push_back(v.position);
  model.collider.parts.push_back(HullBuilder::BuildHull(points));
  model.materials.push_back({"Item", glm::vec4(1), 0.35f});
  return model;
}
