#pragma once
#include <functional>

#include "engine/anim/AnimationClip.h"

// Where a clip's playhead is and which way it runs.
struct ClipClock {
  float time = 0;
  float speed = 1;  // negative: backwards
  bool finished = false;  // a Once clip reached its end (or its start, running backwards)
  bool fresh = true;  // just started: an event right at the start time still fires
};

// Moves the playhead by `seconds` of play, wrapping as asked, and calls `fire` for each event
// the playhead reaches: every event once per pass, however long the frame. Turning round
// (ping-pong, or a speed set negative mid-play) does not fire the event it turns on again.
void AdvanceClip(const AnimationClip& clip, WrapMode wrap, ClipClock& clock, float seconds,
                 const std::function<void(const AnimationEvent&)>& fire);
