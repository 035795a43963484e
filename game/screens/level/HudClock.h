#pragma once

// The level's countdown: whole seconds left, the advert hold that stops it for a while, and
// the time freeze that stops it for FreezeTime seconds of unpaused play. The HUD advances it
// every unpaused frame and redraws or ends the level by what a frame reports.
class HudClock {
 public:
  enum class Tick { Nothing, Second, TimeOut, FreezeOver };

  bool IsShowTime = false;
  int GameTimeRemaining = 0;
  int MaxTime = 0;
  float tempTime = 0;
  int AdTime = 0;
  bool TimeFreeze = false;
  int FreezeTime = 0;
  float TempFreezeTime = 0;

  // A new level: time left and the ceiling for time given back.
  void Set(int time, int maxTime, bool running);
  // One unpaused frame. TimeOut is reported once, on the frame the clock reaches 0.
  Tick Advance(float dt);
  // Whether this frame's time counts toward the next prop hint (not during an advert hold).
  bool CountsHints() const { return IsShowTime && AdTime <= 0; }

  // Time back, never above MaxTime.
  void RemainTimeAdd(int value);
  // Holds the countdown for 5 s.
  void AddAdTime();
  // False when a freeze is already running (nothing is spent then).
  bool StartFreeze(int seconds);
  // Adds booster seconds, raising the ceiling with them.
  void AddBuffTime(int seconds);
  int GetRemainTime() const { return GameTimeRemaining + FreezeTime; }

  static constexpr int AdHoldSeconds = 5;

  // Stars for the time left at a win: one per whole 30 s, at least one.
  static int StarsForTime(int secondsLeft);
  // Length of the time-to-stars roll: 0.25 s for the first star, 0.15 s for each further one.
  static float StarRollTime(int stars);
};
