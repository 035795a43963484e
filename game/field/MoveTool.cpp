/*
 * Counts down a pause, then moves the object each frame until it reaches EndValue and jumps back
 * to the start.
 */
#include "game/field/MoveTool.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void MoveTool::init() {
  // The start point keeps y and z from the first call; later changes to StartValue do not reach
  // it.
  if (InitFlag) return;
  InitFlag = true;
  mTra = &transform();
  if (!Xmove) return;
  glm::vec3 p = mTra->localPosition();
  startpos = {StartValue, p.y, p.z};
  endpos = {EndValue, p.y, p.z};
}

void MoveTool::StartMove() {
  init();
  SetEnabled(true);
  // One second of pause before the first pass.
  temptime = 1;
  mTra->SetLocalPosition(startpos);
}

void MoveTool::Update() {
  if (!Xmove || !mTra) return;
  if (temptime > 0) {
    temptime -= Time::deltaTime;
    return;
  }
  glm::vec3 p = mTra->localPosition();
  p.x += MoveSpeed * Time::deltaTime;
  mTra->SetLocalPosition(p);
  if (p.x >= EndValue) {
    mTra->SetLocalPosition(startpos);
    temptime = DeltaTime;
  }
}
