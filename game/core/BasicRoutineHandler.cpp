/*
 * Wraps frame, end-of-frame, fixed-step and timed waits in coroutines that this component runs, so
 * the callbacks depend on it staying alive. UpdateForSeconds builds on UpdateWhile, and the three
 * waits share callAfter.
 */
#include "game/core/BasicRoutineHandler.h"

#include <algorithm>

#include "engine/core/Time.h"

Routine BasicRoutineHandler::UpdateWhile(std::function<bool(float)> callback,
                                         std::function<void()> onCompletedCallback) {
  float elapsed = 0;
  for (;;) {
    co_await NextFrame();
    elapsed += Time::deltaTime;
    if (!callback(elapsed)) break;
  }
  if (onCompletedCallback) onCompletedCallback();
}

RoutineHandle BasicRoutineHandler::UpdateForSeconds(float sec, std::function<void(float)> callback,
                                                    std::function<void()> onCompletedCallback) {
  // Captured by value, because the coroutine calls step long after this function has returned.
  auto step = [sec, callback](float elapsed) {
    // With sec 1 and elapsed times 0.7 and 1.2, the callback gets 0.7 and then 1, and the second
    // call ends the loop.
    callback(std::clamp(elapsed, 0.f, sec));
    return elapsed < sec;
  };
  return StartCoroutine(UpdateWhile(step, std::move(onCompletedCallback)));
}

namespace {

template <class Awaitable>
Routine callAfter(Awaitable wait, std::function<void()> callback) {
  co_await std::move(wait);
  if (callback) callback();
}

}  // namespace

RoutineHandle BasicRoutineHandler::WaitForEndOfFrame(std::function<void()> callback) {
  // The leading :: picks the engine's awaitable; without it the name would find this member.
  return StartCoroutine(callAfter(::WaitForEndOfFrame(), std::move(callback)));
}

RoutineHandle BasicRoutineHandler::WaitForFixedUpdate(std::function<void()> callback) {
  return StartCoroutine(callAfter(::WaitForFixedUpdate(), std::move(callback)));
}

RoutineHandle BasicRoutineHandler::WaitForSeconds(float time, std::function<void()> callback) {
  return StartCoroutine(callAfter(::WaitForSeconds(time), std::move(callback)));
}
