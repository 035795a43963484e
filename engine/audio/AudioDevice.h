#pragma once
#include <cstdint>
#include <deque>
#include <string>

class AudioClip;

// The sound output under every AudioSource. Until Open() it is silent: nothing is opened,
// yet every play is still tracked (when it started, when it ends by the clip's length), so
// the headless game and its tests can tell what is playing and what was played.
// Time is the real time of the frame loop: sounds play on while the game's time scale is 0.
namespace AudioDevice {

// Opens the sound card through SDL_mixer. Without one (servers, CI) it falls back to SDL's
// "dummy" driver, and if even that fails it stays silent. Never fails the game.
void Open();
void Close();
bool IsOpen();
std::string DriverName();  // empty while silent

using VoiceId = uint64_t;  // 0 is no voice

// Starts a clip. A streamed clip (music) replaces the one streaming before it.
VoiceId Play(const AudioClip& clip, float volume, bool loop);
void Stop(VoiceId voice);
void SetVolume(VoiceId voice, float volume);
bool IsPlaying(VoiceId voice);
double Now();

// The latest plays, oldest first (at most kHistorySize).
struct PlayRecord {
  std::string clip;  // the clip's resource path
  float volume = 1;  // at the start
  bool loop = false;
  double start = 0;
  double end = 0;  // when it ended or will end by its length; infinite while a loop plays
};
constexpr size_t kHistorySize = 512;
const std::deque<PlayRecord>& History();
void ClearHistory();

// Stops the clip's voices and frees what the device decoded of it (the clip is going away).
void Forget(const AudioClip& clip);

}  // namespace AudioDevice
