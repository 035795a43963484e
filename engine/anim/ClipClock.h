#pragma once
#include <functional>

#include "engine/anim/AnimationClip.h"

// Where a clip's playhead is and which way it runs.
struct ClipClock {
  float time = 0;
  float speed = 1;  // negative: backwards
  bool finished = false;  // a Once clip reached its end (or its start, running backwards)
};

// Moves the playhead by `seconds` of play, wrapping as asked, and calls `fire` for each event
// the playhead passes: every event once per pass, however long the frame. An event fires when
// the playhead reaches its time; the clip's last instant (first, backwards) counts as reached
// when a pass ends there.
void AdvanceClip(const AnimationClip& clip, WrapMode wrap, ClipClock& clock, float seconds,
                 const std::function<void(const AnimationEvent&)>& fire);
