// Every clip the game plays exists after the build, decodes on the sound device, and is
// mastered sensibly: audible, no clipping, no DC offset, a sensible length, clean ends.
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Resources.h"
#include "game/platform/AudioManager.h"
#include "tests/support/TestWorld.h"

namespace {

// Amplitudes are fractions of full scale, where 1 stands for a sample of 32768; steps are the
// differences between neighbouring frames.
struct Levels {
  double seconds = 0, peak = 0, rms = 0, mean = 0;
  double first = 0, last = 0, largestStep = 0;
  int clipped = 0;
};

// Levels of the left channel as the device decoded it.
Levels measure(const Mix_Chunk& chunk, int rate, int channels) {
  // Reading the buffer as 16-bit samples holds only because SetUp insists on that device format.
  const auto* s = reinterpret_cast<const int16_t*>(chunk.abuf);
  // The chunk length is in bytes and a frame holds one sample per channel: in stereo a frame is 4
  // bytes, so 176400 bytes at 44100 Hz are 44100 frames, or one second.
  size_t frames = chunk.alen / (2 * channels);
  Levels l;
  l.seconds = double(frames) / rate;
  double sum = 0, squares = 0, previous = 0;
  for (size_t i = 0; i < frames; ++i) {
    double x = s[i * channels] / 32768.0;
    sum += x;
    squares += x * x;
    l.peak = std::max(l.peak, std::abs(x));
    // Counts samples from 32736 upwards in size, a little below the limit of 32767.
    l.clipped += std::abs(x) >= 0.999;
    // The first frame has no predecessor; counting it would record a step from silence that is not
    // in the clip.
    if (i) l.largestStep = std::max(l.largestStep, std::abs(x - previous));
    previous = x;
  }
  l.mean = sum / frames;
  l.rms = std::sqrt(squares / frames);
  l.first = s[0] / 32768.0;
  l.last = previous;
  return l;
}

class AudioClipsTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    AudioDevice::Open();
    ASSERT_TRUE(AudioDevice::IsOpen());
    Uint16 format;
    // Takes the rate and channel count the device really opened with, which measure needs to step
    // through frames and to reckon seconds.
    ASSERT_TRUE(Mix_QuerySpec(&rate, &format, &channels));
    ASSERT_EQ(format, AUDIO_S16SYS);
  }
  void TearDown() override {
    AudioDevice::Close();
    WorldTest::TearDown();
  }
  int rate = 0, channels = 0;
};

}  // namespace

TEST_F(AudioClipsTest, EveryClipOfTheGameIsThereAndSoundsRight) {
  for (const std::string& path : AudioManager::ClipPaths()) {
    SCOPED_TRACE(path);
    AudioClip* clip = Resources::Load<AudioClip>(path);
    ASSERT_NE(clip, nullptr);
    // The mixer converts the file to the device's format while loading, so the figures describe
    // what is played, not what is stored.
    Mix_Chunk* chunk = Mix_LoadWAV(clip->file().c_str());
    ASSERT_NE(chunk, nullptr) << Mix_GetError();
    Levels l = measure(*chunk, rate, channels);
    Mix_FreeChunk(chunk);

    EXPECT_NEAR(l.seconds, clip->length(), 0.01 * clip->length()) << "the length the game tracks";
    if (clip->streamed()) {
      EXPECT_GE(l.seconds, 30);
      EXPECT_LE(l.seconds, 60);
      // On looping, the last sample is followed by the first, so that jump may be no larger than
      // one already in the music.
      EXPECT_LE(std::abs(l.last - l.first), l.largestStep) << "the loop point is no bigger a step than any inside";
    } else {
      EXPECT_GE(l.seconds, 0.1);
      EXPECT_LE(l.seconds, 2.5);
      EXPECT_LT(std::abs(l.first), 0.05) << "starts without a click";
      EXPECT_LT(std::abs(l.last), 0.01) << "ends without a click";
    }
    EXPECT_GE(l.peak, 0.3) << "loud enough";
    EXPECT_EQ(l.clipped, 0);
    EXPECT_GE(l.rms, 0.02) << "more than a click";
    EXPECT_LT(std::abs(l.mean), 0.005) << "no DC offset";
  }
}

TEST_F(AudioClipsTest, TheButtonSoundIsShortEnoughForQuickTaps) {
  AudioClip* button = Resources::Load<AudioClip>("Sounds/Button");
  ASSERT_NE(button, nullptr);
  EXPECT_LE(button->length(), 0.25f);
}

TEST_F(AudioClipsTest, ComboVoicesRiseInPitch) {
  // Zero crossings of the first 50 ms count the pitch of the note's attack.
  auto crossings = [this](const std::string& path) {
    AudioClip* clip = Resources::Load<AudioClip>(path);
    Mix_Chunk* chunk = clip ? Mix_LoadWAV(clip->file().c_str()) : nullptr;
    // A clip that fails to load gives -1, which can never exceed the previous count and so fails
    // the comparison.
    if (!chunk) return -1;
    const auto* s = reinterpret_cast<const int16_t*>(chunk->abuf);
    // The window opens 60 ms into the clip and lasts 50 ms, or ends with the clip if that is
    // sooner.
    size_t skip = size_t(rate * 0.06), frames = std::min<size_t>(chunk->alen / (2 * channels), skip + rate / 20);
    int n = 0;
    // Zero counts as positive, so only a real change of sign is counted. A 500 Hz tone gives about
    // 50 crossings in the window.
    for (size_t i = skip + 1; i < frames; ++i) n += (s[i * channels] >= 0) != (s[(i - 1) * channels] >= 0);
    Mix_FreeChunk(chunk);
    return n;
  };
  int previous = 0;
  for (const char* voice : {"Good", "Great", "Excellent", "Awesome", "Amazing", "Spectacular", "Extraordinary", "Unbelievable"}) {
    int n = crossings(std::string("Sounds/") + voice);
    EXPECT_GT(n, previous) << voice;
    previous = n;
  }
}
