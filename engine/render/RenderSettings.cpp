/*
 * Keeps one process-wide settings object, built with its defaults on first use, and scales screen
 * sizes for the 3D picture.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <cmath>

RenderSettings& RenderSettings::Current() {
  static RenderSettings settings;
  return settings;
}

glm::ivec2 RenderSettings::pictureSize(glm::ivec2 screen) const {
  float scale = std::clamp(renderScale, 0.1f, 1.0f);
  // A tiny side still gets a pixel: 3 at scale 0.1 is 0.3, rounds to 0, and becomes 1.
  return {std::max(1, int(std::lround(screen.x * scale))), std::max(1, int(std::lround(screen.y * scale)))};
}
