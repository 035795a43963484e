/*
 * Builds sounds in memory and checks what the audio reader makes of them. WAV bytes come from
 * EncodeWav16 and go through both ReadAudioFormat and DecodeWav. Ogg streams are put together page
 * by page with filler as audio, so for them only the format and length are read.
 */
#include "engine/audio/AudioFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Samples climb from -1 to 0.99 in steps of 0.01 and repeat every 200 values. Channels are
// interleaved, so there are frames * channels of them.
PcmSound ramp(int rate, int channels, int frames) {
  PcmSound s{{rate, channels, frames}, {}};
  for (int i = 0; i < frames * channels; ++i) s.samples.push_back(float(i % 200) / 100.0f - 1.0f);
  return s;
}

// One Ogg page holding the given payload as a single packet.
void oggPage(std::vector<unsigned char>& out, int64_t granule, const std::vector<unsigned char>& payload) {
  std::vector<unsigned char> page = {'O', 'g', 'g', 'S', 0, 0};
  for (int i = 0; i < 8; ++i) page.push_back(uint8_t(uint64_t(granule) >> (8 * i)));
  // These fields stay zero, the checksum too, so the pages suit only a reader that does not verify
  // it.
  page.resize(26, 0);  // serial, sequence, checksum
  size_t left = payload.size();
  // A packet is listed as pieces of 255 bytes and a last one below 255 that marks its end: 300
  // gives 255 and 45, and exactly 255 gives 255 and 0. The number of pieces must fit in one byte,
  // which limits the payload to 65024 bytes.
  std::vector<unsigned char> lacing;
  while (left >= 255) lacing.push_back(255), left -= 255;
  lacing.push_back(uint8_t(left));
  page.push_back(uint8_t(lacing.size()));
  page.insert(page.end(), lacing.begin(), lacing.end());
  page.insert(page.end(), payload.begin(), payload.end());
  out.insert(out.end(), page.begin(), page.end());
}

std::vector<unsigned char> vorbisIdentification(int channels, uint32_t rate) {
  // The channel count lands at byte 11 and the rate at bytes 12 to 15, low byte first.
  std::vector<unsigned char> p = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, uint8_t(channels)};
  for (int i = 0; i < 4; ++i) p.push_back(uint8_t(rate >> (8 * i)));
  p.resize(30, 0);
  return p;
}

}  // namespace

TEST(AudioFile, WavRoundTripKeepsFormatLengthAndSamples) {
  // The last row has no frames at all: an empty sound is still a valid file of length 0.
  for (auto [rate, channels, frames] : {std::tuple{44100, 1, 22050}, {22050, 2, 1000}, {8000, 1, 0}}) {
    PcmSound in = ramp(rate, channels, frames);
    auto bytes = EncodeWav16(in);
    auto format = ReadAudioFormat(bytes);
    ASSERT_TRUE(format);
    EXPECT_EQ(format->sampleRate, rate);
    EXPECT_EQ(format->channels, channels);
    EXPECT_EQ(format->frames, frames);
    EXPECT_DOUBLE_EQ(format->Seconds(), double(frames) / rate);
    auto out = DecodeWav(bytes);
    ASSERT_TRUE(out);
    ASSERT_EQ(out->samples.size(), in.samples.size());
    // Storing 16-bit samples rounds them, so each may be off by up to one step.
    for (size_t i = 0; i < in.samples.size(); ++i) EXPECT_NEAR(out->samples[i], in.samples[i], 1.0 / 32767);
  }
}

TEST(AudioFile, WavWithExtraChunksAndTruncatedDataReadsWhatIsThere) {
  auto bytes = EncodeWav16(ramp(44100, 1, 100));
  // A LIST chunk of odd size (padded) between the header and "fmt ".
  std::vector<unsigned char> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  // Byte 12 is just after the RIFF header. The chunk states size 3 but fills 4 bytes, so a reader
  // that skips the pad byte wrongly would miss "fmt ".
  bytes.insert(bytes.begin() + 12, list.begin(), list.end());
  // 20 bytes are 10 mono samples of 16 bits. The data chunk still claims 100 frames, so the answer
  // of 90 must come from the bytes present.
  bytes.resize(bytes.size() - 20);  // the last 10 samples cut off
  auto format = ReadAudioFormat(bytes);
  ASSERT_TRUE(format);
  EXPECT_EQ(format->frames, 90);
}

TEST(AudioFile, RejectsWhatIsNotSound) {
  const std::vector<std::vector<unsigned char>> cases = {
      {},
      {'R', 'I', 'F', 'F'},
      {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '},
      {'O', 'g', 'g', 'S', 0},
  };
  for (const auto& bytes : cases) EXPECT_FALSE(ReadAudioFormat(bytes)) << bytes.size();
  std::string text = "id,name\n1,apple\n";
  EXPECT_FALSE(ReadAudioFormat({reinterpret_cast<const unsigned char*>(text.data()), text.size()}));
}

TEST(AudioFile, OggLengthIsTheLastGranuleOfTheStream) {
  std::vector<unsigned char> ogg;
  oggPage(ogg, 0, vorbisIdentification(2, 44100));
  oggPage(ogg, -1, std::vector<unsigned char>(300, 7));  // a page with no finished packet
  oggPage(ogg, 44100, std::vector<unsigned char>(600, 1));
  // The last granule, 88200 + 441 = 88641, is the total number of frames, and at 44100 per second
  // that makes 2.01 s.
  oggPage(ogg, 88200 + 441, std::vector<unsigned char>(50, 2));
  auto format = ReadAudioFormat(ogg);
  ASSERT_TRUE(format);
  EXPECT_EQ(format->channels, 2);
  EXPECT_EQ(format->sampleRate, 44100);
  EXPECT_EQ(format->frames, 88641);
  EXPECT_NEAR(format->Seconds(), 2.01, 1e-9);
}

TEST(AudioFile, OggOfAnotherCodecIsRejected) {
  std::vector<unsigned char> ogg;
  auto opus = vorbisIdentification(2, 48000);
  // Only the first 8 bytes change. Channels and rate stay in place, so the signature has to be
  // what causes the refusal.
  std::memcpy(opus.data(), "OpusHead", 8);
  oggPage(ogg, 0, opus);
  oggPage(ogg, 48000, {1, 2, 3});
  EXPECT_FALSE(ReadAudioFormat(ogg));
}
