/*
 * Flies one coin out to a random burst point, on into its end point, then shrinks it and
 * deactivates its object.
 */
#include "game/screens/level/CoinItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"

void CoinItem::PlayJumpCollect(glm::vec2 StartPos, glm::vec2 EndPos, float radius) {
  endpos = {EndPos, 0};
  glm::vec3 burst = glm::vec3(StartPos, 0) + Random::onUnitSphere() * radius;
  // The random direction is three-dimensional, so dropping z keeps the coin flat and leaves a
  // burst distance between 0 and radius.
  burst.z = 0;
  Transform& t = transform();
  t.SetLocalPosition({StartPos, 0});
  t.SetLocalScale(1);
  t.SetLocalEulerAngles({0, 0, 0});
  gameObject().SetActive(true);
  Tweens::Kill(&t);
  Sequence& flight = Tweens::CreateSequence();
  flight.SetTarget(&t).SetOwner(&gameObject());
  flight.Append(Tweens::LocalMove(t, burst, 0.5f).SetEase(Ease::OutCubic))
      .Append(Tweens::LocalMove(t, endpos, Random::Range(0.2f, 0.5f)).SetEase(Ease::InCubic))
      .Append(Tweens::Scale(t, 0.01f, 0.2f).SetEase(Ease::OutSine))
      .AppendCallback([this] { gameObject().SetActive(false); });
}
