/*
 * Turns the object each frame, either by a speed or by stepping through a table of angles. Start
 * sets the axis before it builds the table, which is made from that axis; a later SetDirection
 * needs SetIntervalAngleVector3 again to affect the steps.
 */
#include "game/field/RotateSelf.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void RotateSelf::Start() {
  SetDirection(rotateDirection);
  if (rotateMode == RotateMode::IntervalAngle) SetIntervalAngleVector3();
}

void RotateSelf::SetDirection(RotateDirection direction) {
  static const glm::vec3 axes[] = {{1, 0, 0},  {0, 1, 0},   {0, 0, 1},  {-1, 0, 0}, {0, -1, 0},  {0, 0, -1},
                                   {1, 1, 0},  {1, 0, 1},   {0, 1, 1},  {-1, -1, 0}, {-1, 0, -1}, {0, -1, -1}};
  // The enum starts at 1, the table at 0. A value outside it keeps the current axis.
  int index = int(direction) - 1;
  if (index >= 0 && index < 12) directionVector3 = axes[index];
}

void RotateSelf::SetIntervalAngleVector3() {
  intervalAngleVector3.clear();
  if (intervalAngle == 0) return;
  // An interval of 10 gives 36 steps, 0 to 350 degrees; 100 gives only 0, 100 and 200.
  for (int i = 0; i < 360 / intervalAngle; ++i) intervalAngleVector3.push_back(directionVector3 * float(intervalAngle * i));
}

void RotateSelf::Update() {
  if (rotateMode == RotateMode::NoIntervalAngle) {
    transform().Rotate(directionVector3 * rotateSpeed * Time::deltaTime);
    return;
  }
  if (intervalAngleVector3.empty()) return;
  time += Time::deltaTime * rotateSpeed;
  transform().SetLocalEulerAngles(intervalAngleVector3[size_t(time) % intervalAngleVector3.size()]);
}
