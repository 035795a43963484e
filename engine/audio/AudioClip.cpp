/*
 * Finds a sound's file and reads its format to build a clip, leaving the decoding to the device.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

// The device keys decoded data by the clip's address, so it must let go before that address can be
// reused.
AudioClip::~AudioClip() { AudioDevice::Forget(*this); }

std::shared_ptr<AudioClip> LoadAudioClip(const std::string& resourcePath) {
  auto file = Files::FindAsset(resourcePath, {".wav", ".ogg", ""});
  if (!file) {
    Log::Warning("Sound not found: " + resourcePath);
    return nullptr;
  }
  auto bytes = Files::ReadBytes(*file);
  auto format = bytes ? ReadAudioFormat(*bytes) : std::nullopt;
  if (!format) {
    Log::Warning("Sound unreadable (not WAV or Ogg Vorbis): " + *file);
    return nullptr;
  }
  return std::make_shared<AudioClip>(resourcePath, *file, *format);
}
