#include "engine/render/RenderSettings.h"

RenderSettings& RenderSettings::Current() {
  static RenderSettings settings;
  return settings;
}
