/*
 * Counts whole seconds out of frame times. Advance serves one of three countdowns per call: the
 * advert hold first, then the running freeze, else the level time, so a hold also suspends a
 * freeze. Set must come first, since nothing moves while IsShowTime is false.
 */
#include "game/screens/level/HudClock.h"

#include <algorithm>

void HudClock::Set(int time, int maxTime, bool running) {
  GameTimeRemaining = time;
  MaxTime = maxTime != 0 ? maxTime : time;
  IsShowTime = running;
  AdTime = 0;
  tempTime = 0;
  TimeFreeze = false;
  FreezeTime = 0;
  TempFreezeTime = 0;
}

HudClock::Tick HudClock::Advance(float dt) {
  if (!IsShowTime) return Tick::Nothing;
  if (AdTime > 0) {
    tempTime += dt;
    if (tempTime < 1) return Tick::Nothing;
    tempTime -= 1;
    --AdTime;
    return Tick::Second;
  }
  if (!TimeFreeze) {
    if (GameTimeRemaining <= 0) return Tick::Nothing;
    tempTime += dt;
    if (tempTime < 1) return Tick::Nothing;
    // Subtracting 1 instead of clearing carries the remainder over: frames of 0.4 s tick at 1.2
    // and leave 0.2.
    tempTime -= 1;
    --GameTimeRemaining;
    return GameTimeRemaining <= 0 ? Tick::TimeOut : Tick::Second;
  }
  if (FreezeTime <= 0) return Tick::Nothing;
  TempFreezeTime += dt;
  if (TempFreezeTime < 1) return Tick::Nothing;
  TempFreezeTime -= 1;
  if (--FreezeTime > 0) return Tick::Nothing;
  TimeFreeze = false;
  tempTime = 0;
  return Tick::FreezeOver;
}

void HudClock::RemainTimeAdd(int value) {
  tempTime = 0;
  GameTimeRemaining = std::min(MaxTime, GameTimeRemaining + value);
}

void HudClock::AddAdTime() {
  tempTime = 0;
  AdTime = AdHoldSeconds;
}

bool HudClock::StartFreeze(int seconds) {
  if (TimeFreeze) return false;
  TimeFreeze = true;
  FreezeTime += seconds;
  TempFreezeTime = 0;
  return true;
}

void HudClock::AddBuffTime(int seconds) {
  GameTimeRemaining += seconds;
  MaxTime = GameTimeRemaining;
}

int HudClock::StarsForTime(int secondsLeft) { return secondsLeft < 30 ? 1 : secondsLeft / 30; }

// Each star after the first adds 0.25 - 0.1, so three stars take 0.75 - 0.2 = 0.55 s.
float HudClock::StarRollTime(int stars) { return 0.25f * stars - 0.099999994f * (stars - 1); }
