/*
 * Runs short UI effects on objects the caller hands in and does nothing for null ones. A delayed
 * call is a coroutine on the caller's component, and the two wobbles differ only in the list of
 * turns they pass to one shared sequence builder.
 */
#include "game/platform/Tools.h"

#include <initializer_list>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace {

struct Turn {
  float degrees;
  float seconds;
};

// A chain of linear turns about local z, after a 0.1 s pause; the target is the transform.
void PlayWobble(Transform& t, std::initializer_list<Turn> turns) {
  Sequence& s = Tweens::CreateSequence();
  s.SetTarget(&t).SetOwner(&t.gameObject());
  s.AppendInterval(0.1f);
  for (const Turn& turn : turns)
    s.Append(Tweens::LocalRotate(t, {0, 0, turn.degrees}, turn.seconds).SetEase(Ease::Linear));
}

}  // namespace

RoutineHandle Tools::StartDelayShow(Component* momo, float DelayTime, std::function<void()> callback) {
  if (!momo) return {};
  return momo->StartCoroutine(DelayShow(DelayTime, std::move(callback)));
}

// The callback is taken by value so that the coroutine itself holds it during the wait, after the
// caller's own copy may be gone.
Routine Tools::DelayShow(float DelayTime, std::function<void()> callback) {
  co_await WaitForSeconds(DelayTime);
  if (callback) callback();
}

void Tools::SetGroupState(ui::CanvasGroup* needgroup, bool IsShow) {
  if (!needgroup) return;
  needgroup->alpha = IsShow ? 1.0f : 0.0f;
  needgroup->interactable = IsShow;
  needgroup->blocksRaycasts = IsShow;
}

void Tools::ShowDisableAnima(Transform* btntra) {
  if (!btntra) return;
  // PlayWobble registers the transform as its target, so this ends a wobble from an earlier tap
  // before two could fight over the rotation.
  Tweens::Kill(btntra);
  // The last turn goes to 0 so the button ends upright. With the pause it takes 0.1 + 0.3 = 0.4 s.
  PlayWobble(*btntra, {{5, 0.05f}, {-5, 0.1f}, {3, 0.1f}, {0, 0.05f}});
}

void Tools::ShowShakeTipsAnima(Transform* btntra) {
  if (!btntra) return;
  PlayWobble(*btntra, {{15, 0.05f}, {-15, 0.1f}, {9, 0.1f}, {-9, 0.1f}, {9, 0.1f}, {0, 0.05f}});
}
