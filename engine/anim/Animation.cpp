/*
 * Holds named clips, each with its own playhead, and poses the object from the playing one. Play
 * marks one state and clears the rest; Update moves its playhead by the frame time, fires the
 * events passed and samples the clip. Handlers run in the middle of Update, so it compares
 * commands_ before and after them.
 */
#include "engine/anim/Animation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
  if (!clip) return;
  if (AnimationState* existing = GetState(clip->name)) {
    // Only the clip is swapped: the state keeps its playhead, its playing flag and its own
    // wrapMode, not the new clip's.
    existing->clip = std::move(clip);
    return;
  }
  AnimationState state;
  state.wrapMode = clip->wrapMode;
  state.clip = std::move(clip);
  states_.push_back(std::move(state));
}

AnimationState* Animation::GetState(const std::string& name) {
  for (AnimationState& s : states_)
    if (s.name() == name) return &s;
  return nullptr;
}

bool Animation::Play(const std::string& name) {
  AnimationState* state = GetState(name);
  if (!state) {
    Log::Warning("Animation: no clip " + name + " on " + this->name());
    return false;
  }
  ++commands_;
  // Playing a clip that already runs leaves fresh alone, so an event at the current time does not
  // fire twice.
  if (!state->playing) state->clock.fresh = true;
  for (AnimationState& s : states_) s.playing = false;
  state->playing = true;
  state->clip->Sample(transform(), state->clock.time);
  return true;
}

void Animation::Stop() {
  ++commands_;
  for (AnimationState& s : states_) s.playing = false;
}

bool Animation::IsPlaying(const std::string& name) const {
  for (const AnimationState& s : states_)
    if (s.name() == name) return s.playing;
  return false;
}

bool Animation::isPlaying() const {
  for (const AnimationState& s : states_)
    if (s.playing) return true;
  return false;
}

void Animation::Sample(const std::string& name, float time) {
  if (AnimationState* state = GetState(name)) state->clip->Sample(transform(), time);
}

void Animation::Update() {
  for (size_t i = 0; i < states_.size(); ++i) {
    if (!states_[i].playing) continue;
    // Handlers may play another clip or add clips: work on a copy, write back by name.
    AnimationState state = states_[i];
    int commands = commands_;
    AdvanceClip(*state.clip, state.wrapMode, state.clock, Time::deltaTime,
                [&](const AnimationEvent& e) { events_.Fire(e.function, name()); });
    state.clip->Sample(transform(), state.clock.time);
    if (commands != commands_) break;  // a handler played or stopped a clip: its word stands
    // Looked up again because AddClip in a handler may grow states_ and move its elements.
    AnimationState* live = GetState(state.name());
    live->clock = state.clock;
    if (state.clock.finished) live->playing = false;
  }
}
