/*
 * Keeps a tune as a table of bars in short text and expands it into MIDI events. Compose creates a
 * tempo track and one track per instrument, then walks the bars of each pass and gives every part
 * the bar's start tick. The melody and accompaniment read their notes from the table, while the
 * drums follow the bar number alone. The parts may add events in any order, because MidiFile sorts
 * them by tick when it writes the bytes.
 */
#include "tools/songgen/MenuSong.h"

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace MenuSong {
namespace {

constexpr int kEighth = MidiFile::kTicksPerQuarter / 2;
constexpr int kBar = 8 * kEighth;

// MIDI key of a note name such as "C5", "F#4" or "Bb3" (C4 = 60).
int Key(std::string_view note) {
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  int key = kSemitone[note[0] - 'A'];
  size_t i = 1;
  if (note[i] == '#') key++, i++;
  else if (note[i] == 'b') key--, i++;
  // "Bb3" gives 11 - 1 = 10, plus 12 * (3 + 1), so 58.
  return key + 12 * (note[i] - '0' + 1);
}

struct Bar {
  const char* chord;   // the voicing of the off-beat chords
  const char* bass;    // the bass root
  // The lengths of a bar must add up to 8, as in 2+1+1+2+2. Each bar starts at a tick computed
  // from its number, so a longer one would run into the next and a shorter one leave a gap.
  const char* melody;  // notes with lengths in eighths, "R" for a rest
};

// Four phrases and a turnaround that leads back to the top.
const Bar kTune[kBars] = {
    {"E4 G4 C5", "C2", "E5:2 G5:1 C6:1 B5:2 G5:2"},
    {"E4 A4 C5", "A1", "A5:2 E5:1 A5:1 C6:2 A5:2"},
    {"F4 A4 C5", "F2", "F5:1 A5:1 C6:2 D6:1 C6:1 A5:2"},
    {"D4 G4 B4", "G2", "G5:3 D5:1 G5:1 A5:1 B5:2"},
    {"E4 G4 C5", "C2", "C6:2 G5:1 E5:1 G5:2 C6:2"},
    {"E4 A4 C5", "A1", "E6:2 D6:1 C6:1 A5:2 E5:2"},
    {"D4 F4 A4", "D2", "F5:1 A5:1 D6:2 C6:1 A5:1 F5:2"},
    {"D4 G4 B4", "G2", "G5:4 R:2 D5:1 F5:1"},
    {"F4 A4 C5", "F2", "A5:2 C6:1 A5:1 F5:2 A5:2"},
    {"D4 G4 B4", "G2", "B5:2 D6:1 B5:1 G5:2 B5:2"},
    {"E4 G4 B4", "E2", "G5:1 B5:1 E6:2 D6:1 B5:1 G5:2"},
    {"E4 A4 C5", "A1", "A5:4 C6:2 E6:2"},
    {"F4 A4 C5", "F2", "F6:2 E6:1 D6:1 C6:2 A5:2"},
    {"D4 G4 B4", "G2", "D6:2 C6:1 B5:1 G5:2 B5:2"},
    {"E4 G4 C5", "C2", "C6:1 E6:1 G6:2 E6:1 C6:1 G5:2"},
    {"E4 A4 C5", "A1", "A5:3 G5:1 E5:2 G5:2"},
    {"F4 A4 C5", "F2", "A5:2 F5:1 A5:1 C6:2 A5:2"},
    {"D4 G4 B4", "G2", "B5:2 G5:1 B5:1 D6:2 B5:2"},
    {"E4 G4 C5", "C2", "C6:3 B5:1 C6:1 D6:1 E6:2"},
    {"D4 F4 G4 B4", "G2", "D6:2 B5:1 G5:1 F5:2 D5:2"},
};

std::vector<std::string> words(const char* text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Channels count from 0 here, so 9 is the tenth channel, which General MIDI reserves for
// percussion.
enum Channel { kMelody, kSparkle, kKeys, kStrings, kBass, kDrums = 9 };

struct Track {
  int index;
  Channel channel;
};

// A channel on its own track with its instrument and mix.
Track setUp(MidiFile& midi, const char* name, Channel channel, int program, int volume, int reverb, int chorus) {
  Track t{midi.AddTrack(name), channel};
  // On the percussion channel the key picks the instrument, so no program is sent.
  if (channel != kDrums) midi.Program(t.index, 0, channel, program);
  midi.Control(t.index, 0, channel, 7, volume);
  midi.Control(t.index, 0, channel, 91, reverb);
  midi.Control(t.index, 0, channel, 93, chorus);
  return t;
}

void melody(MidiFile& midi, Track marimba, Track glockenspiel, int64_t start, int bar) {
  int64_t at = start;
  // Bars count from 0, so this covers the ninth to the sixteenth, the same span in which the
  // strings and the tambourine play.
  bool sparkle = bar >= 8 && bar < 16;  // the glockenspiel lifts the middle phrases
  for (const std::string& w : words(kTune[bar].melody)) {
    size_t colon = w.find(':');
    int64_t length = std::stoi(w.substr(colon + 1)) * kEighth;
    std::string note = w.substr(0, colon);
    if (note != "R") {
      // On the beat means a whole number of quarters from the start of the bar; those notes are
      // struck harder.
      bool onBeat = (at - start) % (2 * kEighth) == 0;
      // Ending 10 ticks early releases a key before the next note, so a repeated pitch sounds
      // again as a new note.
      midi.Note(marimba.index, at, marimba.channel, Key(note), onBeat ? 100 : 88, length - 10);
      if (sparkle) midi.Note(glockenspiel.index, at, glockenspiel.channel, Key(note) + 12, 50, length / 2);
    }
    // Rests advance the time too; that is all they do.
    at += length;
  }
}

void accompaniment(MidiFile& midi, Track keys, Track strings, Track bass, int64_t start, int bar) {
  auto chord = words(kTune[bar].chord);
  // Plays on eighths 1, 3, 5 and 7, between the beats, the first one a little louder.
  for (int eighth = 1; eighth < 8; eighth += 2)  // off-beat stabs
    for (const std::string& n : chord) midi.Note(keys.index, start + eighth * kEighth, keys.channel, Key(n), eighth == 1 ? 64 : 56, kEighth - 40);
  if (bar >= 8 && bar < 16)
    for (const std::string& n : chord) midi.Note(strings.index, start, strings.channel, Key(n) - 12, 46, kBar - 20);

  int root = Key(kTune[bar].bass);
  struct Step { int eighth, offset, length, velocity; };
  // Offsets are semitones above the root: 7 is the fifth, 12 the octave. With no third, the
  // pattern fits major and minor chords alike. For C2 (36) it plays 36, 36, 43, 48, 43.
  static constexpr Step kBassLine[] = {{0, 0, 2, 100}, {3, 0, 1, 80}, {4, 7, 2, 92}, {6, 12, 1, 78}, {7, 7, 1, 74}};
  for (const Step& s : kBassLine)
    midi.Note(bass.index, start + s.eighth * kEighth, bass.channel, root + s.offset, s.velocity, s.length * kEighth - 30);
}

void drums(MidiFile& midi, Track kit, int64_t start, int bar) {
  enum { kKick = 36, kSnare = 38, kClap = 39, kClosedHat = 42, kOpenHat = 46, kTambourine = 54 };
  auto hit = [&](int key, int64_t at, int velocity) { midi.Note(kit.index, at, kit.channel, key, velocity, kEighth / 2); };
  hit(kKick, start, 96);
  hit(kKick, start + 4 * kEighth, 84);
  hit(kClap, start + 2 * kEighth, 58);
  hit(kClap, start + 6 * kEighth, 62);
  // In every second bar the last closed hat is left out, and the open hat below takes its place.
  for (int e = 0; e < 8; ++e)
    if (!(e == 7 && bar % 2 == 1)) hit(kClosedHat, start + e * kEighth, e % 2 ? 30 : 44);
  if (bar % 2 == 1) hit(kOpenHat, start + 7 * kEighth, 36);
  if (bar >= 8 && bar < 16) {
    hit(kTambourine, start + 2 * kEighth, 40);
    hit(kTambourine, start + 6 * kEighth, 40);
  }
  // Four sixteenths fill the last quarter, with velocities 40, 50, 60 and 70.
  if (bar == kBars - 1)  // a little snare run back to the top
    for (int s = 0; s < 4; ++s) hit(kSnare, start + 6 * kEighth + s * kEighth / 2, 40 + 10 * s);
}

}  // namespace

MidiFile Compose(int times) {
  MidiFile midi;
  int conductor = midi.AddTrack("Menu");
  midi.Tempo(conductor, 0, kBpm);
  Track marimba = setUp(midi, "Marimba", kMelody, 12, 104, 40, 0);
  Track glockenspiel = setUp(midi, "Glockenspiel", kSparkle, 9, 70, 60, 0);
  Track keys = setUp(midi, "Electric piano", kKeys, 4, 78, 35, 30);
  Track strings = setUp(midi, "Strings", kStrings, 48, 62, 60, 10);
  Track bass = setUp(midi, "Bass", kBass, 33, 100, 10, 0);
  Track kit = setUp(midi, "Drums", kDrums, 0, 84, 25, 0);
  for (int pass = 0; pass < times; ++pass)
    for (int bar = 0; bar < kBars; ++bar) {
      int64_t start = int64_t(pass * kBars + bar) * kBar;
      melody(midi, marimba, glockenspiel, start, bar);
      accompaniment(midi, keys, strings, bass, start, bar);
      drums(midi, kit, start, bar);
    }
  // Has to follow the notes, since End replaces whatever end they had set. One pass of 20 bars
  // ends after bar 21.
  midi.End(int64_t(times * kBars + 1) * kBar);
  return midi;
}

}  // namespace MenuSong
