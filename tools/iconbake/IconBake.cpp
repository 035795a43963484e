/*
 * Turns a list of icon jobs into finished PNG files and the list of sprites that refers to them.
 * Each distinct picture is handled once: its key is computed from the inputs, and it is drawn only
 * if the cache or the file on disk does not match. An early return leaves the result not ok and
 * the cache file unwritten.
 */
#include "tools/iconbake/IconBake.h"

#include <fstream>
#include <map>

#include "engine/assets/ModelFile.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "tools/iconbake/IconCache.h"
#include "tools/iconbake/IconFinish.h"

namespace {

// Bump when the look of the icons changes so every cached icon is drawn again.
constexpr std::string_view kStyle = "icon style 1";

std::string IconFile(const std::string& outDir, const IconJob& job) { return outDir + "/icon_" + job.resName + ".png"; }

}  // namespace

Image DrawFinishedIcon(IconRenderer& renderer, const ModelAsset& model, const IconPose& pose) {
  // Drawn at 256 pixels, which FinishIcon halves to 128.
  return FinishIcon(renderer.DrawIcon(model, FrameModel(model.mesh, pose), 2 * kIconPixels));
}

IconBakeResult BakeIcons(const std::vector<IconJob>& jobs, const std::string& modelsDir, const std::string& outDir,
                         const std::string& listFile, IconRenderer& renderer, IconRenderer& fallback) {
  IconBakeResult result;
  Files::EnsureDirectory(outDir);
  IconCache cache(outDir + "/icons.cache");
  std::map<std::string, bool> done;  // by picture file
  std::ofstream list(listFile);
  for (const IconJob& job : jobs) {
    std::string file = IconFile(outDir, job);
    // Written before the duplicate test, so every sprite name sharing a picture gets its own line.
    list << job.name << ',' << job.atlas << ',' << file << '\n';
    if (done.count(file)) continue;
    done[file] = true;
    std::string modelPath = modelsDir + "/Models/Items/" + job.resName + ".mdl";
    auto bytes = Files::ReadText(modelPath);
    if (!bytes) {
      Log::Error("Icons: no baked model " + modelPath);
      return result;
    }
    // The key covers the model's bytes, not its path or time, so an identical rebuilt model keeps
    // its icon.
    uint64_t key = IconCache::Key({*bytes, job.poseText, renderer.name(), kStyle});
    // A matching key is not enough, since the picture may have been deleted.
    if (cache.Fresh(file, key) && Files::Exists(file)) {
      ++result.kept;
      continue;
    }
    auto model = ModelFile::Load(modelPath);
    if (!model) return result;
    Image icon = DrawFinishedIcon(renderer, *model, job.pose);
    // A blank result is accepted for a model without indices, as there is nothing to draw.
    if (Coverage(icon) == 0 && !model->mesh.indices.empty()) {
      Log::Warning("Icons: the " + std::string(renderer.name()) + " drew nothing for " + job.resName + "; using the " +
                   fallback.name());
      icon = DrawFinishedIcon(fallback, *model, job.pose);
    }
    if (!icon.SavePng(file)) {
      Log::Error("Icons: cannot write " + file);
      return result;
    }
    // Remembered only after the picture was saved, so a failed write is never taken for a fresh
    // icon.
    cache.Remember(file, key);
    ++result.drawn;
  }
  result.ok = cache.Save() && bool(list);
  if (!list) Log::Error("Icons: cannot write " + listFile);
  return result;
}
