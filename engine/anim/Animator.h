#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipClock.h"
#include "engine/anim/EventHandlers.h"
#include "engine/core/Component.h"

// Runs a state machine on its object: one state at a time plays its clip, parameters and
// triggers set by code move it along the transitions, and clip events call handlers.
class Animator : public Cloneable<Animator> {
 public:
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  // A trigger stays set until a transition uses it (or ResetTrigger).
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);

  // Jumps to the state at a share of its clip (layer 0 is the only layer).
  void Play(const std::string& state, int layer = 0, float normalizedTime = 0);
  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  const std::string& currentState() const { return state_ ? state_->name : noState(); }
  bool IsInState(const std::string& name) const { return state_ && state_->name == name; }
  float normalizedTime() const;

  EventHandlers& events() { return events_; }

  void Update() override;

 private:
  static const std::string& noState();
  float* parameter(const std::string& name, AnimatorParameter::Type type);
  float value(const std::string& name) const;
  bool holds(const AnimatorCondition& condition) const;
  bool follow(const AnimatorTransition& transition);
  void enter(const AnimatorState& state, float normalizedTime);

  std::shared_ptr<const AnimatorController> controller_;
  std::unordered_map<std::string, float> values_;
  const AnimatorState* state_ = nullptr;
  ClipClock clock_;
  float speed_ = 1;
  int entries_ = 0;  // states entered, to notice a handler entering one
  EventHandlers events_;
};
