/*
 * Runs the magnet booster as a timed chain. ShowMagnet slides the object in, and the end of that
 * move starts StartSelectItems, which plays the effects, asks ItemManager to pull the items and
 * calls MoveOut. MoveOut slides the object away, clears the manager's magnet list and deactivates
 * the object.
 */
#include "game/field/BuffMagnet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/render/ParticleSystem.h"
#include "game/field/ItemManager.h"
#include "game/field/SceneController.h"
#include "game/platform/AudioManager.h"

void BuffMagnet::ShowMagnet(int num) {
  MagnetItemNum = num;
  // A zero StartPos means the resting place is not recorded yet. It is read once, before the
  // object is first moved aside. Without a SceneController the offset is 3.375 + 2 = 5.375.
  if (StartPos == glm::vec3(0)) {
    StartPos = transform().position();
    XOffset = (SceneController::Instance() ? SceneController::Instance()->GetNewWidth() : 3.375f) + 2;
  }
  // The rotation is reset first because right() below depends on it, and old tweens are killed so
  // they cannot move the object again.
  transform().SetLocalEulerAngles(startRot);
  Tweens::Kill(&transform());
  transform().SetPosition(StartPos - transform().right() * XOffset);
  gameObject().SetActive(true);
  Tweens::Move(transform(), StartPos, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { StartCoroutine(StartSelectItems()); });
}

Routine BuffMagnet::StartSelectItems() {
  if (EffectFx) {
    EffectFx->gameObject().SetActive(true);
    EffectFx->Clear();
    EffectFx->Play();
  }
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayMagnetSound();
  PlayShake();
  co_await WaitForSeconds(0.5f);
  if (ItemManager* field = ItemManager::Instance()) field->UseBuffMagnet(MagnetItemNum, PointTra, 0.5f);
  co_await WaitForSeconds(0.5f);
  MoveOut();
}

// Angles are absolute offsets from startRot, so they do not add up. The whole shake takes 0.1 +
// 81/84, about 1.06 seconds.
void BuffMagnet::PlayShake() {
  Sequence& s = Tweens::CreateSequence();
  s.SetTarget(&transform()).SetOwner(&gameObject());
  s.AppendInterval(0.1f);
  auto step = [&](float degrees, float seconds) {
    s.Append(Tweens::LocalRotate(transform(), startRot + glm::vec3(0, 0, degrees), seconds).SetEase(Ease::Linear));
  };
  step(-10, 5.f / 84);
  step(10, 10.f / 84);
  step(-10, 5.f / 84);
  step(10, 10.f / 84);
  for (int i = 0; i < 3; ++i) {
    step(-6, 8.f / 84);
    step(6, 8.f / 84);
  }
  step(0, 3.f / 84);
}

void BuffMagnet::MoveOut() {
  if (EffectFx) {
    EffectFx->Clear();
    EffectFx->gameObject().SetActive(false);
  }
  Tweens::Move(transform(), StartPos + transform().right() * XOffset, 0.5f).SetEase(Ease::InBack).OnComplete([this] {
    // Waits for the end of the slide, so the list stays filled while the magnet moves out.
    if (ItemManager* field = ItemManager::Instance()) field->ClearBuffMagnetList();
    gameObject().SetActive(false);
  });
}
