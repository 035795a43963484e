/*
 * Chains linear tweens into an endless slide: the first runs from wherever the object stands,
 * later ones from the start point.
 */
#include "game/field/MoveAnima.h"

#include "engine/core/Transform.h"
#include "engine/core/Tween.h"

void MoveAnima::PlayLoopMove(const glm::vec3& startp, const glm::vec3& endp, float time) {
  startPos = startp;
  endPos = endp;
  // Drops the running tween, so that two loops do not move the object at once.
  StopMove();
  Tweens::Move(transform(), endPos, time).SetEase(Ease::Linear).OnComplete([this] { loop(); });
}

void MoveAnima::loop() {
  transform().SetPosition(startPos);
  Tweens::Move(transform(), endPos, 10).SetEase(Ease::Linear).OnComplete([this] { loop(); });
}

void MoveAnima::StopMove() { Tweens::Kill(&transform()); }
