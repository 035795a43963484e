#pragma once
#include <functional>

#include "game/core/Singleton.h"

// Runs callbacks across frames for objects that have no routine of their own.
class BasicRoutineHandler : public SingletonComponent<BasicRoutineHandler> {
 public:
  // callback(elapsed) every frame from the next one on, until it returns false.
  Routine UpdateWhile(std::function<bool(float)> callback, std::function<void()> onCompletedCallback);
  // callback(clamp(elapsed, 0, sec)) every frame; the last call gets exactly sec.
  RoutineHandle UpdateForSeconds(float sec, std::function<void(float)> callback,
                                 std::function<void()> onCompletedCallback = nullptr);
  RoutineHandle WaitForEndOfFrame(std::function<void()> callback);
  RoutineHandle WaitForFixedUpdate(std::function<void()> callback);
  RoutineHandle WaitForSeconds(float time, std::function<void()> callback);
};
