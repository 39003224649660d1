// The two looping tracks, composed in code: a calm menu theme in D major and
// a driving battle theme in A minor. Each is rendered with its tail folded
// back onto its start, so the loop point joins without a click.
#include <future>
#include <initializer_list>
#include <vector>

#include "asset_pack.h"
#include "sound/synth.h"
#include "writers/mp3_writer.h"
#include "writers/wav_writer.h"

namespace assetgen {
namespace {

using synth::noteHz;
using synth::Track;

struct Chord {
  int root;      // bass note
  int tones[3];  // chord tones in the middle register
};

constexpr int H = 0, R = -1;  // in melodies: hold the previous note, rest

// Plays a melody written on an eighth-note grid (H holds, R rests).
template <size_t N, typename Voice>
void melody(Track& t, double start, double eighth, const int (&notes)[N], double amp, int transpose, Voice voice) {
  for (size_t i = 0; i < N; ++i) {
    if (notes[i] <= 0) continue;
    size_t len = 1;
    while (i + len < N && notes[i + len] == H) ++len;
    voice(t, start + i * eighth, noteHz(notes[i] + transpose), len * eighth + 0.05, amp);
  }
}

// m1: 24 bars at 84 BPM, three passes over one eight-bar progression.
Track menuTheme() {
  const double beat = 60.0 / 84, bar = 4 * beat, eighth = beat / 2;
  const int bars = 24;
  Track t(bars * bar + 4);
  const Chord prog[8] = {{50, {62, 66, 69}}, {47, {59, 62, 66}}, {43, {59, 62, 67}}, {45, {61, 64, 69}},
                         {50, {62, 66, 69}}, {42, {61, 64, 66}}, {43, {59, 62, 67}}, {45, {61, 64, 67}}};
  const int tune[64] = {74, H, H, H, 76, H, 78, H,  81, H, H, H, 78, H, H, H,  79, H, 78, H, 76, H, 74, H,
                        76, H, H, H, H,  H, R,  R,  74, H, H, H, 76, H, 78, H,  81, H, H, H, 85, H, 83, H,
                        81, H, 78, H, 79, H, 76, H, 76, H, H, H, 73, H, H, H};
  const int arp[8] = {0, 1, 2, 1, 0, 2, 1, 2};
  for (int b = 0; b < bars; ++b) {
    const Chord& c = prog[b % 8];
    const double t0 = b * bar;
    for (int tone : c.tones) synth::pad(t, t0, noteHz(tone), bar + 0.4, 0.05);
    synth::pluck(t, t0, noteHz(c.root), beat * 2, 0.15);
    synth::pluck(t, t0 + 2 * beat, noteHz(c.root + 7), beat * 2, 0.1);
    if (b >= 8) {  // the arpeggio joins from the second pass
      for (int k = 0; k < 8; ++k) synth::pluck(t, t0 + k * eighth, noteHz(c.tones[arp[k]] + 12), eighth * 3, 0.07);
    }
  }
  melody(t, 0, eighth, tune, 0.2, 0, synth::bell);
  melody(t, 16 * bar, eighth, tune, 0.13, 12, synth::bell);
  synth::echo(t, beat * 0.75, 0.35, 0.4);
  synth::foldTail(t, bars * bar);
  return t;
}

// n28: 40 bars at 150 BPM: intro, theme A, theme B, theme A, bridge, outro.
Track battleTheme() {
  const double beat = 60.0 / 150, bar = 4 * beat, eighth = beat / 2;
  const int bars = 40;
  Track t(bars * bar + 3);
  Rng rng(0xBA77);
  const Chord am{45, {57, 60, 64}}, f{41, {57, 60, 65}}, g{43, {55, 59, 62}}, em{40, {55, 59, 64}};
  const Chord dm{38, {57, 62, 65}}, e{40, {56, 59, 64}};
  const Chord verse[8] = {am, f, g, em, am, f, g, e};
  const Chord chorus[8] = {f, g, am, am, f, g, e, e};
  const Chord bridge[8] = {dm, am, dm, am, f, g, e, e};
  const Chord intro[4] = {am, am, f, e};
  std::vector<Chord> song;
  song.insert(song.end(), intro, intro + 4);
  for (const Chord* part : {verse, chorus, verse, bridge}) song.insert(song.end(), part, part + 8);
  song.insert(song.end(), intro, intro + 4);

  const int themeA[64] = {69, R, 72, R, 76, H, 74, 72,  72, H, 69, R, 65, R, 69, 72,  74, H, 71, R, 67, R, 71, 74,
                          76, H, H,  H, R,  R, 71, 74,  76, R, 76, 79, 81, H, 79, 76,  77, H, 76, 74, 72, H, 69, R,
                          71, H, 74, H, 79, H, 77, 76,  76, H, H,  H, R,  R, R,  R};
  const int themeB[64] = {81, H, R, 81, 79, H, 77, H,  79, H, R, 79, 77, H, 74, H,  76, H, 77, 79, 81, H, 84, H,
                          83, H, 81, H, R,  R, 76, 79,  81, H, R, 81, 84, H, 81, H,  79, H, R, 79, 83, H, 79, H,
                          80, H, H, H, 83, H, H,  H,  88, H, H, H, R,  R, R,  R};
  const int bassPattern[8] = {0, 0, 12, 0, 0, 12, 0, 7};
  for (int b = 0; b < bars; ++b) {
    const Chord& c = song[static_cast<size_t>(b)];
    const double t0 = b * bar;
    const bool quiet = b < 2 || (b >= 28 && b < 32);
    for (int k = 0; k < 8; ++k) synth::bass(t, t0 + k * eighth, noteHz(c.root + bassPattern[k]), eighth * 0.9, 0.2);
    for (int k = 0; k < 8; ++k) synth::hat(t, t0 + k * eighth, k % 2 ? 0.12 : 0.2, rng);
    synth::kick(t, t0, 0.6);
    synth::kick(t, t0 + 2 * beat, 0.6);
    if (!quiet) synth::kick(t, t0 + 2.5 * beat, 0.45);
    if (b >= 2) {
      synth::snare(t, t0 + beat, 0.45, rng);
      synth::snare(t, t0 + 3 * beat, 0.45, rng);
    }
    for (int tone : c.tones) synth::pad(t, t0, noteHz(tone), bar, 0.035);
    if (b >= 28 && b < 36) {  // the bridge: plucked arpeggios instead of the lead
      for (int k = 0; k < 8; ++k) synth::pluck(t, t0 + k * eighth, noteHz(c.tones[k % 3] + 12), eighth * 2, 0.09);
    }
  }
  melody(t, 4 * bar, eighth, themeA, 0.11, 0, synth::lead);
  melody(t, 12 * bar, eighth, themeB, 0.1, 0, synth::lead);
  melody(t, 20 * bar, eighth, themeA, 0.11, 0, synth::lead);
  melody(t, 20 * bar, eighth, themeA, 0.05, 12, synth::bell);
  synth::echo(t, beat * 0.75, 0.25, 0.25);
  synth::foldTail(t, bars * bar);
  return t;
}

std::vector<std::int16_t> finish(Track t) {
  synth::normalise(t, 0.85);
  synth::fadeEnds(t, 0.01, 0.02);
  return toPcm16(t.samples);
}

}  // namespace

std::vector<std::int16_t> renderMenuTheme() { return finish(menuTheme()); }
std::vector<std::int16_t> renderBattleTheme() { return finish(battleTheme()); }

std::vector<SoundFile> makeMusic(int kbps) {
  auto battle = std::async(std::launch::async, [kbps] { return encodeMp3(renderBattleTheme(), kSampleRate, kbps); });
  SoundFile menu{zalmoa::fileOf(zalmoa::Music::M1), encodeMp3(renderMenuTheme(), kSampleRate, kbps)};
  return {menu, {zalmoa::fileOf(zalmoa::Music::N28), battle.get()}};
}

}  // namespace assetgen
