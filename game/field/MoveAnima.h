#pragma once
#include "engine/core/Component.h"

// Moves its object to a point, then keeps sliding it from a start point to that point.
class MoveAnima : public Component {
 public:
  glm::vec3 startPos{0};
  glm::vec3 endPos{0};

  void PlayLoopMove(const glm::vec3& startp, const glm::vec3& endp, float time);
  void StopMove();

 private:
  void loop();
};
