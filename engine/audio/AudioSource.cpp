/*
 * Turns play requests into device voices and keeps their ids so they can be stopped or made louder
 * later. One voice belongs to the source's clip and a list holds the overlapping one-shots. Volume
 * changes and mute reach both through output().
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

// Voice ids stay behind: the destructor stops its voices, so a copy that shared them would silence
// the original.
AudioSource::AudioSource(const AudioSource& other)
    : Cloneable(other), clip_(other.clip_), volume_(other.volume_), mute_(other.mute_), loop_(other.loop_) {}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  applyVolume();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  applyVolume();
}

// Stops the old voice first, because its id is about to be overwritten and could no longer be
// stopped. One-shots play on.
void AudioSource::Play() {
  AudioDevice::Stop(main_);
  main_ = clip_ ? AudioDevice::Play(*clip_, output(1), loop_) : 0;
}

void AudioSource::Stop() {
  AudioDevice::Stop(main_);
  main_ = 0;
  for (const OneShot& s : oneShots_) AudioDevice::Stop(s.voice);
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  forgetFinished();
  return AudioDevice::IsPlaying(main_) || !oneShots_.empty();
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
  if (!clip) return;
  forgetFinished();
  oneShots_.push_back({AudioDevice::Play(*clip, output(volumeScale), false), volumeScale});
}

// Each one-shot keeps its own scale so that its level can be worked out again: volume 0.5 with
// scale 0.4 gives 0.2.
void AudioSource::applyVolume() {
  AudioDevice::SetVolume(main_, output(1));
  for (const OneShot& s : oneShots_) AudioDevice::SetVolume(s.voice, output(s.scale));
}

// Const because isPlaying() calls it; the list is mutable for this. Pruning before each new
// one-shot also keeps finished voices from piling up.
void AudioSource::forgetFinished() const {
  std::erase_if(oneShots_, [](const OneShot& s) { return !AudioDevice::IsPlaying(s.voice); });
}
