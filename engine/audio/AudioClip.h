#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioFile.h"

// A sound file under the asset folders, loaded by Resources::Load<AudioClip>("Sounds/Coin")
// from Sounds/Coin.wav or .ogg. The clip knows its length; the sound device decodes it on
// first play. Long clips (music) are streamed from disk rather than decoded into memory.
class AudioClip {
 public:
  static constexpr double kStreamAbove = 10;  // seconds

  AudioClip(std::string name, std::string file, AudioFormat format)
      : name_(std::move(name)), file_(std::move(file)), format_(format) {}
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;
  ~AudioClip();

  const std::string& name() const { return name_; }  // the resource path it was loaded by
  const std::string& file() const { return file_; }
  float length() const { return float(format_.Seconds()); }
  int frequency() const { return format_.sampleRate; }
  int channels() const { return format_.channels; }
  int64_t samples() const { return format_.frames; }
  bool streamed() const { return format_.Seconds() > kStreamAbove; }

 private:
  std::string name_;
  std::string file_;
  AudioFormat format_;
};

// The loader behind Resources::Load<AudioClip>: none (and a warning) for a missing or unreadable file.
std::shared_ptr<AudioClip> LoadAudioClip(const std::string& resourcePath);
