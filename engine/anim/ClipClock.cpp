#include "engine/anim/ClipClock.h"

#include <cmath>

namespace {

// Events after `from` (or at it, when inclusive) up to and including `to`, in playing order.
void fireBetween(const AnimationClip& clip, float from, float to, bool inclusive,
                 const std::function<void(const AnimationEvent&)>& fire) {
  bool forward = to >= from;
  auto reached = [&](float t) {
    float ahead = forward ? t - from : from - t;
    return (inclusive ? ahead >= 0 : ahead > 0) && ahead <= std::abs(to - from);
  };
  if (forward) {
    for (const AnimationEvent& e : clip.events)
      if (reached(e.time)) fire(e);
  } else {
    for (auto it = clip.events.rbegin(); it != clip.events.rend(); ++it)
      if (reached(it->time)) fire(*it);
  }
}

}  // namespace

void AdvanceClip(const AnimationClip& clip, WrapMode wrap, ClipClock& clock, float seconds,
                 const std::function<void(const AnimationEvent&)>& fire) {
  float length = std::max(clip.length, 0.f);
  float left = std::abs(seconds * clock.speed);
  clock.finished = false;
  // A frame may cover several passes of a short looping clip; each counts, within reason.
  for (int pass = 0; pass < 64 && left > 0; ++pass) {
    bool forward = clock.speed >= 0;
    float end = forward ? length : 0;
    float room = std::abs(end - clock.time);
    bool inclusive = clock.fresh;
    clock.fresh = false;
    if (left < room) {
      float to = clock.time + (forward ? left : -left);
      fireBetween(clip, clock.time, to, inclusive, fire);
      clock.time = to;
      return;
    }
    fireBetween(clip, clock.time, end, inclusive, fire);
    left -= room;
    if (wrap == WrapMode::Once) {
      clock.time = end;
      clock.finished = true;
      return;
    }
    if (length <= 0) return;
    if (wrap == WrapMode::Loop) {
      clock.time = forward ? 0 : length;
      clock.fresh = true;  // a new pass: its first instant counts
    } else {
      clock.time = end;
      clock.speed = -clock.speed;
    }
  }
}
