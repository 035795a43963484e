#pragma once
#include <memory>

#include "engine/assets/ModelAsset.h"
#include "engine/render/Image.h"
#include "tools/iconbake/IconPose.h"

// Draws posed models into square pictures. Two kinds: the game's GL renderer on an offscreen
// context, and the CPU rasterizer of the model baker for machines without any GL.
class IconRenderer {
 public:
  virtual ~IconRenderer() = default;
  virtual const char* name() const = 0;
  // The framed model over a transparent background, `pixels` square.
  virtual Image DrawIcon(const ModelAsset& model, const IconFraming& framing, int pixels) = 0;
  // The model as it looks lying in the play field: perspective, floor and shadow, opaque.
  virtual Image DrawInPlay(const ModelAsset& model, int pixels) = 0;
};

// None (and a log line) when no GL context can be made.
std::unique_ptr<IconRenderer> MakeGpuIconRenderer(int maxPixels);
std::unique_ptr<IconRenderer> MakeCpuIconRenderer();
