// The six sound effects, synthesised: a hit, a heal chime, a nullifying
// bubble pop, a UI click, a mechanical clank and a taiko beat.
#include <cmath>

#include "asset_pack.h"
#include "sound/synth.h"
#include "writers/wav_writer.h"

namespace assetgen {
namespace {

using synth::Track;
constexpr double kTau = 6.283185307179586;

// smoke00: a punch with a mid-range body and a puff of noise, so it cuts
// through at its low playback volume.
Track hit() {
  Track t(0.3);
  Rng rng(0x5A0C);
  synth::kick(t, 0, 0.5);
  double lp = 0, phase = 0;
  for (size_t i = 0; i < t.samples.size(); ++i) {
    const double x = static_cast<double>(i) / synth::kRate;
    lp += 0.35 * (rng.range(-1, 1) - lp);
    phase += (110 + 140 * std::exp(-x * 25)) / synth::kRate;
    const double body = std::sin(kTau * phase) * std::exp(-x * 14);
    t.samples[i] += static_cast<float>(lp * 2.2 * std::exp(-x * 12) + 0.7 * body);
  }
  return t;
}

// pyoro57_a: a soft chime climbing a major arpeggio.
Track heal() {
  Track t(0.9);
  const int notes[4] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) synth::bell(t, i * 0.075, synth::noteHz(notes[i]), 0.9 - i * 0.075, 0.3);
  return t;
}

// buble02: two bubbles popping with a rising "bloop".
Track bubble() {
  Track t(0.3);
  for (int b = 0; b < 2; ++b) {
    const double start = b * 0.09, f0 = b == 0 ? 380 : 520;
    const size_t s0 = t.at(start);
    double phase = 0;
    for (size_t i = 0; s0 + i < t.samples.size() && i < t.at(0.16); ++i) {
      const double x = static_cast<double>(i) / synth::kRate;
      phase += (f0 + 1800 * x) / synth::kRate;
      t.samples[s0 + i] += static_cast<float>(0.7 * std::sin(kTau * phase) * std::exp(-x * 22) * std::min(1.0, x * 400));
    }
  }
  return t;
}

// bosu10_c: a short dry tick.
Track click() {
  Track t(0.045);
  for (size_t i = 0; i < t.samples.size(); ++i) {
    const double x = static_cast<double>(i) / synth::kRate;
    t.samples[i] = static_cast<float>(std::exp(-x * 140) * (std::sin(kTau * 1900 * x) + 0.5 * std::sin(kTau * 3100 * x)) *
                                      std::min(1.0, x * 2000));
  }
  return t;
}

// mecha10: a ratchet of metal clicks and a final clank, like a lock turning.
Track mechanical() {
  Track t(0.55);
  Rng rng(0x3EC4);
  auto clank = [&](double start, double amp, double ring) {
    const size_t s0 = t.at(start);
    double prev = 0;
    for (size_t i = 0; s0 + i < t.samples.size() && i < t.at(0.25); ++i) {
      const double x = static_cast<double>(i) / synth::kRate;
      const double n = rng.range(-1, 1);
      const double click = (n - prev) * std::exp(-x * 300);
      prev = n;
      const double metal = std::sin(kTau * ring * x) * 0.6 + std::sin(kTau * ring * 2.41 * x) * 0.4;
      t.samples[s0 + i] += static_cast<float>(amp * (click + metal * std::exp(-x * 30)));
    }
  };
  for (int i = 0; i < 4; ++i) clank(i * 0.06, 0.35, 1400 + i * 90);
  clank(0.28, 0.8, 620);
  clank(0.285, 0.5, 930);
  return t;
}

// hit06: a deep taiko strike.
Track drum() {
  Track t(0.95);
  Rng rng(0x7A1C);
  synth::taiko(t, 0, 0.9, rng);
  return t;
}

SoundFile wav(zalmoa::Sound sound, Track t, double peak) {
  synth::normalise(t, peak);
  synth::fadeEnds(t, 0.0005, 0.01);
  return {zalmoa::fileOf(sound), encodeWav(toPcm16(t.samples))};
}

}  // namespace

std::vector<SoundFile> makeSoundEffects() {
  using zalmoa::Sound;
  return {
      wav(Sound::Smoke00, hit(), 0.9),         wav(Sound::Pyoro57a, heal(), 0.8),
      wav(Sound::Buble02, bubble(), 0.75),     wav(Sound::Bosu10c, click(), 0.8),
      wav(Sound::Mecha10, mechanical(), 0.85), wav(Sound::Hit06, drum(), 0.95),
  };
}

}  // namespace assetgen
