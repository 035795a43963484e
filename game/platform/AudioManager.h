#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/core/Singleton.h"

class AudioClip;
class AudioSource;

enum class FadeMode { None = 0, FadeIn = 1, FadeOut = 2 };
enum class BgType { Menu = 0, Game = 1 };

// The game's one sound component: the background music with its fades, and one channel per
// sound effect. Callers never name sound files: they call one operation per effect.
// The sound and music switches gate everything; they are kept in the progress store
// ("SoundState", "MusicState"), and the weakest quality tier starts with both off.
class AudioManager : public SingletonComponent<AudioManager> {
 public:
  // Every clip the channels load, as resource paths.
  static std::vector<std::string> ClipPaths();

  void Awake() override;
  void FixedUpdate() override;

  void SetSoundState(bool isOn);
  void SetMusicState(bool isOn);

  void PlayMenuMusic();
  void PlayGameMusic();
  void PlayBGMusic(int BGid, float maxvo, float fadeouttime, float fadeintime);
  void StopBGM(float _fadeTime, float targetvolume);
  void ExitStopBGM();

  void PlayLightSound();
  void PlayBoomSound();
  void PlayBallShake();
  void PlayStar();
  void PlayScoreSound();
  void StopScoreSound();
  void PlayExtraBoxSound();
  void PlayProgerssBoxSound();
  void PlayMatchSound();
  void PlayToolSound();
  void PlayCoinSound();
  void PlayBallOpen();
  void PlayBonusTimesSound();
  void PlayClearSound();
  void PlayButtonSound();
  void PlayClockSound();
  void PlayMagnetSound();
  void PlayComboSound(int comboNum);

  float MaxBgVolume = 0.7f;
  bool SoundState = false;
  bool MusicState = false;
  AudioClip* bgm_main = nullptr;
  AudioSource* BgSource = nullptr;
  int PreBgID = -1;

  AudioSource *Good = nullptr, *Great = nullptr, *Excellent = nullptr, *Awesome = nullptr, *Amazing = nullptr,
              *Spectacular = nullptr, *Extraordinary = nullptr, *Unbelievable = nullptr;
  AudioSource *BonusTime = nullptr, *MatchSource = nullptr, *Button = nullptr, *Tool = nullptr, *ClearLevel = nullptr;
  AudioClip* LightClip = nullptr;
  AudioSource* LightSource = nullptr;
  AudioClip* BoomClip = nullptr;
  AudioSource* BoomSource = nullptr;
  AudioSource* BallOpen = nullptr;
  AudioClip* BallShake = nullptr;
  AudioSource* BallShakeSource = nullptr;
  AudioClip* StarClip = nullptr;
  AudioSource* StarSource = nullptr;
  AudioSource *Score = nullptr, *ExtraBox = nullptr, *ProgerssBox = nullptr, *Coin = nullptr, *Clock = nullptr,
              *Magnet = nullptr;
  AudioSource* PopOutSource = nullptr;
  AudioClip* PopOut = nullptr;

  FadeMode m_fadeMode = FadeMode::None;
  float m_fadeOutTime = 0, m_fadeOutTimer = 0;
  float m_fadeInTime = 0, m_fadeInTimer = 0;
  AudioClip* m_NextSoundClip = nullptr;
  float MinVolume = 0;
  float CurVolume = 0;

 private:
  void setUpChannels();
  void playIfIdle(AudioSource* channel);
  void driveFadeIn(float step);
  void driveFadeOut(float step);
  Routine StopBGMWithFade(float _fadeTime);
};
