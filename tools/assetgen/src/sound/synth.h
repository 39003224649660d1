// A tiny additive synthesiser for the sound effects and the music: every
// voice renders into a float buffer at 44.1 kHz; noise comes from a seeded PRNG.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "rng.h"

namespace assetgen::synth {

constexpr double kRate = 44100.0;

struct Track {
  std::vector<float> samples;
  explicit Track(double seconds) : samples(static_cast<size_t>(seconds * kRate), 0.0f) {}
  size_t at(double seconds) const { return static_cast<size_t>(seconds * kRate); }
};

double noteHz(int midi);

// Each voice adds one note starting at `start` seconds.
void pluck(Track& t, double start, double hz, double seconds, double amp);       // koto-like pluck
void bell(Track& t, double start, double hz, double seconds, double amp);        // soft chime
void pad(Track& t, double start, double hz, double seconds, double amp);         // slow warm chord tone
void bass(Track& t, double start, double hz, double seconds, double amp);        // round filtered saw
void lead(Track& t, double start, double hz, double seconds, double amp);        // square lead with vibrato
void kick(Track& t, double start, double amp);
void snare(Track& t, double start, double amp, Rng& rng);
void hat(Track& t, double start, double amp, Rng& rng);
void taiko(Track& t, double start, double amp, Rng& rng);

// A feedback echo, for a sense of space.
void echo(Track& t, double delaySeconds, double feedback, double mix);
// Scales so the loudest sample reaches `peak`.
void normalise(Track& t, double peak);
// Linear fades over the first and last `seconds` so the ends meet at silence.
void fadeEnds(Track& t, double inSeconds, double outSeconds);
// Folds everything after `loopSeconds` back onto the start (the tail as it would
// ring into the next pass of a loop) and cuts the track to exactly the loop.
void foldTail(Track& t, double loopSeconds);

}  // namespace assetgen::synth
