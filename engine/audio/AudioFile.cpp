/*
 * Reads the shape and samples of sound files from bytes in memory and writes 16-bit WAV bytes
 * back. parseWav and parseOgg check sizes before touching the bytes and yield none for data they
 * can't use. WAV decoding runs parseWav first, then turns the sample bytes it found into floats
 * through sampleAt. Ogg data is only measured, page by page, and not decoded. Nothing is kept
 * between calls.
 */
#include "engine/audio/AudioFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The top byte is widened to unsigned before its shift, since shifting a byte of 128 or more by 24
// would reach the sign bit of an int.
uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t le16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }
uint64_t le64(const unsigned char* p) { return le32(p) | uint64_t(le32(p + 4)) << 32; }

// The data span points into the caller's bytes and owns nothing, so those bytes must outlive the
// layout.
struct WavLayout {
  AudioFormat format;
  int bits = 0;
  bool isFloat = false;
  std::span<const unsigned char> data;
};

// Walks the chunks after the 12-byte RIFF header and returns at the first data chunk that follows
// a usable format chunk. Unknown chunks are stepped over by their size.
std::optional<WavLayout> parseWav(std::span<const unsigned char> b) {
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4))
    return std::nullopt;
  WavLayout wav;
  bool haveFormat = false;
  size_t at = 12;
  while (at + 8 <= b.size()) {
    const unsigned char* chunk = b.data() + at;
    size_t size = le32(chunk + 4);
    size_t body = at + 8;
    // A chunk may claim more bytes than the file holds; clipping it lets a truncated file still
    // give the samples that are there.
    size_t available = std::min(size, b.size() - body);
    if (!std::memcmp(chunk, "fmt ", 4) && available >= 16) {
      uint16_t tag = le16(chunk + 8);
      wav.format.channels = le16(chunk + 10);
      wav.format.sampleRate = int(le32(chunk + 12));
      wav.bits = le16(chunk + 22);
      if (tag == 0xFFFE && available >= 26) tag = le16(chunk + 32);  // extensible: sub-format
      wav.isFloat = tag == 3;
      // Whole-byte widths from 8 to 32 bits and a nonzero channel count keep the frame division
      // below from dividing by zero.
      haveFormat = (tag == 1 || tag == 3) && wav.format.channels > 0 && wav.format.sampleRate > 0 &&
                   wav.bits % 8 == 0 && wav.bits >= 8 && wav.bits <= 32;
    } else if (!std::memcmp(chunk, "data", 4) && haveFormat) {
      wav.data = b.subspan(body, available);
      // Integer division drops a partial last frame: 1002 bytes of 16-bit stereo give 1002 / 4 =
      // 250 frames.
      wav.format.frames = int64_t(available / (wav.format.channels * (wav.bits / 8)));
      return wav;
    }
    // Chunks are aligned to even offsets, so an odd size is followed by one padding byte that it
    // doesn't count.
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

// Ogg pages: the first carries the Vorbis identification header (channels, rate); the last
// granule position of the stream is its length in frames.
std::optional<AudioFormat> parseOgg(std::span<const unsigned char> b) {
  AudioFormat format;
  int64_t lastGranule = -1;
  size_t at = 0;
  while (at + 27 <= b.size() && !std::memcmp(b.data() + at, "OggS", 4)) {
    const unsigned char* page = b.data() + at;
    int segments = page[26];
    if (at + 27 + segments > b.size()) break;
    size_t body = 0;
    // The body length is the sum of the segment table, which follows the 27-byte page header.
    for (int i = 0; i < segments; ++i) body += page[27 + i];
    const unsigned char* payload = page + 27 + segments;
    // A page cut off by the end of the data ends the walk, and the length comes from the last
    // complete page.
    if (at + 27 + segments + body > b.size()) break;
    if (format.sampleRate == 0) {
      if (body < 16 || payload[0] != 1 || std::memcmp(payload + 1, "vorbis", 6)) return std::nullopt;
      format.channels = payload[11];
      format.sampleRate = int(le32(payload + 12));
    }
    int64_t granule = int64_t(le64(page + 6));
    // A granule of -1 marks a page on which no packet ends; it carries no position and must not
    // replace the last real one.
    if (granule >= 0) lastGranule = granule;
    at += 27 + segments + body;
  }
  if (format.sampleRate <= 0 || format.channels <= 0 || lastGranule < 0) return std::nullopt;
  format.frames = lastGranule;
  return format;
}

float sampleAt(const unsigned char* p, int bits, bool isFloat) {
  if (isFloat) {
    float f;
    std::memcpy(&f, p, 4);
    return f;
  }
  switch (bits) {
    // 8-bit WAV samples are unsigned with silence at 128, so 0 becomes -1 and 255 becomes 127/128.
    case 8: return (p[0] - 128) / 128.0f;
    case 16: return int16_t(le16(p)) / 32768.0f;
    case 24: {
      int32_t v = p[0] | p[1] << 8 | p[2] << 16;
      // Extends the 24-bit sign by hand: 0xFFFFFF is 16777215, less 16777216 is -1.
      return float(v >= 0x800000 ? v - 0x1000000 : v) / 8388608.0f;
    }
    default: return float(int32_t(le32(p)) / 2147483648.0);
  }
}

}  // namespace

std::optional<AudioFormat> ReadAudioFormat(std::span<const unsigned char> bytes) {
  if (auto wav = parseWav(bytes)) return wav->format;
  return parseOgg(bytes);
}

std::optional<PcmSound> DecodeWav(std::span<const unsigned char> bytes) {
  auto wav = parseWav(bytes);
  if (!wav) return std::nullopt;
  PcmSound sound{wav->format, {}};
  size_t width = wav->bits / 8;
  // Counts from whole frames rather than from the size of the data, so leftover bytes of a partial
  // frame are not read.
  size_t count = size_t(wav->format.frames) * wav->format.channels;
  sound.samples.resize(count);
  for (size_t i = 0; i < count; ++i) sound.samples[i] = sampleAt(wav->data.data() + i * width, wav->bits, wav->isFloat);
  return sound;
}

std::vector<unsigned char> EncodeWav16(const PcmSound& sound) {
  std::vector<unsigned char> out;
  auto put = [&out](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
  };
  auto tag = [&out](const char* fourCC) { out.insert(out.end(), fourCC, fourCC + 4); };
  const AudioFormat& f = sound.format;
  uint32_t dataBytes = uint32_t(sound.samples.size() * 2);
  tag("RIFF");
  // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the format chunk and 8 for
  // the data header make 36.
  put(36 + dataBytes, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);  // PCM
  put(f.channels, 2);
  put(f.sampleRate, 4);
  put(f.sampleRate * f.channels * 2, 4);
  put(f.channels * 2, 2);
  put(16, 2);
  tag("data");
  put(dataBytes, 4);
  // Scales by the same 32768 that decoding divides by, so 16-bit samples survive a round trip. 1.0
  // gives 32768, which has no 16-bit value and is clamped to 32767.
  for (float s : sound.samples) put(uint16_t(int16_t(std::clamp(std::lround(s * 32768.0f), -32768L, 32767L))), 2);
  return out;
}
