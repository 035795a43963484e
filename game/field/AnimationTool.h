#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/core/GameDefine.h"

class Animation;
class Animator;

// Plays named clips (or animator states) on its object with completion and midway callbacks.
// The clips call back through their events "OnMidPlay", "OnFinishPlay" and "OnIdelFinish".
class AnimationTool : public Cloneable<AnimationTool> {
 public:
  Animation* Curanima = nullptr;
  GameDefine::OnDelegateEvent CallBackFun;
  GameDefine::OnDelegateEvent MidCallBackFun;
  std::string curAnimaName;
  Animator* CurAnimator = nullptr;

  void Awake() override;
  void OnCloned(const CloneMap& map) override;

  void PlayAnima(const std::string& AnimaName, bool IsForward, GameDefine::OnDelegateEvent callback);
  void PlayAnimaMidAndFinish(const std::string& AnimaName, GameDefine::OnDelegateEvent midback,
                             GameDefine::OnDelegateEvent callback);
  void PlayAnimaContinue(const std::string& AnimaName, bool IsForward, GameDefine::OnDelegateEvent callback);
  bool IsPlaying(const std::string& animaname);
  void PlayAnimator(const std::string& animaName, GameDefine::OnDelegateEvent midcallbackfun,
                    GameDefine::OnDelegateEvent callback);
  void PlayAnimator(const std::string& Name, int value, GameDefine::OnDelegateEvent midcallbackfun,
                    GameDefine::OnDelegateEvent callback);
  void SetAnimatorValue(const std::string& Name, int value);
  void SetAnimatorTriggerValue(const std::string& Name);

  void OnMidPlay();
  void OnFinishPlay();
  void OnIdelFinish();

 private:
  Animation* clips();
  Animator* animator();
  // Plays a clip in a direction; from its start (or end, backwards) when fromEnd is set.
  void playClip(const std::string& AnimaName, bool IsForward, GameDefine::OnDelegateEvent callback, bool fromEnd);
  void listen();
  // The animator, listened to and holding the two callbacks; none when there is no animator.
  Animator* takeAnimator(GameDefine::OnDelegateEvent midcallbackfun, GameDefine::OnDelegateEvent callback);
  bool listening_ = false;
};
