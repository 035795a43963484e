#pragma once
#include <functional>

#include "engine/core/Routine.h"

class Component;
class Transform;
namespace ui {
class CanvasGroup;
}

// Small helpers every screen uses: delayed calls, group visibility and button wobbles.
struct Tools {
  // Starts DelayShow on the component (none when there is no component).
  static RoutineHandle StartDelayShow(Component* momo, float DelayTime, std::function<void()> callback);
  // Waits DelayTime seconds of game time, then calls back.
  static Routine DelayShow(float DelayTime, std::function<void()> callback);

  // Shown: alpha 1, interactable and receiving pointer hits; hidden: alpha 0, neither.
  static void SetGroupState(ui::CanvasGroup* needgroup, bool IsShow);

  // "Not available": a small wobble about z after 0.1 s.
  static void ShowDisableAnima(Transform* btntra);
  // "Look here": a stronger wobble about z after 0.1 s.
  static void ShowShakeTipsAnima(Transform* btntra);
};
