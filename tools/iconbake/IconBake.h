#pragma once
#include <string>
#include <vector>

#include "tools/iconbake/IconJobs.h"
#include "tools/iconbake/IconRenderer.h"

inline constexpr int kIconPixels = 128;

// Draws the icon of every job whose inputs changed into <outDir>/icon_<ResName>.png and writes
// the list the atlas packer reads ("<sprite>,<atlas>,<png>" lines) to listFile.
// Store entries reuse the picture of their kind. False (and a log line) when a model is
// missing or a file cannot be written.
struct IconBakeResult {
  bool ok = false;
  int drawn = 0;
  int kept = 0;
};
IconBakeResult BakeIcons(const std::vector<IconJob>& jobs, const std::string& modelsDir, const std::string& outDir,
                         const std::string& listFile, IconRenderer& renderer, IconRenderer& fallback);

// The finished icon of one model.
Image DrawFinishedIcon(IconRenderer& renderer, const ModelAsset& model, const IconPose& pose);
