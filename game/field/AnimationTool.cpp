/*
 * Plays clips through an Animation or states through an Animator and reports back by stored
 * callbacks. Both components are looked up on first use, and listen hooks their events to the
 * On... methods. A play call stores its callbacks first, then starts the playback; the events
 * raised along the way run them. There is one slot for the finish callback and one for the midway
 * callback, so a new play call replaces what it sets.
 */
#include "game/field/AnimationTool.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

Animation* AnimationTool::clips() {
  if (!Curanima) Curanima = gameObject().GetComponent<Animation>();
  return Curanima;
}

Animator* AnimationTool::animator() {
  if (!CurAnimator) CurAnimator = gameObject().GetComponent<Animator>();
  return CurAnimator;
}

void AnimationTool::Awake() { listen(); }

// The pointers are remapped for the clone, and listening_ is cleared so that the next listen
// registers handlers that capture the clone's own `this`.
void AnimationTool::OnCloned(const CloneMap& map) {
  Curanima = map.Remap(Curanima);
  CurAnimator = map.Remap(CurAnimator);
  listening_ = false;
}

// Runs its body once per object, so Awake and each later play call can call it freely. The play
// calls need it too, as it may not have run since a clone was made.
void AnimationTool::listen() {
  if (listening_) return;
  listening_ = true;
  auto hook = [this](EventHandlers& events) {
    events.Set("OnMidPlay", [this] { OnMidPlay(); });
    events.Set("OnFinishPlay", [this] { OnFinishPlay(); });
    events.Set("OnIdelFinish", [this] { OnIdelFinish(); });
  };
  if (Animation* a = clips()) hook(a->events());
  if (Animator* a = animator()) hook(a->events());
}

// The callback and name are stored before the clip is looked up, so with an unknown clip the new
// callback is kept but nothing starts.
void AnimationTool::playClip(const std::string& AnimaName, bool IsForward, GameDefine::OnDelegateEvent callback,
                             bool fromEnd) {
  listen();
  CallBackFun = std::move(callback);
  curAnimaName = AnimaName;
  Animation* a = clips();
  AnimationState* state = a ? a->GetState(AnimaName) : nullptr;
  if (!state) return;
  state->clock.speed = IsForward ? 1.f : -1.f;
  // A backward clip has to start at its full length, since at speed -1 the time runs down towards
  // 0. Without fromEnd the current time stays and just the direction changes.
  if (fromEnd) state->clock.time = IsForward ? 0.f : state->length();
  a->Play(AnimaName);
}

void AnimationTool::PlayAnima(const std::string& AnimaName, bool IsForward, GameDefine::OnDelegateEvent callback) {
  playClip(AnimaName, IsForward, std::move(callback), true);
}

void AnimationTool::PlayAnimaMidAndFinish(const std::string& AnimaName, GameDefine::OnDelegateEvent midback,
                                          GameDefine::OnDelegateEvent callback) {
  MidCallBackFun = std::move(midback);
  PlayAnima(AnimaName, true, std::move(callback));
}

void AnimationTool::PlayAnimaContinue(const std::string& AnimaName, bool IsForward,
                                      GameDefine::OnDelegateEvent callback) {
  // A clip already playing turns round where it is; otherwise it starts from its end.
  playClip(AnimaName, IsForward, std::move(callback), !IsPlaying(AnimaName));
}

bool AnimationTool::IsPlaying(const std::string& animaname) {
  Animation* a = clips();
  return a && a->IsPlaying(animaname);
}

Animator* AnimationTool::takeAnimator(GameDefine::OnDelegateEvent midcallbackfun,
                                       GameDefine::OnDelegateEvent callback) {
  Animator* a = animator();
  // Without an Animator it leaves before touching the callbacks, so those of an earlier play stay
  // in place.
  if (!a) return nullptr;
  listen();
  MidCallBackFun = std::move(midcallbackfun);
  CallBackFun = std::move(callback);
  return a;
}

void AnimationTool::PlayAnimator(const std::string& animaName, GameDefine::OnDelegateEvent midcallbackfun,
                                 GameDefine::OnDelegateEvent callback) {
  Animator* a = takeAnimator(std::move(midcallbackfun), std::move(callback));
  if (!a) return;
  curAnimaName = animaName;
  // OnFinishPlay disables the Animator, so it has to be enabled again before each play.
  a->SetEnabled(true);
  a->SetSpeed(1);
  a->Play(animaName, 0, 0);
}

void AnimationTool::PlayAnimator(const std::string& Name, int value, GameDefine::OnDelegateEvent midcallbackfun,
                                 GameDefine::OnDelegateEvent callback) {
  Animator* a = takeAnimator(std::move(midcallbackfun), std::move(callback));
  if (!a) return;
  // Sets an integer parameter instead of naming a state, so curAnimaName keeps its earlier value.
  a->SetInteger(Name, value);
  a->SetEnabled(true);
}

void AnimationTool::SetAnimatorValue(const std::string& Name, int value) {
  if (Animator* a = animator()) a->SetInteger(Name, value);
}

void AnimationTool::SetAnimatorTriggerValue(const std::string& Name) {
  if (Animator* a = animator()) a->SetTrigger(Name);
}

// A callback may start the next clip and so replace itself: each runs from a copy.
void AnimationTool::OnMidPlay() {
  if (GameDefine::OnDelegateEvent mid = MidCallBackFun) mid();
}

void AnimationTool::OnFinishPlay() {
  Animation* a = clips();
  AnimationState* state = a ? a->GetState(curAnimaName) : nullptr;
  // curAnimaName leads back to the state last played; at speed -1 this branch does not run the
  // callback.
  if (state && state->clock.speed == 1.f)
    if (GameDefine::OnDelegateEvent done = CallBackFun) done();
  if (Animator* anim = animator()) {
    // Disabled before the callback runs: a callback that calls PlayAnimator enables it again, and
    // disabling afterwards would stop that new state.
    anim->SetEnabled(false);
    if (GameDefine::OnDelegateEvent done = CallBackFun) done();
  }
}

// Unlike OnFinishPlay, this needs an Animation component and runs the callback whatever the clip's
// direction.
void AnimationTool::OnIdelFinish() {
  if (!clips()) return;
  if (GameDefine::OnDelegateEvent done = CallBackFun) done();
}
