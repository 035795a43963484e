#pragma once
#include "engine/core/Component.h"

class Camera;

// Grows the orthographic view on screens taller than 720 x 1280 so the visible width stays
// that of the reference screen; wider screens keep the authored size.
class CameraController : public Component {
 public:
  Camera* MainCam = nullptr;
  float ManualWidth = 720;
  float ManualHeight = 1280;
  void Awake() override;
  static float FittedOrthoSize(float authored, float screenW, float screenH, float manualW, float manualH);
};

// The same for a perspective camera's field of view.
class CameraScale : public Component {
 public:
  void Start() override;
  static float FittedFieldOfView(float authored, float screenW, float screenH);
};
