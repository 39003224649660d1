// The inner loops of the canvas: a run of picture pixels or of one colour blended onto a run of
// the back buffer. Each comes as a plain loop that states the arithmetic and as vector loops that do
// the same four, eight or sixteen pixels at a time in byte lanes; they must agree to the bit, and a test holds
// them to it for every source, destination and opacity.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace zalmoa::kernels {

// How many pixels a step does: the plain loop, four in 128-bit lanes (every x86-64 has them), eight
// in 256-bit ones or sixteen in 512-bit ones (each taken when the processor has them). KeyedRun and
// ColourRun use the widest the processor has; the others are there to be compared with the plain loop.
enum class Lanes { Plain, Sse2, Avx2, Avx512 };
bool Supported(Lanes lanes);

// Picture pixels onto out[0..n): a source pixel of 0 is the colour key and leaves its pixel alone.
// Read forwards from src, or backwards (src[0], src[-1], ...) for a mirrored picture.
// KeyedRows does `rows` such runs, the next one outPitch and srcPitch pixels on: a tile in one call.
void KeyedRows(BlendMode mode, int p, std::uint32_t* out, int outPitch, const std::uint32_t* src, int srcPitch, int n,
               int rows, bool backwards);
void KeyedRowsWith(Lanes lanes, BlendMode mode, int p, std::uint32_t* out, int outPitch, const std::uint32_t* src,
                   int srcPitch, int n, int rows, bool backwards);
inline void KeyedRun(BlendMode mode, int p, std::uint32_t* out, const std::uint32_t* src, int n, bool backwards) {
  KeyedRows(mode, p, out, 0, src, 0, n, 1, backwards);
}

// One colour over out[0..n), as a box draws it (a box has no colour key).
void ColourRun(BlendMode mode, int p, std::uint32_t* out, int n, std::uint32_t colour);
void ColourRunWith(Lanes lanes, BlendMode mode, int p, std::uint32_t* out, int n, std::uint32_t colour);

// One pixel, for the draws that visit scattered pixels.
std::uint32_t BlendPixel(BlendMode mode, int p, std::uint32_t below, std::uint32_t source);

}  // namespace zalmoa::kernels
