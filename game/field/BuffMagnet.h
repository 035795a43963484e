#pragma once
#include <vector>

#include "engine/core/Component.h"

class ParticleSystem;

// The magnet booster's actor: slides in, shakes, pulls whole sets of three off the pile
// and slides out with them.
class BuffMagnet : public Component {
 public:
  int MagnetItemNum = 0;
  glm::vec3 StartPos{0};
  float XOffset = 6;
  std::vector<Transform*> PointTra;
  ParticleSystem* EffectFx = nullptr;
  glm::vec3 startRot{40.62f, 0, 0};

  void ShowMagnet(int num);
  void PlayShake();
  void MoveOut();

 private:
  Routine StartSelectItems();
};
