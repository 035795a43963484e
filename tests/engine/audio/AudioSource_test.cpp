/*
 * Checks how a source starts, tracks and ends its sounds, mostly with no audio device open, so
 * that the lengths come from the clips and the frame steps. Each test gets freshly written WAV
 * files in a private folder, loads them through Resources, drives an AudioSource and then asks it,
 * or the records in AudioDevice::History(), what happened. Step() advances 60 frames a second, so
 * a 0.5 s clip falls silent after 30 of them. The last test opens the dummy driver and expects the
 * same tracking.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "tests/support/TestWorld.h"

namespace fs = std::filesystem;

namespace {

// A world with a few clips of known length under a private asset folder.
class AudioSourceTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The asset roots are global, so the old ones are kept here and put back in TearDown;
    // otherwise later tests would look in a removed folder.
    savedRoots_ = Files::AssetRoots();
    // The process id keeps test processes that run side by side from deleting each other's clips.
    dir_ = fs::temp_directory_path() / ("trio-audio-" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "Sounds");
    writeClip("Sounds/Half", 0.5);
    writeClip("Sounds/Tick", 0.1);
    writeClip("Sounds/Song", 12);  // long enough to stream
    writeClip("Sounds/Song2", 11);
    Files::SetAssetRoots({dir_.string()});
  }
  void TearDown() override {
    WorldTest::TearDown();
    Files::SetAssetRoots(savedRoots_);
    fs::remove_all(dir_);
  }
  void writeClip(const std::string& path, double seconds) {
    // One channel at 8000 frames a second keeps the files small: 0.5 s gives 4000 samples, 12 s
    // gives 96000.
    PcmSound s{{8000, 1, int64_t(seconds * 8000)}, {}};
    for (int64_t i = 0; i < s.format.frames; ++i) s.samples.push_back(0.3f * std::sin(i * 0.3f));
    auto bytes = EncodeWav16(s);
    Files::WriteAtomic((dir_ / (path + ".wav")).string(), bytes.data(), bytes.size());
  }
  AudioClip* clip(const std::string& path) { return Resources::Load<AudioClip>(path); }
  AudioSource* source() { return GameObject::Create("Speaker")->AddComponent<AudioSource>(); }
  // Frames (at 60 a second) until the source falls silent; -1 if it still plays after 20 s.
  int framesUntilSilent(AudioSource* s) {
    // The check comes before the step, so a source that is already silent gives 0. The limit keeps
    // a looping source from hanging the test.
    for (int frame = 0; frame < 1200; ++frame) {
      if (!s->isPlaying()) return frame;
      Step();
    }
    return -1;
  }

  fs::path dir_;
  std::vector<std::string> savedRoots_;
};

}  // namespace

TEST_F(AudioSourceTest, ClipsLoadWithTheirLengthAndMissingOnesAreLogged) {
  AudioClip* half = clip("Sounds/Half");
  ASSERT_NE(half, nullptr);
  EXPECT_FLOAT_EQ(half->length(), 0.5f);
  EXPECT_EQ(half->name(), "Sounds/Half");
  EXPECT_FALSE(half->streamed());
  EXPECT_TRUE(clip("Sounds/Song")->streamed());
  EXPECT_EQ(clip("Sounds/Half"), half) << "loaded once";

  EXPECT_EQ(clip("Sounds/Nothing"), nullptr);
  EXPECT_TRUE(log.Contains("Sounds/Nothing", Log::Level::Warning));
}

TEST_F(AudioSourceTest, SilentPlaybackEndsByTheClipLength) {
  ASSERT_FALSE(AudioDevice::IsOpen());
  AudioSource* s = source();
  s->SetClip(clip("Sounds/Half"));
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(framesUntilSilent(s), 30);

  ASSERT_EQ(AudioDevice::History().size(), 1u);
  const auto& played = AudioDevice::History().back();
  EXPECT_EQ(played.clip, "Sounds/Half");
  EXPECT_DOUBLE_EQ(played.end - played.start, 0.5);
}

TEST_F(AudioSourceTest, LoopPlaysUntilStoppedAndStopEndsItsRecord) {
  AudioSource* s = source();
  s->SetClip(clip("Sounds/Tick"));
  s->SetLoop(true);
  s->Play();
  Step(120);
  EXPECT_TRUE(s->isPlaying());
  // A looping play has no end of its own, so its record holds infinity until something stops it.
  EXPECT_TRUE(std::isinf(AudioDevice::History().back().end));
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  // 120 steps are 2.0 s, and stopping writes that time in place of infinity. The tolerance takes
  // up the rounding of summed frame times.
  EXPECT_NEAR(AudioDevice::History().back().end, 2.0, 1e-4);
}

TEST_F(AudioSourceTest, PlayRestartsTheClipWhileOneShotsOverlap) {
  AudioSource* s = source();
  s->SetClip(clip("Sounds/Half"));
  s->Play();
  // 15 frames are 0.25 s, which is the end expected below for the first record.
  Step(15);
  s->Play();  // restarts: another 0.5 s from here
  EXPECT_EQ(framesUntilSilent(s), 30);
  EXPECT_EQ(AudioDevice::History().size(), 2u);
  EXPECT_NEAR(AudioDevice::History()[0].end, 0.25, 1e-4) << "the first play was cut short";

  s->PlayOneShot(clip("Sounds/Half"));
  Step(15);
  s->PlayOneShot(clip("Sounds/Half"));
  EXPECT_EQ(framesUntilSilent(s), 30) << "the second one-shot keeps the source busy";
  // Two records from Play() and two from PlayOneShot(): a restart adds a record just as an
  // overlapping shot does.
  EXPECT_EQ(AudioDevice::History().size(), 4u);
}

TEST_F(AudioSourceTest, VolumeMuteAndScaleReachThePlays) {
  AudioSource* s = source();
  s->SetVolume(0.8f);
  s->PlayOneShot(clip("Sounds/Tick"), 0.5f);
  // The source's volume times the scale of the shot: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(AudioDevice::History().back().volume, 0.4f);
  s->SetMute(true);
  s->PlayOneShot(clip("Sounds/Tick"));
  EXPECT_FLOAT_EQ(AudioDevice::History().back().volume, 0.0f);
  EXPECT_TRUE(s->isPlaying()) << "a muted source still plays";
  s->SetVolume(3);
  // Volume is clamped to 0..1, so 3 reads back as 1 and -1 as 0.
  EXPECT_FLOAT_EQ(s->volume(), 1.0f);
  s->SetVolume(-1);
  EXPECT_FLOAT_EQ(s->volume(), 0.0f);
}

TEST_F(AudioSourceTest, NothingToPlayIsNoPlay) {
  AudioSource* s = source();
  // No clip is set yet, so there is nothing to start and no record may appear.
  s->Play();
  s->PlayOneShot(nullptr);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(AudioDevice::History().empty());
}

TEST_F(AudioSourceTest, DeactivatingOrDestroyingTheObjectStopsItsSounds) {
  AudioSource* a = source();
  a->SetClip(clip("Sounds/Tick"));
  a->SetLoop(true);
  a->Play();
  a->gameObject().SetActive(false);
  EXPECT_FALSE(a->isPlaying());

  AudioSource* b = source();
  b->SetClip(clip("Sounds/Tick"));
  b->SetLoop(true);
  b->Play();
  GameObject::Destroy(&b->gameObject());
  // Destruction waits for the end of a frame. After it the component can no longer be asked, so
  // the finite end in the history has to show that the loop was stopped.
  Step();
  EXPECT_FALSE(std::isinf(AudioDevice::History().back().end));
}

TEST_F(AudioSourceTest, OnlyOneStreamPlaysAtATime) {
  AudioSource* menu = source();
  AudioSource* other = source();
  menu->SetClip(clip("Sounds/Song"));
  other->SetClip(clip("Sounds/Song2"));
  menu->Play();
  Step(10);
  other->Play();
  // The two clips belong to different sources, so the limit of one stream holds across sources and
  // not within each.
  EXPECT_FALSE(menu->isPlaying());
  EXPECT_TRUE(other->isPlaying());
}

TEST_F(AudioSourceTest, SoundsGoOnWhileGameTimeIsFrozen) {
  AudioSource* s = source();
  s->SetClip(clip("Sounds/Half"));
  s->Play();
  // Game time stands still at scale 0, yet the clip ends after the usual 30 steps: playback
  // follows unscaled time.
  Time::timeScale = 0;
  EXPECT_EQ(framesUntilSilent(s), 30);
}

TEST_F(AudioSourceTest, EngineResetStopsEverythingAndForgetsTheHistory) {
  AudioSource* s = source();
  s->SetClip(clip("Sounds/Tick"));
  s->SetLoop(true);
  s->Play();
  // This voice is started at the device and belongs to no source, so it shows that the reset
  // reaches beyond the components.
  AudioDevice::VoiceId loose = AudioDevice::Play(*clip("Sounds/Half"), 1, true);
  Engine::Reset();
  EXPECT_FALSE(AudioDevice::IsPlaying(loose));
  EXPECT_TRUE(AudioDevice::History().empty());
}

// The same tracking with a real (dummy) device open; a driver that does not exist falls back to it.
TEST_F(AudioSourceTest, OpeningWithoutASoundCardFallsBackToTheDummyDriver) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // The text is copied because setenv may invalidate the pointer from getenv. The pointer's null
  // test still decides at the end whether the variable is set back or unset.
  std::string saved = before ? before : "";
  ::setenv("SDL_AUDIODRIVER", "no-such-card", 1);
  AudioDevice::Open();
  EXPECT_TRUE(AudioDevice::IsOpen());
  EXPECT_EQ(AudioDevice::DriverName(), "dummy");
  EXPECT_TRUE(log.Contains("dummy"));

  AudioSource* s = source();
  s->SetClip(clip("Sounds/Half"));
  s->Play();
  s->PlayOneShot(clip("Sounds/Tick"));
  AudioSource* music = source();
  music->SetClip(clip("Sounds/Song"));
  music->SetLoop(true);
  music->Play();
  music->SetVolume(0.3f);
  // The source is busy until its longest sound ends: 30 frames for the 0.5 s clip against 6 for
  // the 0.1 s one. The looping music is on another source and does not count.
  EXPECT_EQ(framesUntilSilent(s), 30);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(log.Count(Log::Level::Warning), 0) << "every clip decoded";

  AudioDevice::Close();
  EXPECT_FALSE(AudioDevice::IsOpen());
  EXPECT_TRUE(music->isPlaying()) << "tracking goes on silently";
  if (before) ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1); else ::unsetenv("SDL_AUDIODRIVER");
}
