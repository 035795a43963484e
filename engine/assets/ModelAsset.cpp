/*
 * Looks up a model's anchors by name and registers the loader that turns a resource path into a
 * ModelAsset through ModelFile.
 */
#include "engine/assets/ModelAsset.h"

#include "engine/assets/ModelFile.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

const ModelAnchor* ModelAsset::FindAnchor(const std::string& name) const {
  // The first of several equal names wins. The pointer refers into anchors and holds only while
  // that vector is unchanged.
  for (const ModelAnchor& a : anchors)
    if (a.name == name) return &a;
  return nullptr;
}

std::vector<const ModelAnchor*> ModelAsset::AnchorsWithPrefix(const std::string& prefix) const {
  std::vector<const ModelAnchor*> out;
  for (const ModelAnchor& a : anchors)
    if (a.name.compare(0, prefix.size(), prefix) == 0) out.push_back(&a);
  return out;
}

void RegisterModelLoader() {
  Resources::RegisterLoader<ModelAsset>([](const std::string& path) -> std::shared_ptr<ModelAsset> {
    auto file = Files::FindAsset(path, {".mdl"});
    if (!file) {
      Log::Warning("Model not found: " + path);
      return nullptr;
    }
    auto model = ModelFile::Load(*file);
    if (!model) return nullptr;
    // The file format does not hold the path, so it is set here.
    model->path = path;
    return std::make_shared<ModelAsset>(std::move(*model));
  });
}
