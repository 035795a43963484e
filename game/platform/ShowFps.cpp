#include "game/platform/ShowFps.h"

#include <cstdio>

#include "engine/core/Time.h"

void ShowFps::Start() {
  lastInterval = float(Time::realtimeSinceStartup);
  frames = 0;
}

void ShowFps::Update() {
  ++frames;
  float now = float(Time::realtimeSinceStartup);
  if (now <= lastInterval + updateInterval) return;
  float fps = frames / (now - lastInterval);
  char text[48];
  std::snprintf(text, sizeof text, "%.1fms %.2fFPS", 1000.0f / fps, fps);
  text_ = text;
  frames = 0;
  lastInterval = now;
}
