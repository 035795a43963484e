#pragma once
#include "engine/core/Component.h"

// Slides its object along local x from a start to an end value, pass after pass, with a pause
// between passes (the light sweep over the frozen clock).
class MoveTool : public Component {
 public:
  bool Xmove = true;
  float StartValue = 0;
  float EndValue = 1;
  float MoveSpeed = 1;
  Transform* mTra = nullptr;
  glm::vec3 startpos{0};
  glm::vec3 endpos{0};
  float temptime = 0;
  float DeltaTime = 1;
  bool InitFlag = false;

  void Start() override { init(); }
  void Update() override;
  void StartMove();

 private:
  void init();
};
