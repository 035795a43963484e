/*
 * Flies an item between two points with tweens, runs its landing callbacks and switches it off.
 * The three collect flights go from begin through a tween to land, which adds a scale pulse before
 * hiding; the challenge star changes scale during its flight instead and hides on arrival. The
 * collect tweens are targeted at the item's transform, so one Kill on it ends flight, sound and
 * pulse together. The group fade is independent of all this and is tracked by its own handle.
 */
#include "game/screens/framework/AnimaItem.h"

#include <cmath>
#include <utility>
#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "game/platform/AudioManager.h"

namespace {

constexpr float JumpPower = -80;
constexpr float LandPulseTime = 0.2f;

}  // namespace

AnimaItem* AnimaItem::Get(GameObject* go) {
  if (!go) return nullptr;
  if (auto* item = go->GetComponent<AnimaItem>()) return item;
  return go->AddComponent<AnimaItem>();
}

// Half a sine wave: 0 at the start, 1 at t = 0.5 and back to about 0 at t = 1.
float AnimaItem::DefaultScaleCurve(float t) { return std::sin(t * glm::pi<float>()); }

void AnimaItem::begin(glm::vec2 StartPos, std::function<void()> CallBack) {
  // The old callback is taken out of the member before it runs, so it cannot run twice. An
  // interrupted flight's position callback is not called here.
  if (std::function<void()> unlanded = std::exchange(pendingLanding_, std::move(CallBack))) unlanded();
  Transform& t = transform();
  Tweens::Kill(&t);
  StopAllCoroutines();
  t.SetLocalPosition({StartPos, 0});
  // A pulse cut off midway leaves the item enlarged, so scale and rotation are reset along with
  // the position.
  t.SetLocalScale(1);
  t.SetLocalEulerAngles({0, 0, 0});
  gameObject().SetActive(true);
}

// Each setter writes one axis and rereads the other, which lets two tweens share one position.
// Halfway through the time y has covered 0.5 of its distance and x 0.5 cubed, 0.125. Both have the
// same delay and length, so the landing hangs on the y tween alone.
void AnimaItem::flyBent(float delay, glm::vec2 EndPos, float time, std::function<void()> landed) {
  Transform* t = &transform();
  auto getY = [t] { return t->localPosition().y; };
  auto setY = [t](const float& y) { t->SetLocalPosition({t->localPosition().x, y, 0}); };
  auto getX = [t] { return t->localPosition().x; };
  auto setX = [t](const float& x) { t->SetLocalPosition({x, t->localPosition().y, 0}); };
  Tweens::To(getY, setY, EndPos.y, time).SetEase(Ease::Linear).SetDelay(delay).SetTarget(t).SetOwner(&gameObject())
      .OnComplete(std::move(landed));
  Tweens::To(getX, setX, EndPos.x, time).SetEase(Ease::InCubic).SetDelay(delay).SetTarget(t).SetOwner(&gameObject());
}

void AnimaItem::land(glm::vec2 EndPos, float scale, std::function<void()> CallBack, PosCallback FxCallBack) {
  // From here the flight counts as landed, though the pulse has yet to play; a begin during the
  // pulse must not run the callback again.
  pendingLanding_ = nullptr;
  if (CallBack) CallBack();
  if (FxCallBack) FxCallBack(EndPos);
  pulseThenHide(scale);
}

void AnimaItem::pulseThenHide(float scale) {
  Transform* t = &transform();
  Curve curve = StarScaleCurve ? StarScaleCurve : Curve(DefaultScaleCurve);
  // A curve value of 0 means normal size and 1 means full scale: with scale 1.5 and the default
  // curve the item goes from 1 to 1.5 and back to 1.
  Tweens::Float(0, 1, LandPulseTime, [t, scale, curve](float e) { t->SetLocalScale(1 + (scale - 1) * curve(e)); })
      .SetEase(Ease::Linear)
      .SetTarget(t)
      .SetOwner(&gameObject())
      .OnComplete([this] { StopAnima(); });
}

void AnimaItem::PlayJumpCollect(float Delaytime, glm::vec2 StartPos, glm::vec2 EndPos, std::function<void()> CallBack,
                                PosCallback FxCallBack) {
  begin(StartPos, CallBack);
  // Sharing the transform as target means that stopping the flight during the delay also cancels
  // the sound.
  Tweens::DelayedCall(Delaytime, [] {
    if (auto* audio = AudioManager::Instance()) audio->PlayStar();
  }).SetTarget(&transform()).SetOwner(&gameObject());
  flyBent(Delaytime, EndPos, 0.4f, [this, EndPos, CallBack, FxCallBack] { land(EndPos, 1.5f, CallBack, FxCallBack); });
}

void AnimaItem::PlayCollect(glm::vec2 StartPos, glm::vec2 EndPos, std::function<void()> CallBack,
                            PosCallback FxCallBack) {
  begin(StartPos, CallBack);
  Transform* t = &transform();
  Tweens::Float(0, 1, 0.3f, [t, StartPos, EndPos](float e) {
    glm::vec2 p = StartPos + (EndPos - StartPos) * e;
    // The factor 4e(1 - e) is 0 at both ends, so the path still meets both points; at e = 0.25 it
    // is 0.75 and shifts y by -60, at e = 0.5 by the full -80.
    p.y += JumpPower * 4 * e * (1 - e);
    t->SetLocalPosition({p, 0});
  })
      .SetTarget(t)
      .SetOwner(&gameObject())
      .OnComplete([this, EndPos, CallBack, FxCallBack] { land(EndPos, 1.5f, CallBack, FxCallBack); });
}

void AnimaItem::PlayToolJumpCollect(float Delaytime, glm::vec2 StartPos, glm::vec2 EndPos,
                                    std::function<void()> CallBack, PosCallback FxCallBack) {
  begin(StartPos, CallBack);
  flyBent(Delaytime, EndPos, 0.5f, [this, EndPos, CallBack, FxCallBack] { land(EndPos, 1.2f, CallBack, FxCallBack); });
}

void AnimaItem::PlayChallengeStar(glm::vec2 StartPos, glm::vec2 EndPos, PosCallback FxCallBack) {
  begin(StartPos);
  Transform& t = transform();
  Tweens::LocalMove(t, {EndPos, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([this, EndPos, FxCallBack] {
    if (FxCallBack) FxCallBack(EndPos);
    StopAnima();
  });
  Sequence& grow = Tweens::CreateSequence();
  grow.SetTarget(&t).SetOwner(&gameObject());
  // The steps add up to 0.125 + 0.125 + 0.25 = 0.5 s, the length of the move, so the star is back
  // at normal size as it arrives.
  grow.Append(Tweens::Scale(t, 3.0f, 0.125f)).AppendInterval(0.125f).Append(Tweens::Scale(t, 1.0f, 0.25f));
}

void AnimaItem::StopAnima() {
  // Dropped without being called, so that the next begin does not take this flight for one still
  // to be landed.
  pendingLanding_ = nullptr;
  Tweens::Kill(&transform());
  gameObject().SetActive(false);
}

void AnimaItem::PlayAlhpaAnima(ui::CanvasGroup* curGroup, bool IsShow, float time, std::function<void()> callback) {
  if (Groupalphatween) Groupalphatween->Kill();
  Groupalphatween.reset();
  if (!curGroup) return;
  Tween& fade = ui::UITweens::Fade(*curGroup, IsShow ? 1.0f : 0.0f, time);
  Groupalphatween = fade.Ref();
  fade.OnComplete([this, callback] {
    // The handle is cleared before the callback, which may start a new fade and store its handle
    // here.
    Groupalphatween.reset();
    if (callback) callback();
  });
}
