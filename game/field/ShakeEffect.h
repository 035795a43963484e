/*
 * Each shake call hands an amplitude and a decay rate to begin, and Update then offsets the object
 * at random until shake, falling from 1, reaches zero.
 */
#pragma once
#include "engine/core/Component.h"

// Shakes its object about its rest position for a while, or until stopped.
class ShakeEffect : public Component {
 public:
  float shake = 0;
  float shakeDefaultValue = 1;
  float shakeAmount = 0.7f;
  float decreaseFactor = 1;
  glm::vec3 originalPos{0};
  bool canShake = false;
  bool shakeUnlimited = false;

  void Start() override;
  void Update() override;

  void EnableLiteShake() { begin(0.08f, 5); }
  void EnableShake() { begin(16, 2); }
  void EnableShake_Small() { begin(5, 5); }
  void ShakeForSomeTime() { begin(0.08f, 1); }
  void ShakeUnlimited() {
    begin(0.08f, 1);
    // Set after begin, which clears the flag.
    shakeUnlimited = true;
  }
  void StopShake();

 private:
  void begin(float amount, float decrease);
};
