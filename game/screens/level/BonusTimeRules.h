#pragma once

// The bonus time's pace: the wand's blow-up takes 0.15 s per object, quicker for a big
// clear-all (down to 0.06 s from 57 objects on), so that a full field stays short.
struct BonusTimeRules {
  static float StepTime(int objects, bool clearAll);
  static float WaitBeforeBoom(bool booster) { return booster ? 0.9f : 1.1f; }
};
