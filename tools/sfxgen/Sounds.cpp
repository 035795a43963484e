/*
 * Builds the game's sound effects from synthesized tones and filtered noise. Small instrument
 * functions describe notes; each effect renders them into a buffer, mixes further layers in at
 * offsets given in seconds, and adds reverb near or at the end. SoundRecipes pairs effect names
 * with these functions for the caller to run. Noise layers take fixed seed numbers, different from
 * one effect to the next.
 */
#include "tools/sfxgen/Sounds.h"

using namespace synth;

namespace {

// Instruments.

// A glockenspiel-like bell: bright, inharmonic upper partials that die quickly.
Tone Bell(double hz, double decay, double level = 1) {
  // Each partial starts with its pitch ratio and strength: a 440 Hz bell also sounds at 880 and
  // about 1214 Hz. The note lasts 1.2 times its decay, leaving room for the tail.
  return {.hz = hz, .seconds = decay * 1.2, .attack = 0.002, .decay = decay,
          .partials = {{1, 1, 1}, {2.0, 0.3, 1.5}, {2.76, 0.25, 2}, {5.4, 0.1, 3}, {8.9, 0.04, 4}}, .level = level};
}

// A marimba-like pluck: warm, with a short woody top.
Tone Pluck(double hz, double decay, double level = 1) {
  return {.hz = hz, .seconds = decay * 1.2, .attack = 0.001, .decay = decay,
          .partials = {{1, 1, 1}, {3.9, 0.35, 3}, {9.2, 0.08, 6}}, .level = level};
}

// A soft round pad note for chords under the jingles.
Tone Pad(double hz, double seconds, double level) {
  return {.wave = Wave::Triangle, .hz = hz, .seconds = seconds, .attack = 0.04, .decay = seconds,
          .vibratoHz = 5, .vibratoDepth = 0.003, .level = level};
}

// A bubble: a sine whose pitch jumps up as it pops.
Tone Bubble(double from, double to, double seconds, double level = 1) {
  return {.hz = from, .hzEnd = to, .seconds = seconds, .attack = 0.002, .decay = seconds * 0.9,
          .partials = {{1, 1, 1}, {2, 0.15, 2}}, .level = level};
}

// Band-passed noise glides from one pitch to the other, swelling for 45 percent of its length so
// it has no hard start. A starting pitch above the final one makes it fall, as BallOpen does.
Buffer Whoosh(double seconds, double fromHz, double toHz, double level, uint32_t seed) {
  Buffer b = Render(Hiss{.seconds = seconds, .attack = seconds * 0.45, .decay = seconds * 0.9, .pass = Pass::Band,
                         .hz = fromHz, .hzEnd = toHz, .q = 2.5, .level = level, .seed = seed});
  Filter(b, Pass::Low, 7000);
  return b;
}

// The effects.

Buffer PopOut() {
  Buffer b = Render(Bubble(260, 820, 0.09));
  // A quieter, higher bubble follows 12 ms later, so the pop has two parts.
  Mix(b, Render(Bubble(520, 1400, 0.05, 0.25)), 0.012);
  Mix(b, Render(Hiss{.seconds = 0.015, .attack = 0.001, .decay = 0.01, .hz = 3500, .q = 2, .level = 0.3, .seed = 3}));
  return Reverb(b, 0.3, 0.15, 0.15);
}

Buffer Button() {
  Buffer b = Render(Tone{.wave = Wave::Sine, .hz = 940, .hzEnd = 640, .seconds = 0.07, .attack = 0.001, .decay = 0.06});
  // The bell sits at 1880 Hz, an octave above the tone's starting pitch.
  Mix(b, Render(Bell(1880, 0.07, 0.18)));
  Mix(b, Render(Hiss{.seconds = 0.012, .attack = 0.0005, .decay = 0.01, .hz = 2800, .q = 1.5, .level = 0.4, .seed = 5}));
  return Reverb(b, 0.2, 0.1, 0.06);
}

Buffer Tool() {
  // The bell is passed with pitch 0 because it supplies just the timbre and decay; the notes come
  // from the list.
  Buffer b = Arpeggio({Hz("G5"), Hz("C6"), Hz("E6"), Hz("G6")}, 0.045, Bell(0, 0.35));
  Mix(b, Whoosh(0.32, 900, 5000, 0.3, 11));
  Mix(b, Sparkle(0.35, 8, 3000, 6000, 12, 0.25), 0.12);
  return Reverb(b, 0.5, 0.3, 0.3);
}

Buffer Match() {
  Buffer b = Render(Bubble(380, 1100, 0.06, 0.6));
  // The two bells enter 30 ms apart, the second a fifth higher, so they are heard as a quick rise.
  Mix(b, Render(Bell(Hz("E6"), 0.6)), 0.02);
  Mix(b, Render(Bell(Hz("B6"), 0.5, 0.7)), 0.05);
  Mix(b, Sparkle(0.4, 10, 3500, 7500, 21, 0.2), 0.06);
  return Reverb(b, 0.55, 0.3, 0.4);
}

// One rising note per combo level, on a major pentatonic scale; later levels ring fuller.
Buffer Combo(int level) {
  static const char* kNotes[] = {"C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6"};
  double hz = Hz(kNotes[level - 1]);
  Buffer b;
  // From level 5 the main note waits 50 ms to let the grace note speak first. At level 5 that is
  // E5 leading into A5.
  double at = level >= 5 ? 0.05 : 0;
  if (level >= 5) Mix(b, Render(Pluck(Transpose(hz, -5), 0.12, 0.4)));  // a grace note from below
  Mix(b, Render(Pluck(hz, 0.5)), at);
  Mix(b, Render(Bell(hz * 2, 0.45, 0.45)), at);
  // Nineteen semitones are an octave and a fifth, close to three times the base pitch.
  if (level >= 3) Mix(b, Render(Bell(Transpose(hz, 19), 0.35, 0.2)), at + 0.03);
  if (level >= 7) Mix(b, Sparkle(0.45, 6 + level, 4000, 8000, 40 + level, 0.2), at + 0.04);
  b = Reverb(b, 0.5, 0.25 + 0.02 * level, 0.35);
  return level >= 6 ? Echo(b, 0.11, 0.25, 2) : b;
}
Buffer Good() { return Combo(1); }
Buffer Great() { return Combo(2); }
Buffer Excellent() { return Combo(3); }
Buffer Awesome() { return Combo(4); }
Buffer Amazing() { return Combo(5); }
Buffer Spectacular() { return Combo(6); }
Buffer Extraordinary() { return Combo(7); }
Buffer Unbelievable() { return Combo(8); }

Buffer Coin() {
  Tone ding{.wave = Wave::Square, .hz = Hz("B5"), .seconds = 0.07, .attack = 0.001, .decay = 0, .duty = 0.35, .level = 0.35};
  Buffer b = Render(ding);
  Filter(b, Pass::Low, 5000);
  // The second note copies the first and changes pitch, length and decay, so both keep the same
  // pulse shape. It enters at 0.07 s, just as the first ends.
  Tone ring = ding;
  ring.hz = Hz("E6");
  ring.seconds = 0.4;
  ring.decay = 0.35;
  Buffer high = Render(ring);
  // Both square waves are filtered before mixing, which leaves the bell and sparkle added later at
  // full brightness.
  Filter(high, Pass::Low, 6000);
  Mix(b, high, 0.07);
  Mix(b, Render(Bell(Hz("E7"), 0.3, 0.35)), 0.07);
  Mix(b, Sparkle(0.35, 7, 5000, 9000, 31, 0.2), 0.08);
  return Reverb(b, 0.4, 0.2, 0.25);
}

Buffer Star() {
  Buffer b;
  // C7 and G7 alternate every 40 ms while the level falls from 1 to 0.4.
  for (int i = 0; i < 5; ++i) Mix(b, Render(Bell(i % 2 ? Hz("G7") : Hz("C7"), 0.25, 1 - 0.15 * i)), 0.04 * i);
  Mix(b, Sparkle(0.3, 8, 5000, 10000, 51, 0.3));
  return Reverb(b, 0.6, 0.35, 0.35);
}

Buffer ClearLevel() {
  Buffer b = Whoosh(0.5, 400, 4000, 0.45, 61);
  Buffer tune = Arpeggio({Hz("C5"), Hz("E5"), Hz("G5")}, 0.11, Pluck(0, 0.4));
  Mix(tune, Arpeggio({Hz("C6"), Hz("E6"), Hz("G6")}, 0.11, Bell(0, 0.3, 0.3)));
  // The three rising notes start at 0, 0.11 and 0.22 s, so the chord lands just after them. These
  // times count from the start of the tune, which is mixed in at 0.3 s; the chord is therefore
  // heard at 0.66 s.
  double chordAt = 0.36;
  for (const char* n : {"C6", "E6", "G6"}) Mix(tune, Render(Bell(Hz(n), 1.2, 0.45)), chordAt);
  Mix(tune, Render(Pluck(Hz("C5"), 1.0, 0.8)), chordAt);
  for (const char* n : {"C4", "G4", "E5"}) Mix(tune, Render(Pad(Hz(n), 1.3, 0.18)), chordAt);
  Mix(tune, Sparkle(1.0, 18, 4000, 9000, 62, 0.22), chordAt);
  Mix(b, tune, 0.3);
  return Reverb(b, 0.65, 0.35, 0.8);
}

Buffer BonusTime() {
  Buffer b = Render(Tone{.hz = 400, .hzEnd = 1600, .seconds = 0.35, .attack = 0.2, .decay = 0.3, .level = 0.3});
  // The five notes start between 0.15 and 0.43 s, and the pad chord follows at 0.5 s.
  Mix(b, Arpeggio({Hz("G5"), Hz("C6"), Hz("E6"), Hz("G6"), Hz("C7")}, 0.07, Bell(0, 0.45, 0.8)), 0.15);
  for (const char* n : {"C5", "E5", "G5", "C6"}) Mix(b, Render(Pad(Hz(n), 1.0, 0.15)), 0.5);
  Mix(b, Sparkle(0.9, 16, 4000, 9000, 71, 0.25), 0.45);
  return Reverb(b, 0.6, 0.3, 0.6);
}

Buffer Clock() {
  Buffer b;
  // High and low ticks alternate every 0.16 s. The last starts at 0.48 s, and the bell closes the
  // pattern at 0.66 s.
  for (int i = 0; i < 4; ++i) {
    Buffer tick = Render(Tone{.hz = i % 2 ? 1500.0 : 2100.0, .seconds = 0.05, .attack = 0.0005, .decay = 0.035,
                              .partials = {{1, 1, 1}, {2.3, 0.4, 2}}, .level = 0.8});
    Mix(tick, Render(Hiss{.seconds = 0.01, .attack = 0.0005, .decay = 0.008, .hz = 4500, .q = 2, .level = 0.5, .seed = uint32_t(80 + i)}));
    Mix(b, tick, 0.16 * i);
  }
  Mix(b, Render(Bell(Hz("A6"), 0.6, 0.7)), 0.66);
  return Reverb(b, 0.35, 0.2, 0.3);
}

Buffer Magnet() {
  Tone hum{.wave = Wave::Saw, .hz = 110, .seconds = 0.75, .attack = 0.08, .decay = 1.2, .vibratoHz = 7, .vibratoDepth = 0.02, .level = 0.5};
  Buffer b = Render(hum);
  // The second hum is a fifth above the first, 165 against 110 Hz.
  hum.hz = 165;
  hum.level = 0.3;
  Mix(b, Render(hum));
  // The rising low-pass acts on the hums alone; the zap is mixed in afterwards so that it keeps
  // its high end.
  Filter(b, Pass::Low, 500, 1400, 1.2);
  Buffer zap = Render(Tone{.hz = 300, .hzEnd = 2600, .seconds = 0.28, .attack = 0.01, .decay = 0.25, .partials = {{1, 1, 1}, {1.5, 0.3, 1}}, .level = 0.6});
  Mix(zap, Render(Hiss{.seconds = 0.25, .attack = 0.01, .decay = 0.2, .hz = 1500, .hzEnd = 7000, .q = 3, .level = 0.4, .seed = 91}));
  Mix(b, zap, 0.5);
  return Reverb(b, 0.4, 0.2, 0.3);
}

Buffer Boom() {
  Buffer b = Render(Tone{.hz = 120, .hzEnd = 38, .seconds = 0.8, .attack = 0.002, .decay = 0.6});
  Mix(b, Render(Hiss{.seconds = 0.9, .attack = 0.002, .decay = 0.7, .pass = Pass::Low, .hz = 2200, .hzEnd = 180, .q = 0.8, .level = 1.4, .seed = 101}));
  Mix(b, Render(Hiss{.seconds = 0.03, .attack = 0.0005, .decay = 0.02, .pass = Pass::High, .hz = 2000, .level = 0.25, .seed = 102}));
  // Saturation comes after the three layers are mixed, so they distort together, and before the
  // reverb, so the tail is not driven.
  Saturate(b, 1.8);
  return Reverb(b, 0.5, 0.18, 0.5);
}

Buffer Light() {
  Buffer b = Whoosh(0.55, 700, 5000, 0.6, 111);
  Mix(b, Render(Tone{.hz = 600, .hzEnd = 2400, .seconds = 0.45, .attack = 0.15, .decay = 0.4, .level = 0.15}));
  Mix(b, Sparkle(0.4, 10, 4000, 9000, 112, 0.25), 0.3);
  return Reverb(b, 0.55, 0.3, 0.4);
}

Buffer BallOpen() {
  Buffer b = Render(Bubble(200, 700, 0.1));
  // Here the whoosh falls from 5000 to 900 Hz, against the rising bubble and notes.
  Mix(b, Whoosh(0.35, 5000, 900, 0.45, 121), 0.02);
  Mix(b, Arpeggio({Hz("E5"), Hz("G5"), Hz("C6")}, 0.06, Pluck(0, 0.25, 0.5)), 0.09);
  return Reverb(b, 0.45, 0.25, 0.3);
}

Buffer BallShake() {
  Buffer b = Render(Tone{.hz = 300, .seconds = 0.06, .attack = 0.001, .decay = 0.04, .partials = {{1, 1, 1}, {2.7, 0.4, 2}}, .level = 0.5});
  // The uneven gaps make the grains rattle instead of ticking evenly. There must be one entry for
  // each pass of the loop below.
  static constexpr double kGrains[] = {0, 0.022, 0.05, 0.07, 0.095, 0.12};
  for (int i = 0; i < 6; ++i)
    Mix(b, Render(Hiss{.seconds = 0.03, .attack = 0.001, .decay = 0.02, .hz = 2500 + 300.0 * i, .q = 2.5,
                       .level = 0.9 - 0.1 * i, .seed = uint32_t(130 + i)}), kGrains[i]);
  return Reverb(b, 0.2, 0.1, 0.05);
}

// The star box filling up: quick soft notes climbing for a second.
Buffer Score() {
  static const char* kScale[] = {"C5", "D5", "E5", "G5", "A5"};
  Buffer b;
  for (int i = 0; i < 14; ++i) {
    // The integer division raises the scale an octave after five notes. For i = 7 it picks E5 and
    // adds 12 semitones, giving E6; the last note is G7.
    double hz = Transpose(Hz(kScale[i % 5]), 12.0 * (i / 5));
    Mix(b, Render(Pluck(hz, 0.09, 0.6)), i * 0.07);
    Mix(b, Render(Bell(hz * 2, 0.06, 0.15)), i * 0.07);
  }
  return Reverb(b, 0.3, 0.15, 0.1);
}

Buffer ExtraBox() {
  Buffer b = Render(Tone{.hz = 150, .hzEnd = 60, .seconds = 0.18, .attack = 0.002, .decay = 0.15, .level = 0.8});
  Mix(b, Whoosh(0.4, 600, 5000, 0.5, 141), 0.05);
  // The arpeggio waits until the low thud, 0.18 s long, is over; the chord and sparkle join 50 ms
  // after its first note.
  Mix(b, Arpeggio({Hz("C6"), Hz("E6"), Hz("G6"), Hz("C7")}, 0.05, Bell(0, 0.6, 0.6)), 0.25);
  for (const char* n : {"C5", "G5", "E6"}) Mix(b, Render(Pad(Hz(n), 1.0, 0.15)), 0.3);
  Mix(b, Sparkle(0.9, 16, 4000, 9000, 142, 0.25), 0.3);
  return Reverb(b, 0.6, 0.3, 0.6);
}

Buffer ProgressBox() {
  Buffer b = Render(Bubble(240, 760, 0.08));
  Mix(b, Arpeggio({Hz("C5"), Hz("E5"), Hz("G5"), Hz("C6"), Hz("E6")}, 0.06, Pluck(0, 0.35, 0.7)), 0.05);
  // The climbing notes start at 0.05 s and then every 0.06 s, the last at 0.29 s. The bell chord
  // and sparkle follow together at 0.36 s.
  for (const char* n : {"G6", "C7", "E7"}) Mix(b, Render(Bell(Hz(n), 0.9, 0.3)), 0.36);
  Mix(b, Sparkle(0.8, 14, 4500, 9500, 151, 0.22), 0.36);
  return Reverb(b, 0.6, 0.3, 0.5);
}

}  // namespace

const std::vector<SoundRecipe>& SoundRecipes() {
  // The table is built on the first call and lives until the program ends, so the returned
  // reference stays valid. It holds the functions themselves, and no sound is rendered here.
  static const std::vector<SoundRecipe> recipes = {
      {"PopOut", 0.6, PopOut},          {"Button", 0.5, Button},
      {"Tool", 0.6, Tool},              {"Match", 0.7, Match},
      {"Good", 0.6, Good},              {"Great", 0.6, Great},
      {"Excellent", 0.62, Excellent},   {"Awesome", 0.64, Awesome},
      {"Amazing", 0.66, Amazing},       {"Spectacular", 0.68, Spectacular},
      {"Extraordinary", 0.7, Extraordinary}, {"Unbelievable", 0.72, Unbelievable},
      {"Coin", 0.6, Coin},              {"Star", 0.5, Star},
      {"ClearLevel", 0.75, ClearLevel}, {"BonusTime", 0.7, BonusTime},
      {"Clock", 0.6, Clock},            {"Magnet", 0.65, Magnet},
      {"Boom", 0.85, Boom},             {"Light", 0.6, Light},
      {"BallOpen", 0.6, BallOpen},      {"BallShake", 0.5, BallShake},
      {"Score", 0.5, Score},            {"ExtraBox", 0.7, ExtraBox},
      {"ProgressBox", 0.7, ProgressBox},
  };
  return recipes;
}
