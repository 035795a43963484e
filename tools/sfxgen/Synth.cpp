/*
 * Turns tone and noise descriptions into sample buffers, then layers, colours and levels them.
 * Both Render functions multiply a source, an oscillator or filtered random numbers, by the same
 * envelope. Arpeggio and Sparkle render tones and place them through Mix, as Echo does with copies
 * of its input. Filter, Saturate and Finish change the buffer they are given, while Reverb and
 * Echo return a new one. Phases, filter memories, delay lines and random states are locals, so
 * equal arguments give equal samples.
 */
#include "tools/sfxgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

constexpr double kTau = 2 * std::numbers::pi;
constexpr double kMinus60dB = 6.907755;  // ln(1000)

// Negative times count as zero and a part of a sample is dropped: 0.004 s is 176.4 samples and
// gives 176.
size_t frames(double seconds) { return size_t(std::max(0.0, seconds) * kRate); }

// Attack, exponential decay, and a few milliseconds of release so that nothing ends in a click.
double envelope(double t, double attack, double decay, double seconds) {
  constexpr double kRelease = 0.004;
  // The release lies inside the tone's length instead of extending it: 1 ms before the end the
  // factor is 0.25, at the end 0.
  double release = std::clamp((seconds - t) / kRelease, 0.0, 1.0);
  // With an attack of 0 this test fails for t = 0, so the division by attack is not reached.
  if (t < attack) return release * t / attack;
  return release * (decay > 0 ? std::exp(-kMinus60dB * (t - attack) / decay) : 1);
}

// Band-limited step correction for square and saw waves.
double polyBlep(double phase, double increment) {
  // Just after the wrap the result climbs from -1 to 0, just before it from 0 to 1. Subtracted
  // from the saw, this brings both sides of the jump to 0 at the wrap, which softens the aliasing
  // of a hard step.
  if (phase < increment) {
    double x = phase / increment;
    return x + x - x * x - 1;
  }
  if (phase > 1 - increment) {
    double x = (phase - 1) / increment;
    return x * x + x + x + 1;
  }
  return 0;
}

double oscillator(Wave wave, double phase, double increment, double duty) {
  switch (wave) {
    case Wave::Sine: return std::sin(kTau * phase);
    case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5);
    case Wave::Saw: return 2 * phase - 1 - polyBlep(phase, increment);
    case Wave::Square: {
      double v = phase < duty ? 1 : -1;
      v += polyBlep(phase, increment);
      // Shifting the phase by 1 - duty puts the falling edge at zero, so the same correction
      // serves it with the opposite sign.
      v -= polyBlep(std::fmod(phase + 1 - duty, 1.0), increment);
      return v;
    }
  }
  return 0;
}

struct Random {
  // Must not be zero: shifts and xors of zero give zero for ever. The constants added where it is
  // seeded keep seed 0 away from that.
  uint32_t state;
  double next() {  // uniform in [-1, 1]
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state / 2147483648.0 - 1;
  }
};

// Zavalishin's state-variable filter: stable at any cutoff.
struct Svf {
  // The filter's memory from one sample to the next. Each signal needs its own Svf, fed in order;
  // the coefficients are worked out anew per step, so the cutoff may move freely.
  double ic1 = 0, ic2 = 0;
  double step(double x, Pass pass, double hz, double q) {
    // The tangent grows without limit towards half the sample rate, so the cutoff is held at 0.49
    // of the rate, 21609 Hz.
    double g = std::tan(std::numbers::pi * std::min(hz, kRate * 0.49) / kRate);
    double k = 1 / q;
    double a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
    double v3 = x - ic2;
    double v1 = a1 * ic1 + a2 * v3;
    double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    switch (pass) {
      case Pass::Low: return v2;
      case Pass::Band: return v1;
      case Pass::High: return x - k * v1 - v2;
    }
    return v2;
  }
};

// Equal times give equal ratios: from 400 to 100, t = 0.5 gives 200. A target of 0 means no glide,
// and past t = 1 the end value holds.
double glide(double from, double to, double t) { return to > 0 ? from * std::pow(to / from, std::clamp(t, 0.0, 1.0)) : from; }

}  // namespace

// Expects a capital A to G, an optional # or b, and a one-digit octave. "Bb4" gives 11 - 1 = 10,
// then 5 * 12 + 10 = 70, one semitone above A4, about 466.2 Hz.
double Hz(std::string_view note) {
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  int semitone = kSemitone[note[0] - 'A'];
  size_t i = 1;
  if (note[i] == '#') semitone++, i++;
  else if (note[i] == 'b') semitone--, i++;
  int octave = note[i] - '0';
  int midi = (octave + 1) * 12 + semitone;
  return 440 * std::pow(2.0, (midi - 69) / 12.0);
}

double Transpose(double hz, double semitones) { return hz * std::pow(2.0, semitones / 12); }

Buffer Render(const Tone& tone) {
  Buffer out(frames(tone.seconds));
  static const std::vector<Partial> kAlone = {{}};
  const auto& partials = tone.partials.empty() ? kAlone : tone.partials;
  double slide = tone.slideSeconds > 0 ? tone.slideSeconds : tone.seconds;
  for (const Partial& p : partials) {
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
      double t = double(i) / kRate;
      double hz = glide(tone.hz, tone.hzEnd, t / slide) * p.ratio;
      if (tone.vibratoDepth > 0) hz *= 1 + tone.vibratoDepth * std::sin(kTau * tone.vibratoHz * t);
      double increment = hz / kRate;
      // A partial at or above half the sample rate would fold back as a false lower pitch, so it
      // stays silent, but its phase runs on in case a slide brings it down again.
      if (hz < kRate / 2)
        out[i] += float(p.level * tone.level * oscillator(tone.wave, phase, increment, tone.duty) *
                        envelope(t, tone.attack, tone.decay / p.decayScale, tone.seconds));
      // Summing increments keeps the wave continuous while the pitch moves; computing the phase
      // from t * hz would make it jump.
      phase = std::fmod(phase + increment, 1.0);
    }
  }
  return out;
}

Buffer Render(const Hiss& hiss) {
  Buffer out(frames(hiss.seconds));
  Random random{hiss.seed * 2654435761u + 1};
  Svf filter;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    double hz = glide(hiss.hz, hiss.hzEnd, t / hiss.seconds);
    out[i] = float(filter.step(random.next(), hiss.pass, hz, hiss.q) * hiss.level * envelope(t, hiss.attack, hiss.decay, hiss.seconds));
  }
  return out;
}

void Filter(Buffer& b, Pass pass, double hz, double hzEnd, double q) {
  Svf filter;
  for (size_t i = 0; i < b.size(); ++i) b[i] = float(filter.step(b[i], pass, glide(hz, hzEnd, double(i) / b.size()), q));
}

void Mix(Buffer& dst, const Buffer& src, double atSeconds, double level) {
  size_t at = frames(atSeconds);
  if (dst.size() < at + src.size()) dst.resize(at + src.size());
  for (size_t i = 0; i < src.size(); ++i) dst[at + i] += float(src[i] * level);
}

Buffer Arpeggio(const std::vector<double>& hz, double step, const Tone& voice) {
  Buffer out;
  for (size_t i = 0; i < hz.size(); ++i) {
    Tone t = voice;
    // Only the pitch changes per note: an hzEnd in the voice is a common target, and a voice
    // longer than step overlaps the next note.
    t.hz = hz[i];
    Mix(out, Render(t), step * i);
  }
  return out;
}

Buffer Sparkle(double seconds, int count, double lowHz, double highHz, uint32_t seed, double level) {
  Buffer out(frames(seconds));
  Random random{seed * 747796405u + 7};
  for (int i = 0; i < count; ++i) {
    // Each ping draws time, pitch and level in this order, so reordering the draws changes the
    // sound for a given seed. Squaring u crowds the start: u = 0.5 lands at a quarter of the span.
    double u = (random.next() + 1) / 2;
    double at = seconds * u * u;  // dense at the start, thinning out
    double hz = lowHz + (highHz - lowHz) * (random.next() + 1) / 2;
    double fade = 1 - 0.7 * at / seconds;
    Tone ping{.hz = hz, .seconds = 0.12, .attack = 0.001, .decay = 0.1,
              .partials = {{1, 1, 1}, {2.76, 0.3, 2}}, .level = level * fade * (0.5 + 0.25 * (random.next() + 1))};
    Mix(out, Render(ping), at);
  }
  return out;
}

Buffer Reverb(const Buffer& dry, double room, double wet, double tailSeconds) {
  // Freeverb's comb and all-pass lengths, mono.
  static constexpr int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static constexpr int kAllPasses[] = {556, 441, 341, 225};
  Buffer in = dry;
  // The added silence gives the tail room to ring out.
  in.resize(dry.size() + frames(tailSeconds));
  Buffer out(in.size(), 0);
  // Room 0 to 1 maps to 0.7 to 0.98. Feedback has to stay below 1 or the combs would not die away.
  double feedback = 0.7 + 0.28 * room, damp = 0.3;
  for (int length : kCombs) {
    std::vector<double> line(length, 0);
    double low = 0;
    for (size_t i = 0, at = 0; i < in.size(); ++i, at = (at + 1) % length) {
      double y = line[at];
      // The low-pass inside the loop takes more treble from each round, so the tail darkens as it
      // fades.
      low = y * (1 - damp) + low * damp;
      line[at] = in[i] * 0.015 + low * feedback;
      out[i] += float(y);
    }
  }
  for (int length : kAllPasses) {
    std::vector<double> line(length, 0);
    for (size_t i = 0, at = 0; i < out.size(); ++i, at = (at + 1) % length) {
      double delayed = line[at];
      line[at] = out[i] + delayed * 0.5;
      out[i] = float(delayed - out[i]);
    }
  }
  for (size_t i = 0; i < out.size(); ++i) out[i] = float(in[i] * (1 - wet * 0.5) + out[i] * wet);
  return out;
}

Buffer Echo(const Buffer& dry, double delay, double feedback, int repeats) {
  Buffer out = dry;
  double level = 1;
  // The level drops before each repeat is mixed: feedback 0.5 gives 0.5, then 0.25.
  for (int r = 1; r <= repeats; ++r) Mix(out, dry, delay * r, level *= feedback);
  return out;
}

void Saturate(Buffer& b, double drive) {
  // Dividing by this keeps a sample of 1 at 1 whatever the drive, which must not be 0.
  double norm = std::tanh(drive);
  for (float& s : b) s = float(std::tanh(s * drive) / norm);
}

void Finish(Buffer& b, double peak) {
  Filter(b, Pass::High, 30);  // no DC, no rumble below hearing
  Filter(b, Pass::Low, 14000);  // no fizz a phone speaker would only rasp on
  size_t end = b.size();
  float loudest = 0;
  for (float s : b) loudest = std::max(loudest, std::abs(s));
  // A silent buffer keeps its length, and the division by loudest below is avoided.
  if (loudest <= 0) return;
  while (end > 0 && std::abs(b[end - 1]) < loudest * 0.001f) --end;  // below -60 dB
  b.resize(end);
  // Fading follows the trim, because the cut can leave a last sample that is not zero; the loop
  // multiplies that one by 0.
  size_t fade = std::min(b.size(), frames(0.01));
  for (size_t i = 0; i < fade; ++i) b[b.size() - 1 - i] *= float(i) / fade;
  for (float& s : b) s = float(s / loudest * peak);
}

}  // namespace synth
