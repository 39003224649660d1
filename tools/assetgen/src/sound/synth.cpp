/*
 * Implements the voices declared in synth.h by handing a lambda of time-since-onset to render,
 * which adds its value sample by sample into the Track buffer. Osc and Decay swap per-sample sin
 * and exp for recurrences, so each lambda is mutable, holds its own copies and must call next()
 * exactly once per sample, in order. Noise voices draw from the caller's Rng by reference, so the
 * order of calls changes the sound. echo, normalise, fadeEnds and foldTail then work on the whole
 * buffer after the notes are placed.
 */
#include "sound/synth.h"

#include <algorithm>
#include <cmath>

namespace assetgen::synth {
namespace {

constexpr double kTau = 6.283185307179586;

// Renders f(time since note start) into the track over `seconds`.
template <typename F>
void render(Track& t, double start, double seconds, F f) {
  // A start at or past the buffer end gives no iterations, and any note running past the end is
  // clipped.
  const size_t s0 = t.at(start);
  const size_t n = static_cast<size_t>(seconds * kRate);
  for (size_t i = 0; i < n && s0 + i < t.samples.size(); ++i) {
    t.samples[s0 + i] += static_cast<float>(f(static_cast<double>(i) / kRate));
  }
}

// A linear ramp to 1 over attack, multiplied by an exponential decay that starts at onset.
double envelope(double x, double attack, double decayRate) {
  return (x < attack ? x / attack : 1.0) * std::exp(-decayRate * x);
}

// A sine oscillator advanced by rotation: one multiply-add per sample instead of a sin().
struct Osc {
  // c and s hold the cosine and sine of the current phase, starting at zero; next returns the
  // sine, then rotates by the step angle.
  double c = 1, s = 0, stepC, stepS;
  explicit Osc(double hz) : stepC(std::cos(kTau * hz / kRate)), stepS(std::sin(kTau * hz / kRate)) {}
  double next() {
    const double out = s;
    const double nc = c * stepC - s * stepS;
    s = s * stepC + c * stepS;
    c = nc;
    return out;
  }
};

// exp(-rate * t) advanced by one multiply per sample.
struct Decay {
  double value = 1, step;
  // After kRate samples value reaches exp(-rate); rate 2.5 gives about 0.082 after one second.
  explicit Decay(double rate) : step(std::exp(-rate / kRate)) {}
  double next() {
    const double out = value;
    value *= step;
    return out;
  }
};

}  // namespace

// MIDI 69 maps to 440 Hz, 81 to 880 Hz and 60 to about 261.6 Hz.
double noteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

void pluck(Track& t, double start, double hz, double seconds, double amp) {
  Osc osc(hz);
  Decay body(3.2), bright(6);
  render(t, start, seconds, [=](double x) mutable {
    // A 3 ms attack, and the last 1/30 s ramps linearly to zero at seconds.
    const double e = (x < 0.003 ? x / 0.003 : 1.0) * body.next() * std::min(1.0, (seconds - x) * 30);
    const double b = bright.next(), c1 = osc.c, s1 = osc.next();
    // c1 is read before next() advances the phase, so s2 and s3 come from the double- and
    // triple-angle identities; the bright decay at rate 6 fades these harmonics before the body.
    const double s2 = 2 * s1 * c1, s3 = s1 * (3 - 4 * s1 * s1);
    return amp * e * (s1 + 0.5 * b * s2 + 0.25 * b * s3);
  });
}

void bell(Track& t, double start, double hz, double seconds, double amp) {
  // Partials at 2.76 and 5.4 times the fundamental decay faster, leaving a purer tone.
  Osc o1(hz), o2(2.76 * hz), o3(5.4 * hz);
  Decay body(2.5), d2(4), d3(8);
  render(t, start, seconds, [=](double x) mutable {
    const double e = (x < 0.004 ? x / 0.004 : 1.0) * body.next() * std::min(1.0, (seconds - x) * 30);
    return amp * e * (o1.next() + 0.35 * o2.next() * d2.next() + 0.2 * o3.next() * d3.next());
  });
}

void pad(Track& t, double start, double hz, double seconds, double amp) {
  // The second oscillator at 1.003 times the pitch beats slowly against the first, about 1.3 Hz at
  // 440 Hz.
  Osc o1(hz), o2(hz * 1.003);
  render(t, start, seconds, [=](double x) mutable {
    const double attack = std::min(1.0, x / 0.6), release = std::min(1.0, (seconds - x) / 0.8);
    const double e = attack * std::max(0.0, release);
    const double c1 = o1.c, s1 = o1.next();
    return amp * e * (s1 + o2.next() * 0.7 + 0.25 * 2 * s1 * c1) * 0.5;
  });
}

void bass(Track& t, double start, double hz, double seconds, double amp) {
  double lp = 0;
  // lp is shared by reference so the filter state carries across samples; render runs to
  // completion before bass returns.
  render(t, start, seconds, [=, &lp](double x) mutable {
    const double phase = std::fmod(hz * x, 1.0);
    const double saw = 2 * phase - 1;
    // The one-pole low-pass coefficient falls from 0.33 toward 0.08, darkening the note after its
    // onset.
    const double cutoff = 0.08 + 0.25 * std::exp(-x * 12);
    lp += cutoff * (saw - lp);
    const double e = envelope(x, 0.004, 2.0) * std::min(1.0, (seconds - x) * 60);
    return amp * e * (lp + 0.6 * std::sin(kTau * hz * x));
  });
}

void lead(Track& t, double start, double hz, double seconds, double amp) {
  double lp = 0;
  render(t, start, seconds, [=, &lp](double x) mutable {
    // Vibrato of ±0.6% at 5.5 Hz fades in over the first 0.25 s.
    const double vib = 1 + 0.006 * std::sin(kTau * 5.5 * x) * std::min(1.0, x * 4);
    const double phase = std::fmod(hz * vib * x, 1.0);
    const double sq = phase < 0.5 ? 1.0 : -1.0;
    lp += 0.18 * (sq - lp);
    const double e = envelope(x, 0.01, 0.8) * std::min(1.0, (seconds - x) * 40);
    return amp * e * lp;
  });
}

void kick(Track& t, double start, double amp) {
  render(t, start, 0.35, [=](double x) {
    // This phase integrates a frequency of 50 + 110·exp(-30x), so the pitch drops from 160 Hz
    // toward 50 Hz.
    const double phase = 50 * x + 110 * (1 - std::exp(-x * 30)) / 30;
    return amp * std::exp(-x * 9) * std::sin(kTau * phase) * std::min(1.0, (0.35 - x) * 50);
  });
}

void snare(Track& t, double start, double amp, Rng& rng) {
  double hp = 0, prev = 0;
  render(t, start, 0.22, [=, &rng, &hp, &prev](double x) mutable {
    const double n = rng.range(-1, 1);
    // A one-pole high-pass on white noise for the rattle, added to a 190 Hz tone body.
    hp = 0.7 * (hp + n - prev);
    prev = n;
    return amp * (std::exp(-x * 18) * hp * 0.8 + std::exp(-x * 25) * std::sin(kTau * 190 * x) * 0.5) *
           std::min(1.0, (0.22 - x) * 60);
  });
}

void hat(Track& t, double start, double amp, Rng& rng) {
  double prev = 0;
  render(t, start, 0.06, [=, &rng, &prev](double x) mutable {
    const double n = rng.range(-1, 1);
    // The first difference of the noise tilts it toward high frequencies.
    const double h = n - prev;
    prev = n;
    return amp * std::exp(-x * 70) * h * 0.5;
  });
}

void taiko(Track& t, double start, double amp, Rng& rng) {
  double lp = 0;
  render(t, start, 0.9, [=, &rng, &lp](double x) mutable {
    // The frequency 70 + 60·exp(-20x) falls from 130 Hz toward 70 Hz.
    const double phase = 70 * x + 60 * (1 - std::exp(-x * 20)) / 20;
    lp += 0.05 * (rng.range(-1, 1) - lp);
    const double body = std::exp(-x * 4.5) * (std::sin(kTau * phase) + 0.3 * std::sin(kTau * 2.3 * phase));
    const double skin = std::exp(-x * 40) * lp * 6;
    return amp * (body + skin) * std::min(1.0, (0.9 - x) * 20);
  });
}

void echo(Track& t, double delaySeconds, double feedback, double mix) {
  // wet[i] = (dry + wet) d samples back, times feedback, so repeats fall geometrically: 0.35 gives
  // 0.35, then 0.1225.
  const size_t d = static_cast<size_t>(delaySeconds * kRate);
  std::vector<float> wet(t.samples.size(), 0.0f);
  for (size_t i = d; i < t.samples.size(); ++i) {
    wet[i] = static_cast<float>((t.samples[i - d] + wet[i - d]) * feedback);
  }
  for (size_t i = 0; i < t.samples.size(); ++i) t.samples[i] += static_cast<float>(wet[i] * mix);
}

void normalise(Track& t, double peak) {
  float m = 0;
  for (float s : t.samples) m = std::max(m, std::abs(s));
  // A silent track is left untouched, avoiding a division by zero.
  if (m <= 0) return;
  const float k = static_cast<float>(peak / m);
  for (float& s : t.samples) s *= k;
}

void fadeEnds(Track& t, double inSeconds, double outSeconds) {
  const size_t n = t.samples.size();
  const size_t fi = std::min(n, static_cast<size_t>(inSeconds * kRate));
  const size_t fo = std::min(n, static_cast<size_t>(outSeconds * kRate));
  // A zero length skips the loop; the fade-out counts i from the end, so the last sample is scaled
  // by 0.
  for (size_t i = 0; i < fi; ++i) t.samples[i] *= static_cast<float>(i) / static_cast<float>(fi);
  for (size_t i = 0; i < fo; ++i) t.samples[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(fo);
}

void foldTail(Track& t, double loopSeconds) {
  const size_t loop = t.at(loopSeconds);
  // The modulo wraps a tail longer than the loop around more than once; loop must be non-zero.
  for (size_t i = loop; i < t.samples.size(); ++i) t.samples[(i - loop) % loop] += t.samples[i];
  t.samples.resize(loop);
}

}  // namespace assetgen::synth
