#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/ModelAsset.h"
#include "tools/meshbake/FurnitureArchive.h"
#include "tools/meshbake/Manifest.h"

constexpr size_t kItemTriangleBudget = 1500;

// Opens furniture archives by name ("Scopia" -> <folder>/Scopia.sh3f) once each.
// Not shared between threads: each baking thread has its own.
class ArchiveShelf {
 public:
  explicit ArchiveShelf(std::string folder) : folder_(std::move(folder)) {}
  const FurnitureArchive* Get(const std::string& name);

 private:
  std::string folder_;
  std::map<std::string, std::unique_ptr<FurnitureArchive>> open_;
};

// Builds the game model of one manifest kind: mesh at its size class, vertex colours,
// smooth normals, at most kItemTriangleBudget triangles and a hull collider. None (logged) on failure.
std::optional<ModelAsset> BakeKind(const KindRow& kind, ArchiveShelf& archives);
