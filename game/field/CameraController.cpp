/*
 * Adapts cameras to the screen shape at startup, scaling the orthographic size or the field of
 * view up on screens taller than the reference ratio. Both overwrite the authored value, so a
 * second run would scale it again.
 */
#include "game/field/CameraController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"

float CameraController::FittedOrthoSize(float authored, float W, float H, float manualW, float manualH) {
  // With a 720 by 1280 reference, a 1080 by 2400 screen gives d = 720 / 1080 * 2400 = 1600, and a
  // size of 5 becomes 6.25, which keeps the visible width.
  float d = H / W > manualH / manualW ? manualW / W * H : manualH;
  return authored * d / 1280;
}

void CameraController::Awake() {
  if (!MainCam) MainCam = gameObject().GetComponent<Camera>();
  if (MainCam)
    MainCam->orthographicSize = FittedOrthoSize(MainCam->orthographicSize, float(Screen::width), float(Screen::height),
                                                ManualWidth, ManualHeight);
}

float CameraScale::FittedFieldOfView(float authored, float W, float H) {
  // Screens no taller than 1280:720 keep the authored angle.
  float b = H / W > 1280.f / 720.f ? std::round(720 / W * H) : 1280;
  return authored * b / 1280;
}

void CameraScale::Start() {
  if (Camera* cam = gameObject().GetComponent<Camera>())
    cam->fieldOfView = FittedFieldOfView(cam->fieldOfView, float(Screen::width), float(Screen::height));
}
