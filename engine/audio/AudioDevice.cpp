/*
 * Plays clips through SDL_mixer while keeping its own account of each voice, timed by the clock.
 * Play records the voice and its expected end whether or not the device is open, so IsPlaying
 * answers from that account and not from the mixer. Streamed clips go to the single music stream,
 * others to one of the mixer's channels. Voices, channel owners, decoded sounds and the history
 * share one State. Voices point to clips and decoded sounds are keyed by clip address, so Forget
 * must run before a clip is freed.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"

namespace AudioDevice {
namespace {

constexpr int kMixChannels = 32;
constexpr int kStreamChannel = -2;
constexpr double kForever = std::numeric_limits<double>::infinity();
constexpr double kSlack = 1e-6;  // the clock is a sum of frame times: allow for its rounding

struct Voice {
  const AudioClip* clip;
  double end;
  int channel = -1;  // mixer channel, kStreamChannel, or -1 when not on the device
};

struct Decoded {
  Mix_Chunk* chunk = nullptr;
  Mix_Music* music = nullptr;
  bool failed = false;
};

struct State {
  bool open = false;
  std::string driver;
  VoiceId nextId = 1;
  std::unordered_map<VoiceId, Voice> voices;
  // The voice last started on each channel. An entry stays after the sound ends by itself, so a
  // channel number alone does not prove that a voice still holds it.
  std::vector<VoiceId> channelOwner = std::vector<VoiceId>(kMixChannels, 0);
  VoiceId streamOwner = 0;
  std::unordered_map<const AudioClip*, Decoded> decoded;
  std::deque<PlayRecord> history;
  std::deque<VoiceId> historyVoices;  // parallel to history
};

void stopAll();

State& state() {
  // Never destroyed: clips cached in Resources may be freed after static destruction began.
  static State* s = [] {
    auto* st = new State;
    // Runs once, on first use, so the reset hook is added a single time.
    Engine::hooks().reset += [] {
      stopAll();
      ClearHistory();
    };
    return st;
  }();
  return *s;
}

[[maybe_unused]] const bool clipLoaderRegistered = [] {
  Resources::RegisterLoader<AudioClip>(LoadAudioClip);
  return true;
}();

// MIX_MAX_VOLUME is 128, so 0.5 gives 64; values outside 0 to 1 are clamped.
int mixVolume(float volume) { return int(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }

void setEnd(VoiceId id, double end) {
  State& s = state();
  // Searches from the newest record. For a voice whose record has already dropped out of the
  // history nothing changes.
  for (size_t i = s.historyVoices.size(); i-- > 0;)
    if (s.historyVoices[i] == id) {
      s.history[i].end = end;
      return;
    }
}

void record(VoiceId id, const AudioClip& clip, float volume, bool loop, double start, double end) {
  State& s = state();
  // Both deques grow and shrink together, as setEnd uses an index of one for the other.
  s.history.push_back({clip.name(), volume, loop, start, end});
  s.historyVoices.push_back(id);
  if (s.history.size() > kHistorySize) {
    s.history.pop_front();
    s.historyVoices.pop_front();
  }
}

Decoded& decode(const AudioClip& clip) {
  Decoded& d = state().decoded[&clip];
  // A failure is remembered too, so a bad file is tried and logged once until Close or Forget
  // drops the entry.
  if (d.chunk || d.music || d.failed) return d;
  if (clip.streamed())
    d.music = Mix_LoadMUS(clip.file().c_str());
  else
    d.chunk = Mix_LoadWAV(clip.file().c_str());
  if (!d.chunk && !d.music) {
    d.failed = true;
    Log::Warning("Sound could not be decoded: " + clip.file() + " (" + SDL_GetError() + ")");
  }
  return d;
}

void freeDecoded(Decoded& d) {
  if (d.chunk) Mix_FreeChunk(d.chunk);
  if (d.music) Mix_FreeMusic(d.music);
  d = {};
}

int startOnDevice(VoiceId id, const AudioClip& clip, float volume, bool loop) {
  State& s = state();
  Decoded& d = decode(clip);
  if (d.music) {
    Mix_VolumeMusic(mixVolume(volume));
    // The two play calls count differently: 1 plays music once, while 0 extra loops play a chunk
    // once; -1 repeats either forever.
    if (Mix_PlayMusic(d.music, loop ? -1 : 1) != 0) return -1;
    s.streamOwner = id;
    return kStreamChannel;
  }
  if (!d.chunk) return -1;
  int channel = Mix_GroupAvailable(-1);
  if (channel < 0) return -1;  // every channel busy: the sound is tracked but not heard
  // A channel keeps the volume of the sound before, so it is set anew before playing.
  Mix_Volume(channel, mixVolume(volume));
  if (Mix_PlayChannel(channel, d.chunk, loop ? -1 : 0) < 0) return -1;
  s.channelOwner[channel] = id;
  return channel;
}

void stopOnDevice(VoiceId id, const Voice& v) {
  State& s = state();
  if (!s.open) return;
  // Ownership is checked because channels are reused: if voice 3 ended on channel 0 and voice 7
  // now plays there, stopping 3 must not silence 7.
  if (v.channel == kStreamChannel && s.streamOwner == id) {
    Mix_HaltMusic();
    s.streamOwner = 0;
  } else if (v.channel >= 0 && s.channelOwner[v.channel] == id) {
    Mix_HaltChannel(v.channel);
    s.channelOwner[v.channel] = 0;
  }
}

void stopAll() {
  State& s = state();
  for (auto& [id, v] : s.voices) {
    stopOnDevice(id, v);
    setEnd(id, std::min(v.end, Now()));
  }
  s.voices.clear();
}

bool tryOpen(const char* driver, std::string& error) {
  if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0)
    return true;
  error = SDL_GetError();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

void Open() {
  State& s = state();
  if (s.open) return;
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) Log::Warning(std::string("Ogg Vorbis decoding unavailable: ") + SDL_GetError());
  std::string error;
  if (!tryOpen(nullptr, error)) {
    Log::Info("No sound card (" + error + "); sound goes to SDL's dummy driver");
    if (!tryOpen("dummy", error)) {
      Log::Warning("Sound unavailable (" + error + "); the game plays silently");
      Mix_Quit();
      return;
    }
  }
  Mix_AllocateChannels(kMixChannels);
  s.open = true;
  const char* name = SDL_GetCurrentAudioDriver();
  s.driver = name ? name : "";
  Log::Info("Sound on SDL's " + s.driver + " driver");
}

void Close() {
  State& s = state();
  if (!s.open) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  // Sounds are freed after playback halts and before the mixer closes. Clearing the entries makes
  // a later Open decode afresh.
  for (auto& [clip, d] : s.decoded) freeDecoded(d);
  s.decoded.clear();
  std::fill(s.channelOwner.begin(), s.channelOwner.end(), 0);
  s.streamOwner = 0;
  // The voices stay tracked by the clock, but a later Open does not restart them.
  for (auto& [id, v] : s.voices) v.channel = -1;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  s.open = false;
  s.driver.clear();
}

bool IsOpen() { return state().open; }
std::string DriverName() { return state().driver; }
double Now() { return Time::realtimeSinceStartup; }

VoiceId Play(const AudioClip& clip, float volume, bool loop) {
  State& s = state();
  // Finished voices are dropped here because nobody may ever ask IsPlaying about them.
  std::erase_if(s.voices, [now = Now()](const auto& entry) { return entry.second.end <= now + kSlack; });
  if (clip.streamed())
    for (auto it = s.voices.begin(); it != s.voices.end(); ++it)
      if (it->second.clip->streamed()) {
        // Stop erases the entry and invalidates the iterator, so the loop must end here. One match
        // is enough, since each streamed Play removes the one before.
        Stop(it->first);
        break;
      }
  VoiceId id = s.nextId++;
  double start = Now();
  Voice v{&clip, loop ? kForever : start + clip.length()};
  if (s.open) v.channel = startOnDevice(id, clip, volume, loop);
  s.voices.emplace(id, v);
  record(id, clip, volume, loop, start, v.end);
  return id;
}

void Stop(VoiceId id) {
  State& s = state();
  auto it = s.voices.find(id);
  if (it == s.voices.end()) return;
  stopOnDevice(id, it->second);
  // A loop's infinite end becomes now; a voice already past its end keeps the earlier time.
  setEnd(id, std::min(it->second.end, Now()));
  s.voices.erase(it);
}

void SetVolume(VoiceId id, float volume) {
  State& s = state();
  auto it = s.voices.find(id);
  if (it == s.voices.end() || !s.open) return;
  int channel = it->second.channel;
  if (channel == kStreamChannel && s.streamOwner == id)
    Mix_VolumeMusic(mixVolume(volume));
  else if (channel >= 0 && s.channelOwner[channel] == id)
    Mix_Volume(channel, mixVolume(volume));
}

bool IsPlaying(VoiceId id) {
  State& s = state();
  auto it = s.voices.find(id);
  if (it == s.voices.end()) return false;
  if (Now() + kSlack < it->second.end) return true;
  s.voices.erase(it);  // ran to its end; the device finished it by itself
  return false;
}

const std::deque<PlayRecord>& History() { return state().history; }

void ClearHistory() {
  state().history.clear();
  state().historyVoices.clear();
}

void Forget(const AudioClip& clip) {
  State& s = state();
  // The ids are collected first, since Stop erases from the map being walked.
  std::vector<VoiceId> playing;
  for (auto& [id, v] : s.voices)
    if (v.clip == &clip) playing.push_back(id);
  for (VoiceId id : playing) Stop(id);
  if (auto it = s.decoded.find(&clip); it != s.decoded.end()) {
    freeDecoded(it->second);
    s.decoded.erase(it);
  }
}

}  // namespace AudioDevice
