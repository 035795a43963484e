/*
 * Collects events per track and writes them out as a Standard MIDI File. AddTrack returns the
 * index that the other calls need; they only append, in any order of time. Bytes sorts each track,
 * turns absolute ticks into differences and closes all tracks at the same end tick.
 */
#include "tools/songgen/MidiFile.h"

#include <algorithm>
#include <cmath>

namespace {

void put32(std::vector<unsigned char>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

void putVarLen(std::vector<unsigned char>& out, uint32_t v) {
  unsigned char bytes[5];
  int n = 0;
  // Splits the value into groups of 7 bits, lowest first, then writes them in reverse with the
  // high bit set on all but the last. 200 becomes 0x81 0x48.
  do bytes[n++] = v & 0x7F, v >>= 7;
  while (v);
  while (n--) out.push_back(uint8_t(bytes[n] | (n ? 0x80 : 0)));
}

uint8_t clamp7(int v) { return uint8_t(std::clamp(v, 0, 127)); }

}  // namespace

int MidiFile::AddTrack(const std::string& name) {
  tracks_.emplace_back();
  std::vector<unsigned char> meta = {0xFF, 0x03, uint8_t(name.size())};
  meta.insert(meta.end(), name.begin(), name.end());
  add(int(tracks_.size()) - 1, 0, 1, meta);
  return int(tracks_.size()) - 1;
}

void MidiFile::Tempo(int track, int64_t tick, double bpm) {
  // MIDI stores microseconds per quarter: 120 beats a minute gives 500000, written as three bytes,
  // highest first.
  uint32_t micros = uint32_t(std::lround(60'000'000.0 / bpm));
  add(track, tick, 1, {0xFF, 0x51, 0x03, uint8_t(micros >> 16), uint8_t(micros >> 8), uint8_t(micros)});
}

void MidiFile::Program(int track, int64_t tick, int channel, int program) {
  add(track, tick, 1, {uint8_t(0xC0 | channel), clamp7(program)});
}

void MidiFile::Control(int track, int64_t tick, int channel, int controller, int value) {
  add(track, tick, 1, {uint8_t(0xB0 | channel), clamp7(controller), clamp7(value)});
}

void MidiFile::Note(int track, int64_t tick, int channel, int key, int velocity, int64_t length) {
  // A note-on with velocity 0 means note-off, hence the minimum of 1.
  add(track, tick, 1, {uint8_t(0x90 | channel), clamp7(key), clamp7(std::max(velocity, 1))});
  // Order 0 sorts before 1, so at a shared tick the old note ends before the same key is struck
  // again.
  add(track, tick + length, 0, {uint8_t(0x80 | channel), clamp7(key), 0});
}

void MidiFile::End(int64_t tick) { end_ = tick; }

void MidiFile::add(int track, int64_t tick, int order, std::vector<unsigned char> data) {
  tracks_[track].push_back({tick, order, std::move(data)});
  end_ = std::max(end_, tick);
}

std::vector<unsigned char> MidiFile::Bytes() const {
  std::vector<unsigned char> out = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
  out.push_back(uint8_t(tracks_.size() >> 8));
  out.push_back(uint8_t(tracks_.size()));
  out.push_back(uint8_t(kTicksPerQuarter >> 8));
  out.push_back(uint8_t(kTicksPerQuarter));
  // The copy leaves the stored events unsorted, so more can be added after a call.
  for (auto events : tracks_) {
    // Being stable, the sort keeps ties in the order added, so a program set first still precedes
    // the notes at tick 0.
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.tick != b.tick ? a.tick < b.tick : a.order < b.order; });
    std::vector<unsigned char> body;
    int64_t last = 0;
    for (const Event& e : events) {
      putVarLen(body, uint32_t(e.tick - last));
      body.insert(body.end(), e.data.begin(), e.data.end());
      last = e.tick;
    }
    putVarLen(body, uint32_t(end_ - last));
    body.insert(body.end(), {0xFF, 0x2F, 0x00});
    out.insert(out.end(), {'M', 'T', 'r', 'k'});
    put32(out, uint32_t(body.size()));
    out.insert(out.end(), body.begin(), body.end());
  }
  return out;
}
