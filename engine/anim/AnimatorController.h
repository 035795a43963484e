#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

// The layout of a state machine: parameters, states playing clips, and the transitions
// between them. Shared, read-only, by every Animator that uses it.
struct AnimatorParameter {
  enum class Type { Int, Float, Bool, Trigger };
  std::string name;
  Type type = Type::Int;
  float defaultValue = 0;
};

struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };  // If / IfNot: bools and triggers
  std::string parameter;
  Mode mode = Mode::If;
  float threshold = 0;
};

struct AnimatorTransition {
  std::string from;  // empty: from any state (never into the state it is in)
  std::string to;
  std::vector<AnimatorCondition> conditions;  // all must hold
  std::optional<float> exitTime;  // share of the source clip that must have played first
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // none: an empty state
  float speed = 1;
  bool loop = false;
};

struct AnimatorController {
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;  // checked in this order
  std::string defaultState;  // first state when empty

  const AnimatorState* FindState(const std::string& name) const;
};
