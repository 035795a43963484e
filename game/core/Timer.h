/*
 * Holds a timer's state and callbacks; time passes only through TimerUpdate, which does nothing
 * until one of the start methods has run.
 */
#pragma once
#include <functional>

// A count-up or count-down timer advanced by its owner every frame.
class Timer {
 public:
  std::function<void(float)> OnTimeChange;
  std::function<void()> OnTimeUp;

  void SetTimerStart(float timeLength, bool isTimeIncrease);
  void SetTimerStartWithCountinueTime(float timeLength, bool isTimeIncrease);
  void stopTimer() { isTimerStart = false; }
  void TimerUpdate(float deltaTime);

  bool IsTimeIncrease() const { return isTimeIncrease; }
  // Counting up to 10 with curTime 4 leaves 6; counting down, curTime is itself the rest.
  float RemainTime() const { return isTimeIncrease ? timeLength - curTime : curTime; }
  float CurTime() const { return curTime; }
  bool IsRunning() const { return isTimerStart; }

  float timeLength = 0;
  float curTime = 0;
  bool isTimeIncrease = false;
  bool isTimerStart = false;
};
