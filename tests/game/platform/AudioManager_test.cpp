/*
 * Drives the sound component frame by frame and checks it from outside: by the device's play
 * history, the volume and state of its sources, and the stored switches. Each test gets a fresh
 * world and data directory, sets any stored switch or device tier first and only then makes the
 * component, which takes its starting state from them. Effects are judged by how many plays they
 * add to the history. Music is judged by its volume after each Step, since fades move with the
 * frames, at 60 to the second.
 */
#include "game/platform/AudioManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/persist/PrefsManager.h"
#include "game/platform/QualityManager.h"
#include "tests/support/TempDataDir.h"
#include "tests/support/TestWorld.h"

namespace {

class AudioManagerTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    dir.emplace();
  }
  // The world goes first, while the data directory still exists for anything it does on the way
  // out. The reset keeps a tier forced by one test from reaching the next.
  void TearDown() override {
    WorldTest::TearDown();
    QualityManager::Reset();
    dir.reset();
  }
  // The stored switches and the device's tier before the sound component is made.
  static void store(int sound, int music, bool worst) {
    PrefsManager::SetSoundState(sound);
    PrefsManager::SetMusicState(music);
    QualityManager::Override(worst ? Quality::Worst : Quality::High);
  }
  AudioManager* make() { return GameObject::Create("AudioManager")->AddComponent<AudioManager>(); }
  // Counts the plays of one clip since the history was last cleared.
  static int plays(const std::string& clip) {
    int n = 0;
    for (const auto& p : AudioDevice::History()) n += p.clip == clip;
    return n;
  }
  // The music volume after each of the next frames.
  std::vector<float> musicVolumes(AudioManager* audio, int frames) {
    std::vector<float> v;
    for (int i = 0; i < frames; ++i) {
      // The step comes before the reading, so the first value is the volume one frame into the
      // fade, not its start.
      Step();
      v.push_back(audio->BgSource->volume());
    }
    return v;
  }
  static void expectLinear(const std::vector<float>& v, float from, float to, int frames) {
    // Checks all but the last frame of the fade, so the volumes must hold at least frames - 1
    // values. From 0 to 0.7 over 30 frames, v[0] should be near 0.023 and v[14] near 0.35.
    for (int i = 0; i < frames - 1; ++i) EXPECT_NEAR(v[i], from + (to - from) * (i + 1) / frames, 0.03f) << "frame " << i;
  }

  std::optional<TempDataDir> dir;
};

const char* const kMusic = "Sounds/Music/Menu";

}  // namespace

TEST_F(AudioManagerTest, SwitchesComeFromTheStore) {
  store(0, 1, false);
  AudioManager* audio = make();
  EXPECT_FALSE(audio->SoundState);
  EXPECT_TRUE(audio->MusicState);
  audio->SetSoundState(true);
  EXPECT_EQ(PrefsManager::GetSoundState(), 1);
  EXPECT_TRUE(audio->SoundState);
}

TEST_F(AudioManagerTest, WorstTierStartsSilentAndStoresBothSwitchesOff) {
  // Both switches are stored as on, so finding them off afterwards proves that the tier overrode
  // them and wrote the change back.
  store(1, 1, true);
  AudioManager* audio = make();
  EXPECT_FALSE(audio->SoundState);
  EXPECT_FALSE(audio->MusicState);
  EXPECT_EQ(PrefsManager::GetSoundState(), 0);
  EXPECT_EQ(PrefsManager::GetMusicState(), 0);
  audio->PlayMenuMusic();
  audio->PlayButtonSound();
  audio->PlayComboSound(3);
  // Half a second of frames gives anything started late, such as a fade, time to show up in the
  // history.
  Step(30);
  EXPECT_TRUE(AudioDevice::History().empty());
}

TEST_F(AudioManagerTest, SoundOffSilencesEveryEffect) {
  PrefsManager::SetSoundState(0);
  AudioManager* audio = make();
  using Op = void (AudioManager::*)();
  // All these methods share one signature, so a list of member pointers covers them; the combo
  // sound takes a number and is called separately.
  for (Op op : {&AudioManager::PlayLightSound, &AudioManager::PlayBoomSound, &AudioManager::PlayBallShake,
                &AudioManager::PlayStar, &AudioManager::PlayScoreSound, &AudioManager::PlayExtraBoxSound,
                &AudioManager::PlayProgerssBoxSound, &AudioManager::PlayMatchSound, &AudioManager::PlayToolSound,
                &AudioManager::PlayCoinSound, &AudioManager::PlayBallOpen, &AudioManager::PlayBonusTimesSound,
                &AudioManager::PlayClearSound, &AudioManager::PlayButtonSound, &AudioManager::PlayClockSound,
                &AudioManager::PlayMagnetSound})
    (audio->*op)();
  audio->PlayComboSound(1);
  EXPECT_TRUE(AudioDevice::History().empty());

  audio->PlayMenuMusic();
  EXPECT_EQ(plays(kMusic), 1) << "music has its own switch";
}

TEST_F(AudioManagerTest, StopScoreSoundWorksWithSoundOff) {
  AudioManager* audio = make();
  audio->PlayScoreSound();
  // The switch goes off while the score sound is playing. If stopping also obeyed the switch, the
  // sound could not be ended from here.
  audio->SetSoundState(false);
  audio->StopScoreSound();
  EXPECT_FALSE(audio->Score->isPlaying());
}

TEST_F(AudioManagerTest, EachEffectPlaysItsClipOnceIfIdleOrOverlappingAsOneShot) {
  AudioManager* audio = make();
  // Two plays mean the second call overlapped the first as a one-shot; one play means it found its
  // source still busy and did nothing.
  struct Case {
    void (AudioManager::*op)();
    const char* clip;
    int playsWhenCalledTwice;
    float volume;
  };
  const Case cases[] = {
      {&AudioManager::PlayLightSound, "Sounds/Light", 2, 0.9f},
      {&AudioManager::PlayBoomSound, "Sounds/Boom", 2, 0.9f},
      {&AudioManager::PlayBallShake, "Sounds/BallShake", 2, 0.8f},
      {&AudioManager::PlayStar, "Sounds/Star", 2, 0.5f},
      {&AudioManager::PlayScoreSound, "Sounds/Score", 1, 0.8f},
      {&AudioManager::PlayExtraBoxSound, "Sounds/ExtraBox", 1, 1},
      {&AudioManager::PlayProgerssBoxSound, "Sounds/ProgressBox", 1, 1},
      {&AudioManager::PlayMatchSound, "Sounds/Match", 1, 1},
      {&AudioManager::PlayToolSound, "Sounds/Tool", 1, 1},
      {&AudioManager::PlayCoinSound, "Sounds/Coin", 1, 1},
      {&AudioManager::PlayBallOpen, "Sounds/BallOpen", 1, 1},
      {&AudioManager::PlayBonusTimesSound, "Sounds/BonusTime", 1, 1},
      {&AudioManager::PlayClearSound, "Sounds/ClearLevel", 1, 1},
      {&AudioManager::PlayButtonSound, "Sounds/Button", 1, 0.8f},
      {&AudioManager::PlayClockSound, "Sounds/Clock", 1, 1},
      {&AudioManager::PlayMagnetSound, "Sounds/Magnet", 1, 0.9f},
  };
  for (const Case& c : cases) {
    // Without clearing, the plays of earlier cases would count in the total below.
    AudioDevice::ClearHistory();
    (audio->*c.op)();
    (audio->*c.op)();
    // Stops here when nothing played, because back() on an empty history is undefined.
    ASSERT_FALSE(AudioDevice::History().empty()) << c.clip;
    EXPECT_EQ(plays(c.clip), c.playsWhenCalledTwice) << c.clip;
    EXPECT_EQ(int(AudioDevice::History().size()), c.playsWhenCalledTwice) << c.clip << " and nothing else";
    EXPECT_FLOAT_EQ(AudioDevice::History().back().volume, c.volume) << c.clip;
  }
}

TEST_F(AudioManagerTest, ComboNumberPicksItsVoice) {
  AudioManager* audio = make();
  // Numbers below 1 play nothing, and those past the eighth voice keep to the last one, as 12
  // does.
  const std::pair<int, const char*> cases[] = {
      {-2, nullptr}, {0, nullptr}, {1, "Sounds/Good"}, {2, "Sounds/Great"}, {3, "Sounds/Excellent"},
      {4, "Sounds/Awesome"}, {5, "Sounds/Amazing"}, {6, "Sounds/Spectacular"}, {7, "Sounds/Extraordinary"},
      {8, "Sounds/Unbelievable"}, {12, "Sounds/Unbelievable"},
  };
  for (auto [combo, clip] : cases) {
    // Each case expects exactly one play in the whole history, so it starts from a reset engine
    // and a newly made component.
    Engine::Reset();
    audio = make();
    audio->PlayComboSound(combo);
    if (!clip) {
      EXPECT_TRUE(AudioDevice::History().empty()) << combo;
      continue;
    }
    ASSERT_EQ(AudioDevice::History().size(), 1u) << combo;
    EXPECT_EQ(AudioDevice::History()[0].clip, clip) << combo;
  }
}

TEST_F(AudioManagerTest, ASecondButtonWithinTheButtonSoundPlaysNothing) {
  AudioManager* audio = make();
  float length = audio->Button->clip()->length();
  // Rounds up to the first frame at which the sound is over: a clip of 0.21 s is 12.6 frames, so
  // 13. After 12 frames (0.2 s) it still sounds, and one more step ends it.
  int framesOfSound = int(std::ceil(length * 60));
  // A clip of only a frame or two would leave no real time between the taps to test.
  ASSERT_GT(framesOfSound, 2);
  audio->PlayButtonSound();
  Step(framesOfSound - 1);
  audio->PlayButtonSound();
  EXPECT_EQ(plays("Sounds/Button"), 1);
  Step(1);
  audio->PlayButtonSound();
  EXPECT_EQ(plays("Sounds/Button"), 2) << "once the first tap's sound is over";
}

TEST_F(AudioManagerTest, MenuMusicFadesInOnceToItsVolume) {
  AudioManager* audio = make();
  audio->PlayMenuMusic();
  // The second request names the music already playing, so it must neither restart the clip nor
  // the fade.
  audio->PlayMenuMusic();
  EXPECT_EQ(plays(kMusic), 1);
  EXPECT_TRUE(AudioDevice::History().back().loop);
  // No frame has passed yet: the clip starts silent and the fade raises it.
  EXPECT_FLOAT_EQ(audio->BgSource->volume(), 0);
  // Ten frames more than the fade of 30, so the last value shows the volume settled at its target.
  auto v = musicVolumes(audio, 40);
  expectLinear(v, 0, 0.7f, 30);
  EXPECT_FLOAT_EQ(v.back(), 0.7f);
  EXPECT_EQ(audio->m_fadeMode, FadeMode::None);
  audio->PlayMenuMusic();
  EXPECT_EQ(plays(kMusic), 1) << "still the same music";
}

TEST_F(AudioManagerTest, MusicOffFadesOutAndStopsThenOnFadesInAgain) {
  AudioManager* audio = make();
  audio->PlayMenuMusic();
  Step(40);
  audio->SetMusicState(false);
  EXPECT_EQ(PrefsManager::GetMusicState(), 0);
  EXPECT_FALSE(audio->MusicState);
  // One frame short of the 30 of the fade, so the source has to be playing still; the three
  // further steps carry it past the end, where it stops.
  auto out = musicVolumes(audio, 29);
  expectLinear(out, 0.7f, 0, 30);
  EXPECT_TRUE(audio->BgSource->isPlaying()) << "still fading";
  Step(3);
  EXPECT_FALSE(audio->BgSource->isPlaying());

  audio->PlayMenuMusic();
  EXPECT_EQ(plays(kMusic), 1) << "the switch is off";

  audio->SetMusicState(true);
  EXPECT_EQ(PrefsManager::GetMusicState(), 1);
  // Turning the switch on starts the music by itself, with no new request from the game.
  EXPECT_TRUE(audio->BgSource->isPlaying());
  auto in = musicVolumes(audio, 35);
  expectLinear(in, 0, 0.7f, 30);
  EXPECT_FLOAT_EQ(in.back(), 0.7f);
}

TEST_F(AudioManagerTest, RequestingTheMenuAgainAfterAnotherIdCrossFades) {
  AudioManager* audio = make();
  audio->PlayMenuMusic();
  Step(40);
  audio->PlayGameMusic();  // the game has no clip for it: the menu music plays on
  // The id is remembered even though nothing new plays. That is why the next menu request counts
  // as a change and fades, where a plain repeat would be ignored.
  EXPECT_EQ(audio->PreBgID, int(BgType::Game));
  EXPECT_TRUE(audio->BgSource->isPlaying());
  audio->PlayMenuMusic();
  // The old music has to fade out in full before the clip is started again, so the second play
  // appears only after these frames.
  auto out = musicVolumes(audio, 29);
  expectLinear(out, 0.7f, 0, 30);
  Step(2);
  EXPECT_EQ(plays(kMusic), 2) << "restarted after the fade-out";
  EXPECT_EQ(audio->m_fadeMode, FadeMode::FadeIn);
  EXPECT_FLOAT_EQ(musicVolumes(audio, 40).back(), 0.7f);
}

TEST_F(AudioManagerTest, ZeroLengthFadesHappenAtOnce) {
  AudioManager* audio = make();
  audio->PlayBGMusic(0, 0.6f, 0, 0);
  Step();
  EXPECT_FLOAT_EQ(audio->BgSource->volume(), 0.6f);
  // Asking for another id in between keeps the second call from being taken as a repeat of the
  // music already playing.
  audio->PlayGameMusic();
  audio->PlayBGMusic(0, 0.5f, 0, 0);
  // Even a fade of no length is carried out by the frame update, so the volume is read after one
  // step.
  Step();
  EXPECT_FLOAT_EQ(audio->BgSource->volume(), 0.5f);
  EXPECT_EQ(plays(kMusic), 2);
}

TEST_F(AudioManagerTest, ExitStopsTheMusicAtOnce) {
  AudioManager* audio = make();
  audio->PlayMenuMusic();
  // Stops partway through the fade-in, at about a third of the volume. No frame runs between the
  // exit call and the checks, so the stop cannot depend on a later update.
  Step(10);
  audio->ExitStopBGM();
  EXPECT_FALSE(audio->BgSource->isPlaying());
  EXPECT_FLOAT_EQ(audio->BgSource->volume(), 0);
}
