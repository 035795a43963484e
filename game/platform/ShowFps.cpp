/*
 * Shows a frame-rate reading on a canvas of its own and keeps it current. CreateOverlay attaches
 * the component to the label it has just laid out, Start opens the first measuring interval, and
 * Update counts frames until that interval has passed, then publishes a reading and opens the next
 * one.
 */
#include "game/platform/ShowFps.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

ShowFps* ShowFps::CreateOverlay() {
  using namespace ui::layout;
  using ui::TextAnchor;
  GameObject* canvasObject = GameObject::Create("FpsCanvas");
  canvasObject->DontDestroyOnLoad();
  ui::RectTransform::Of(*canvasObject);
  canvasObject->AddComponent<ui::Canvas>()->sortingOrder = 2000;
  GameObject* root = Panel("FpsOverlay").Stretch().Child(
      Picture("Back", "").At(TextAnchor::LowerLeft, 8, 8).Size(230, 34).Color({0, 0, 0, 0.45f}).NoRaycast().Child(
          Label("FpsLabel", "").Stretch(10, 0, 10, 0).FontSize(22).Align(TextAnchor::MiddleLeft)
              .Color({0.75f, 1, 0.6f, 1}))).Build(canvasObject);
  GameObject* label = ui::FindChildObject(*root, "Back/FpsLabel");
  return label ? label->AddComponent<ShowFps>() : nullptr;
}

void ShowFps::Start() {
  if (!FpsLabel) FpsLabel = gameObject().GetComponent<ui::Text>();
  lastInterval = float(Time::realtimeSinceStartup);
  frames = 0;
}

void ShowFps::Update() {
  ++frames;
  float now = float(Time::realtimeSinceStartup);
  // Past this check at least one frame is counted and, with an interval of zero or more, the
  // elapsed time is above zero, so both divisions below have non-zero divisors. 60 frames in 1.0 s
  // give 60 FPS and 1000 / 60 = 16.7 ms.
  if (now <= lastInterval + updateInterval) return;
  float fps = frames / (now - lastInterval);
  char text[48];
  std::snprintf(text, sizeof text, "%.1fms %.2fFPS", 1000.0f / fps, fps);
  text_ = text;
  if (FpsLabel) FpsLabel->text = text_;
  frames = 0;
  lastInterval = now;
}
