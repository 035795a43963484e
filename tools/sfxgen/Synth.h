#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

// A small synthesiser for the game's sound effects: mono float buffers at 44.1 kHz,
// oscillators with pitch slides and partials, filtered noise, reverb and echo.
namespace synth {

constexpr int kRate = 44100;
using Buffer = std::vector<float>;

// Frequency of a note name such as "C5", "F#6" or "Bb4" (A4 = 440 Hz).
double Hz(std::string_view note);
// The note a number of semitones above another.
double Transpose(double hz, double semitones);

enum class Wave { Sine, Triangle, Square, Saw };

// One partial of a tone: frequency ratio, level, and how much faster it dies than the fundamental.
struct Partial {
  double ratio = 1, level = 1, decayScale = 1;
};

struct Tone {
  Wave wave = Wave::Sine;
  double hz = 440;
  double hzEnd = 0;        // slides exponentially to this over the tone when set
  double slideSeconds = 0; // the slide takes this long (0: the whole tone)
  double seconds = 0.3;
  double attack = 0.003;
  double decay = 0.3;      // time to fall by 60 dB after the attack (0: no decay)
  double vibratoHz = 0, vibratoDepth = 0;  // depth as a fraction of the frequency
  double duty = 0.5;       // square waves
  std::vector<Partial> partials = {};  // empty: the fundamental alone
  double level = 1;
};
Buffer Render(const Tone& tone);

enum class Pass { Low, Band, High };

// White noise through a resonant filter whose cutoff glides from hz to hzEnd.
struct Hiss {
  double seconds = 0.3;
  double attack = 0.005;
  double decay = 0.3;
  Pass pass = Pass::Band;
  double hz = 1000, hzEnd = 0;
  double q = 1;
  double level = 1;
  uint32_t seed = 1;
};
Buffer Render(const Hiss& hiss);

// Filters a buffer in place; the cutoff glides from hz to hzEnd over its length.
void Filter(Buffer& b, Pass pass, double hz, double hzEnd = 0, double q = 0.707);

// Adds src into dst starting at a time in seconds, growing dst as needed.
void Mix(Buffer& dst, const Buffer& src, double atSeconds = 0, double level = 1);
// A short tone per note, one after another.
Buffer Arpeggio(const std::vector<double>& hz, double step, const Tone& voice);
// Tiny random bell pings between two frequencies, thinning out over the span.
Buffer Sparkle(double seconds, int count, double lowHz, double highHz, uint32_t seed, double level = 1);

// A room: the dry sound plus a reverberant tail (wet 0..1).
Buffer Reverb(const Buffer& dry, double room, double wet, double tailSeconds);
// Repeats of the sound, each delay seconds later and feedback quieter.
Buffer Echo(const Buffer& dry, double delay, double feedback, int repeats);
// Soft clipping for punch without hard edges.
void Saturate(Buffer& b, double drive);

// Ready to ship: no DC offset, peak at the level, a short fade at the end, silence trimmed.
void Finish(Buffer& b, double peak);

}  // namespace synth
