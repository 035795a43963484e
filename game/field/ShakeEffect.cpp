#include "game/field/ShakeEffect.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void ShakeEffect::Start() {
  if (!canShake) SetEnabled(false);
}

void ShakeEffect::begin(float amount, float decrease) {
  // A shake that starts during another keeps the first one's rest position: the object
  // stands displaced now, and taking that as its rest would let it drift with every shake.
  if (!canShake) originalPos = transform().localPosition();
  shakeAmount = amount;
  decreaseFactor = decrease;
  shakeDefaultValue = 1;
  shake = 1;
  canShake = true;
  shakeUnlimited = false;
  SetEnabled(true);
}

void ShakeEffect::Update() {
  if (!canShake || shake <= 0) {
    StopShake();
    return;
  }
  transform().SetLocalPosition(originalPos + Random::insideUnitSphere() * shakeAmount);
  shake = shakeUnlimited ? 100 : shake - Time::deltaTime * decreaseFactor;
}

void ShakeEffect::StopShake() {
  transform().SetLocalPosition(originalPos);
  shakeUnlimited = false;
  canShake = false;
  SetEnabled(false);
}
