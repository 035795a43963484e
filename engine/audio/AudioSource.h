#pragma once
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

class AudioClip;

// Plays clips from a GameObject: its own clip once or looped (Play / Stop), and any number
// of overlapping one-shots. Volume and mute apply to everything it plays, at once.
// Disabling or destroying the object stops its sounds.
class AudioSource : public Cloneable<AudioSource> {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& other);  // copies the settings, not what is playing
  ~AudioSource() override { Stop(); }

  AudioClip* clip() const { return clip_; }
  void SetClip(AudioClip* clip) { clip_ = clip; }
  float volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to [0, 1]
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }  // taken by the next Play

  // Starts the source's clip from the beginning (again, if it was playing).
  void Play();
  // Stops the clip and the one-shots.
  void Stop();
  // The clip or any one-shot is still sounding.
  bool isPlaying() const;
  // Plays a clip over whatever is playing, at volume × volumeScale.
  void PlayOneShot(AudioClip* clip, float volumeScale = 1);

  void OnDisable() override { Stop(); }

 private:
  struct OneShot {
    AudioDevice::VoiceId voice;
    float scale;
  };
  float output(float scale) const { return mute_ ? 0 : volume_ * scale; }
  void applyVolume();
  void forgetFinished() const;

  AudioClip* clip_ = nullptr;
  float volume_ = 1;
  bool mute_ = false;
  bool loop_ = false;
  AudioDevice::VoiceId main_ = 0;
  mutable std::vector<OneShot> oneShots_;
};
