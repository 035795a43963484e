#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The shape of a sound file: enough to know how long it plays without decoding it.
struct AudioFormat {
  int sampleRate = 0;
  int channels = 0;
  int64_t frames = 0;  // samples per channel
  double Seconds() const { return sampleRate > 0 ? double(frames) / sampleRate : 0; }
};

// Interleaved samples in [-1, 1].
struct PcmSound {
  AudioFormat format;
  std::vector<float> samples;
};

// Format and length of a WAV (PCM or float) or Ogg Vorbis file; none for anything else.
std::optional<AudioFormat> ReadAudioFormat(std::span<const unsigned char> bytes);

// The samples of a PCM WAV file (8, 16, 24 or 32 bits, or 32-bit float).
std::optional<PcmSound> DecodeWav(std::span<const unsigned char> bytes);

// A 16-bit PCM WAV file of the samples (rounded and clamped to the 16-bit range, no dither).
std::vector<unsigned char> EncodeWav16(const PcmSound& sound);
