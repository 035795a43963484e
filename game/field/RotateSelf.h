#pragma once
#include <vector>

#include "engine/core/Component.h"

// Turns its object about an axis, continuously or in fixed steps.
class RotateSelf : public Component {
 public:
  enum class RotateMode { NoIntervalAngle = 1, IntervalAngle = 2 };
  enum class RotateDirection { X_P = 1, Y_P, Z_P, X_N, Y_N, Z_N, XY_P, XZ_P, YZ_P, XY_N, XZ_N, YZ_N };

  RotateMode rotateMode = RotateMode::NoIntervalAngle;
  RotateDirection rotateDirection = RotateDirection::Y_P;
  float rotateSpeed = 60;  // degrees per second, or steps per second when stepped
  int intervalAngle = 10;
  glm::vec3 directionVector3{0, 1, 0};
  std::vector<glm::vec3> intervalAngleVector3;
  float time = 0;

  void Start() override;
  void Update() override;
  void SetDirection(RotateDirection direction);
  void SetIntervalAngleVector3();
};
