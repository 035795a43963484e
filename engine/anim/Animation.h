#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipClock.h"
#include "engine/anim/EventHandlers.h"
#include "engine/core/Component.h"

// One clip of an Animation with its own playhead; set time and speed, then Play.
struct AnimationState {
  std::shared_ptr<const AnimationClip> clip;
  WrapMode wrapMode = WrapMode::Once;
  ClipClock clock;
  bool playing = false;

  const std::string& name() const { return clip->name; }
  float length() const { return clip->length; }
};

// Plays named clips on its object, one at a time, forward or backward, and calls the
// handlers of the events it passes.
class Animation : public Cloneable<Animation> {
 public:
  void AddClip(std::shared_ptr<const AnimationClip> clip);
  AnimationState* GetState(const std::string& name);
  const std::vector<AnimationState>& states() const { return states_; }

  // Plays the clip from its state's time and speed; others stop. False for an unknown name.
  bool Play(const std::string& name);
  void Stop();
  bool IsPlaying(const std::string& name) const;
  bool isPlaying() const;
  // Poses the object as the clip stands at the given time.
  void Sample(const std::string& name, float time);

  EventHandlers& events() { return events_; }

  void Update() override;

 private:
  std::vector<AnimationState> states_;
  EventHandlers events_;
  int commands_ = 0;  // Play and Stop calls, to notice those made by event handlers
};
