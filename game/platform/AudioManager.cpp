/*
 * Builds one audio source for music and one for each row of a channel table, then plays effects
 * through them while the sound switch is on. Music requests only set up a fade: FixedUpdate moves
 * the volume step by step and swaps the clip between fade-out and fade-in. Stopping uses a
 * coroutine instead, after switching the stepped fade off. Both ways share CurVolume and MinVolume
 * as the ends of the ramp, and PreBgID remembers the last request so that a repeat does nothing.
 * Awake must run before any play call, because it creates the sources.
 */
#include "game/platform/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/QualityManager.h"

namespace {

constexpr float kNoFade = 0.001f;  // fades shorter than this happen at once
const char* const kMusicClip = "Sounds/Music/Menu";

// The effect channels of the scene: each an audio source of its own, with its clip and volume.
struct Channel {
  // A pointer to the AudioManager field that setUpChannels fills with the new source.
  AudioSource* AudioManager::*source;
  const char* clip;
  float volume;
  AudioClip* AudioManager::*clipField = nullptr;  // for channels that play one-shots of a clip
};

// ClipPaths and setUpChannels both walk this table, so a new row is listed and loaded without
// further code. The clip name also names the channel's game object.
const Channel kChannels[] = {
    {&AudioManager::Good, "Good", 1},
    {&AudioManager::Great, "Great", 1},
    {&AudioManager::Excellent, "Excellent", 1},
    {&AudioManager::Awesome, "Awesome", 1},
    {&AudioManager::Amazing, "Amazing", 1},
    {&AudioManager::Spectacular, "Spectacular", 1},
    {&AudioManager::Extraordinary, "Extraordinary", 1},
    {&AudioManager::Unbelievable, "Unbelievable", 1},
    {&AudioManager::BonusTime, "BonusTime", 1},
    {&AudioManager::MatchSource, "Match", 1},
    {&AudioManager::Button, "Button", 0.8f},
    {&AudioManager::Tool, "Tool", 1},
    {&AudioManager::ClearLevel, "ClearLevel", 1},
    {&AudioManager::LightSource, "Light", 0.9f, &AudioManager::LightClip},
    {&AudioManager::BoomSource, "Boom", 0.9f, &AudioManager::BoomClip},
    {&AudioManager::BallOpen, "BallOpen", 1},
    {&AudioManager::BallShakeSource, "BallShake", 0.8f, &AudioManager::BallShake},
    {&AudioManager::StarSource, "Star", 1, &AudioManager::StarClip},
    {&AudioManager::Score, "Score", 0.8f},
    {&AudioManager::ExtraBox, "ExtraBox", 1},
    {&AudioManager::ProgerssBox, "ProgressBox", 1},
    {&AudioManager::Coin, "Coin", 1},
    {&AudioManager::Clock, "Clock", 1},
    {&AudioManager::Magnet, "Magnet", 0.9f},
    {&AudioManager::PopOutSource, "PopOut", 1, &AudioManager::PopOut},
};

AudioSource* makeSource(GameObject& parent, const std::string& name) {
  return GameObject::Create(name, &parent)->AddComponent<AudioSource>();
}

}  // namespace

std::vector<std::string> AudioManager::ClipPaths() {
  std::vector<std::string> paths = {kMusicClip};
  for (const Channel& c : kChannels) paths.push_back(std::string("Sounds/") + c.clip);
  return paths;
}

// The weakest tier writes its zeros before the switches are read back, so both load as off
// whatever was stored. Only a stored 1 counts as on.
void AudioManager::Awake() {
  setUpChannels();
  if (QualityManager::CurrentQuality() == Quality::Worst) {
    PrefsManager::SetMusicState(0);
    PrefsManager::SetSoundState(0);
  }
  SoundState = PrefsManager::GetSoundState() == 1;
  MusicState = PrefsManager::GetMusicState() == 1;
}

void AudioManager::setUpChannels() {
  bgm_main = Resources::Load<AudioClip>(kMusicClip);
  BgSource = makeSource(gameObject(), "BgSource");
  BgSource->SetLoop(true);
  for (const Channel& c : kChannels) {
    AudioClip* clip = Resources::Load<AudioClip>(std::string("Sounds/") + c.clip);
    AudioSource* source = makeSource(gameObject(), c.clip);
    source->SetVolume(c.volume);
    // One-shot channels keep the clip in a field, since they pass it with each play; the others
    // have it set on the source for Play.
    if (c.clipField) this->*c.clipField = clip;
    else source->SetClip(clip);
    this->*c.source = source;
  }
}

void AudioManager::SetSoundState(bool isOn) {
  SoundState = isOn;
  PrefsManager::SetSoundState(isOn ? 1 : 0);
}

void AudioManager::SetMusicState(bool isOn) {
  if (isOn) {
    // Must be set before the request below, which returns at once while the switch is off.
    MusicState = true;
    PrefsManager::SetMusicState(1);
    PlayBGMusic(int(BgType::Menu), 0.7f, 0.5f, 0.5f);
  } else {
    StopBGM(0.5f, 0);  // while the switch is still on, so that the fade runs
    MusicState = false;
    PrefsManager::SetMusicState(0);
  }
}

void AudioManager::PlayMenuMusic() { PlayBGMusic(int(BgType::Menu), 0.7f, 0.5f, 0.5f); }

void AudioManager::PlayGameMusic() { PlayBGMusic(int(BgType::Game), 0.7f, 0.5f, 0.5f); }

// Starts or cross-fades to the music for BGid. A repeat of the last id is ignored, so a screen may
// ask again without restarting the tune. Only Menu has a clip: another id is remembered but leaves
// the music as it is.
void AudioManager::PlayBGMusic(int BGid, float maxvo, float fadeouttime, float fadeintime) {
  if (!MusicState || BGid == PreBgID) return;
  MaxBgVolume = maxvo;
  PreBgID = BGid;
  AudioClip* clip = BGid == int(BgType::Menu) ? bgm_main : nullptr;
  if (!clip) return;
  if (BgSource->isPlaying()) {  // cross-fade
    m_fadeOutTime = fadeouttime;
    m_fadeInTime = fadeintime;
    m_fadeOutTimer = m_fadeInTimer = 0;
    // The new clip waits here until driveFadeOut reaches the end and swaps it in.
    m_NextSoundClip = clip;
    // Starting from the present volume keeps a fade that interrupts another from jumping.
    CurVolume = BgSource->volume();
    MinVolume = 0;
    m_fadeMode = FadeMode::FadeOut;
  } else {
    m_fadeInTime = fadeintime;
    m_fadeInTimer = 0;
    BgSource->SetClip(clip);
    BgSource->SetVolume(0);
    BgSource->Play();
    m_fadeMode = FadeMode::FadeIn;
  }
}

void AudioManager::FixedUpdate() {
  float step = Time::fixedDeltaTime;
  if (m_fadeMode == FadeMode::FadeIn) driveFadeIn(step);
  else if (m_fadeMode == FadeMode::FadeOut) driveFadeOut(step);
}

// Raises the volume in proportion to the time passed: with a 0.5 s fade to 0.7, it is 0.35 after
// 0.25 s. The kNoFade test comes first and also keeps a zero fade time out of the division.
void AudioManager::driveFadeIn(float step) {
  m_fadeInTimer += step;
  bool done = std::abs(m_fadeInTime) < kNoFade || m_fadeInTimer >= m_fadeInTime;
  if (!done) {
    BgSource->SetVolume(m_fadeInTimer / m_fadeInTime * MaxBgVolume);
    return;
  }
  m_fadeMode = FadeMode::None;
  m_fadeInTimer = 0;
  BgSource->SetVolume(MaxBgVolume);
}

void AudioManager::driveFadeOut(float step) {
  m_fadeOutTimer += step;
  bool done = std::abs(m_fadeOutTime) < kNoFade || m_fadeOutTimer >= m_fadeOutTime;
  if (!done) {
    BgSource->SetVolume(CurVolume - m_fadeOutTimer / m_fadeOutTime * (CurVolume - MinVolume));
    return;
  }
  BgSource->SetClip(m_NextSoundClip);
  m_fadeOutTimer = 0;
  if (m_fadeInTime > 0) {
    m_fadeMode = FadeMode::FadeIn;
    BgSource->SetVolume(0);
  } else {
    m_fadeMode = FadeMode::None;
    BgSource->SetVolume(MaxBgVolume);
  }
  // Play comes last, once the clip and starting volume are in place, so the new music is not heard
  // at the old level.
  BgSource->Play();
}

void AudioManager::StopBGM(float _fadeTime, float targetvolume) {
  // Ends a fade driven by FixedUpdate, which would otherwise write the volume in the same frames
  // as the coroutine.
  m_fadeMode = FadeMode::None;
  MinVolume = targetvolume;
  CurVolume = BgSource->volume();
  if (MusicState) StartCoroutine(StopBGMWithFade(_fadeTime));
  PreBgID = -1;  // the next request starts the music again
}

// Fades by frame time, with t as the time left: from 0.7 to 0 over 0.5 s, the volume is 0.14 when
// t is 0.1. A zero fade time skips the loop, and with it the division.
Routine AudioManager::StopBGMWithFade(float _fadeTime) {
  if (!BgSource || !BgSource->isPlaying()) co_return;
  for (float t = _fadeTime; t > 0; t -= Time::deltaTime) {
    BgSource->SetVolume(CurVolume - (1 - t / _fadeTime) * (CurVolume - MinVolume));
    co_await NextFrame();
  }
  // A target above 0.1 is a lowering rather than a stop, so the music plays on quietly.
  if (MinVolume <= 0.1f) BgSource->Stop();
}

void AudioManager::ExitStopBGM() {
  BgSource->SetVolume(0);
  BgSource->Stop();
}

// Drops a request while the channel still sounds, so a burst of calls gives one sound instead of
// restarting it.
void AudioManager::playIfIdle(AudioSource* channel) {
  if (SoundState && !channel->isPlaying()) channel->Play();
}

// The one-shot effects do not ask whether the channel is busy, so quick repeats are all passed on.
void AudioManager::PlayLightSound() {
  if (SoundState) LightSource->PlayOneShot(LightClip);
}

void AudioManager::PlayBoomSound() {
  if (SoundState) BoomSource->PlayOneShot(BoomClip);
}

void AudioManager::PlayBallShake() {
  if (SoundState) BallShakeSource->PlayOneShot(BallShake);
}

void AudioManager::PlayStar() {
  if (SoundState) StarSource->PlayOneShot(StarClip, 0.5f);
}

void AudioManager::PlayScoreSound() { playIfIdle(Score); }

// Does not look at SoundState, so a score sound can still be cut after the switch goes off.
void AudioManager::StopScoreSound() {
  if (Score->isPlaying()) Score->Stop();
}

void AudioManager::PlayExtraBoxSound() { playIfIdle(ExtraBox); }
void AudioManager::PlayProgerssBoxSound() { playIfIdle(ProgerssBox); }
void AudioManager::PlayMatchSound() { playIfIdle(MatchSource); }
void AudioManager::PlayToolSound() { playIfIdle(Tool); }
void AudioManager::PlayCoinSound() { playIfIdle(Coin); }
void AudioManager::PlayBallOpen() { playIfIdle(BallOpen); }
void AudioManager::PlayBonusTimesSound() { playIfIdle(BonusTime); }
void AudioManager::PlayClearSound() { playIfIdle(ClearLevel); }
void AudioManager::PlayButtonSound() { playIfIdle(Button); }
void AudioManager::PlayClockSound() { playIfIdle(Clock); }
void AudioManager::PlayMagnetSound() { playIfIdle(Magnet); }

// Maps combo 1 to Good, 2 to Great and so on; 8 and above stay on Unbelievable, as a combo of 12
// is cut to 8 and picks index 7. Zero or less is silent.
void AudioManager::PlayComboSound(int comboNum) {
  if (comboNum <= 0) return;
  AudioSource* const voices[] = {Good, Great, Excellent, Awesome, Amazing, Spectacular, Extraordinary, Unbelievable};
  playIfIdle(voices[std::min(comboNum, 8) - 1]);
}
