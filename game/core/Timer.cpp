/*
 * Advances a timer by frame time in either direction, passing each new time to OnTimeChange and
 * the end to OnTimeUp.
 */
#include "game/core/Timer.h"

void Timer::SetTimerStart(float length, bool increase) {
  timeLength = length;
  isTimeIncrease = increase;
  curTime = increase ? 0 : length;
  isTimerStart = true;
}

// Leaves curTime as it is, so a stopped timer goes on from where it stood.
void Timer::SetTimerStartWithCountinueTime(float length, bool increase) {
  timeLength = length;
  isTimeIncrease = increase;
  isTimerStart = true;
}

void Timer::TimerUpdate(float deltaTime) {
  if (!isTimerStart) return;
  if (isTimeIncrease) {
    curTime += deltaTime;
    if (curTime < timeLength) {
      if (OnTimeChange) OnTimeChange(curTime);
      return;
    }
    isTimerStart = false;  // before the callbacks: a restart inside OnTimeUp survives
    // Reports the exact length, not the overshoot: 9.9 plus 0.2 of 10 reports 10.
    if (OnTimeChange) OnTimeChange(timeLength);
    if (OnTimeUp) OnTimeUp();
    return;
  }
  curTime -= deltaTime;
  if (curTime > 0) {
    if (OnTimeChange) OnTimeChange(curTime);
    return;
  }
  if (OnTimeChange) OnTimeChange(0);
  if (OnTimeUp) OnTimeUp();
  isTimerStart = false;  // after the callbacks: a restart inside OnTimeUp is undone
}
