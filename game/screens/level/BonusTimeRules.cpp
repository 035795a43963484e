/*
 * Paces the blow-up: clearing 32 objects takes 0.15 - 0.04 = 0.11 s each.
 */
#include "game/screens/level/BonusTimeRules.h"

#include <algorithm>

float BonusTimeRules::StepTime(int objects, bool clearAll) {
  if (!clearAll || objects <= 12) return 0.15f;
  return std::clamp(0.15f - 0.1f * float(objects - 12) / 50.0f, 0.06f, 0.15f);
}
