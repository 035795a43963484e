/*
 * Steps a state machine: Update first tries the controller's transitions in order, then advances
 * the current state's clip, fires its events and poses the object. Parameters of every type are
 * kept as floats in values_, with bools and triggers set to 0 or 1. States are entered through
 * enter, whose counter tells Update that a handler has changed the state meanwhile.
 */
#include "engine/anim/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

const std::string& Animator::noState() {
  static const std::string none;
  return none;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  values_.clear();
  // state_ points into the controller just let go, which may be gone by now.
  state_ = nullptr;
  if (!controller_) return;
  for (const AnimatorParameter& p : controller_->parameters) values_[p.name] = p.defaultValue;
  const AnimatorState* first = controller_->FindState(controller_->defaultState);
  // An unknown or empty defaultState falls back to the first state; with no states at all, state_
  // stays null and Update does nothing.
  if (!first && !controller_->states.empty()) first = &controller_->states.front();
  if (first) enter(*first, 0);
}

// Name and type must both match, so SetBool on a trigger only logs a warning. The getters use
// value instead, which checks no type and gives 0 for an unknown name.
float* Animator::parameter(const std::string& name, AnimatorParameter::Type type) {
  if (controller_)
    for (const AnimatorParameter& p : controller_->parameters)
      if (p.name == name && p.type == type) return &values_[name];
  Log::Warning("Animator on " + this->name() + ": no parameter " + name + " of that type");
  return nullptr;
}

float Animator::value(const std::string& name) const {
  auto it = values_.find(name);
  return it == values_.end() ? 0 : it->second;
}

void Animator::SetInteger(const std::string& name, int v) {
  if (float* p = parameter(name, AnimatorParameter::Type::Int)) *p = float(v);
}
int Animator::GetInteger(const std::string& name) const { return int(value(name)); }
void Animator::SetFloat(const std::string& name, float v) {
  if (float* p = parameter(name, AnimatorParameter::Type::Float)) *p = v;
}
float Animator::GetFloat(const std::string& name) const { return value(name); }
void Animator::SetBool(const std::string& name, bool v) {
  if (float* p = parameter(name, AnimatorParameter::Type::Bool)) *p = v ? 1.f : 0.f;
}
bool Animator::GetBool(const std::string& name) const { return value(name) != 0; }
void Animator::SetTrigger(const std::string& name) {
  if (float* p = parameter(name, AnimatorParameter::Type::Trigger)) *p = 1;
}
void Animator::ResetTrigger(const std::string& name) {
  if (float* p = parameter(name, AnimatorParameter::Type::Trigger)) *p = 0;
}

void Animator::Play(const std::string& stateName, int /*layer*/, float normalizedTime) {
  const AnimatorState* state = controller_ ? controller_->FindState(stateName) : nullptr;
  if (!state) {
    Log::Warning("Animator on " + name() + ": no state " + stateName);
    return;
  }
  enter(*state, normalizedTime);
}

float Animator::normalizedTime() const {
  // A state without a clip, or with one of no length, counts as played through, so an exitTime of
  // up to 1 is met at once.
  if (!state_ || !state_->clip || state_->clip->length <= 0) return 1;
  return clock_.time / state_->clip->length;
}

bool Animator::holds(const AnimatorCondition& c) const {
  float v = value(c.parameter);
  using Mode = AnimatorCondition::Mode;
  switch (c.mode) {
    case Mode::If: return v != 0;
    case Mode::IfNot: return v == 0;
    case Mode::Greater: return v > c.threshold;
    case Mode::Less: return v < c.threshold;
    case Mode::Equals: return v == c.threshold;
    case Mode::NotEqual: return v != c.threshold;
  }
  return false;
}

bool Animator::follow(const AnimatorTransition& t) {
  // Without the test against the current state, an any-state transition whose conditions stay true
  // would restart its target each frame.
  bool fromHere = t.from.empty() ? t.to != state_->name : t.from == state_->name;
  if (!fromHere || (t.exitTime && normalizedTime() < *t.exitTime)) return false;
  for (const AnimatorCondition& c : t.conditions)
    if (!holds(c)) return false;
  const AnimatorState* target = controller_->FindState(t.to);
  if (!target) return false;
  // Triggers are used up only once the transition is certain to happen, and only those it names; a
  // failed attempt leaves them set.
  for (const AnimatorCondition& c : t.conditions)
    for (const AnimatorParameter& p : controller_->parameters)
      if (p.name == c.parameter && p.type == AnimatorParameter::Type::Trigger) values_[p.name] = 0;
  enter(*target, 0);
  return true;
}

void Animator::enter(const AnimatorState& state, float normalizedTime) {
  state_ = &state;
  ++entries_;
  float length = state.clip ? state.clip->length : 0;
  // Starting at 0.5 of a 2 second clip puts the playhead at 1 second; the last flag lets an event
  // right there fire.
  clock_ = ClipClock{normalizedTime * length, state.speed, false, true};
  if (state.clip) state.clip->Sample(transform(), clock_.time);
}

void Animator::Update() {
  if (!state_) return;
  for (const AnimatorTransition& t : controller_->transitions)
    if (follow(t)) break;  // one transition a frame
  const AnimatorState* state = state_;
  // A finished clip keeps its last pose, while the transitions above are still tried each frame.
  if (!state->clip || clock_.finished) return;
  // Advances a copy, so that a handler calling Play can set clock_ without having it overwritten
  // here.
  ClipClock clock = clock_;
  int entries = entries_;
  AdvanceClip(*state->clip, state->loop ? WrapMode::Loop : WrapMode::Once, clock, Time::deltaTime * speed_,
              [&](const AnimationEvent& e) { events_.Fire(e.function, name()); });
  if (entries != entries_) return;  // a handler moved the machine on
  clock_ = clock;
  state->clip->Sample(transform(), clock_.time);
}
