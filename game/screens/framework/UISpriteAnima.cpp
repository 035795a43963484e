/*
 * Plays one named clip at a time: PlayAnima starts its motion and first frame, then Update picks
 * frames by elapsed time until the length is reached. The clip is kept by name and found again
 * each frame, so changing the list leaves no dangling pointer.
 */
#include "game/screens/framework/UISpriteAnima.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"

const UISpriteAnima::Clip* UISpriteAnima::find(const std::string& name) const {
  for (const Clip& c : clips)
    if (c.name == name) return &c;
  return nullptr;
}

void UISpriteAnima::PlayAnima(const std::string& name) {
  const Clip* clip = find(name);
  if (!clip) {
    Log::Warning("UISpriteAnima: no clip " + name + " on " + gameObject().name());
    return;
  }
  current_ = name;
  time_ = 0;
  playing_ = true;
  // Tweens still running from an earlier clip would fight the new motion over the same transform.
  Tweens::Kill(&transform());
  if (clip->motion) clip->motion(transform(), clip->length);
  if (!clip->frames.empty()) show(clip->frames.front());
}

void UISpriteAnima::Stop() {
  playing_ = false;
  Tweens::Kill(&transform());
}

void UISpriteAnima::show(const std::string& frame) {
  auto* image = gameObject().GetComponent<ui::Image>();
  const auto& lookup = ui::layout::CurrentStyle().sprite;
  if (image && lookup) image->sprite = lookup(frame);
}

void UISpriteAnima::Update() {
  if (!playing_) return;
  const Clip* clip = find(current_);
  if (!clip) return;
  time_ += Time::deltaTime;
  if (time_ >= clip->length) {
    playing_ = false;
    // With neither a rest frame nor any frames, the picture stays as it is.
    std::string rest = !clip->restFrame.empty() ? clip->restFrame : clip->frames.empty() ? "" : clip->frames.front();
    if (!rest.empty()) show(rest);
    return;
  }
  if (clip->frames.empty()) return;
  // At 10 frames a second, 0.65 s is step 6, which in a run of 4 frames shows index 2.
  size_t frame = size_t(time_ * clip->fps) % clip->frames.size();
  show(clip->frames[frame]);
}
