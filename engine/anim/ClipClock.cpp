#include "engine/anim/ClipClock.h"

#include <cmath>

namespace {

// Events from `from` (left out right after a ping-pong turn: they fired as the pass ended)
// up to `to`, which counts only when the pass ends there.
void fireBetween(const AnimationClip& clip, float from, float to, bool forward, bool fromTurn, bool reachedEnd,
                 const std::function<void(const AnimationEvent&)>& fire) {
  auto passed = [&](float t) {
    float ahead = forward ? t - from : from - t;  // distance along the direction of play
    float span = forward ? to - from : from - to;
    return (fromTurn ? ahead > 0 : ahead >= 0) && (ahead < span || (reachedEnd && ahead <= span));
  };
  if (forward) {
    for (const AnimationEvent& e : clip.events)
      if (passed(e.time)) fire(e);
  } else {
    for (auto it = clip.events.rbegin(); it != clip.events.rend(); ++it)
      if (passed(it->time)) fire(*it);
  }
}

}  // namespace

void AdvanceClip(const AnimationClip& clip, WrapMode wrap, ClipClock& clock, float seconds,
                 const std::function<void(const AnimationEvent&)>& fire) {
  float length = std::max(clip.length, 0.f);
  float left = std::abs(seconds * clock.speed);
  clock.finished = false;
  bool fromTurn = false;
  // A frame may cover several passes of a short looping clip; each counts, within reason.
  for (int pass = 0; pass < 64 && left > 0 && !clock.finished; ++pass) {
    bool forward = clock.speed >= 0;
    float end = forward ? length : 0;
    float room = std::abs(end - clock.time);
    if (left < room) {
      float to = clock.time + (forward ? left : -left);
      fireBetween(clip, clock.time, to, forward, fromTurn, false, fire);
      clock.time = to;
      return;
    }
    fireBetween(clip, clock.time, end, forward, fromTurn, true, fire);
    left -= room;
    fromTurn = wrap == WrapMode::PingPong;
    switch (wrap) {
      case WrapMode::Once:
        clock.time = end;
        clock.finished = true;
        break;
      case WrapMode::Loop:
        clock.time = forward ? 0 : length;
        if (length <= 0) left = 0;
        break;
      case WrapMode::PingPong:
        clock.time = end;
        clock.speed = -clock.speed;
        if (length <= 0) left = 0;
        break;
    }
  }
}
