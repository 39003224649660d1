// The inner loops of the canvas: a run of picture pixels or of one colour blended onto a run of
// the back buffer. Each comes twice, a plain loop that states the arithmetic and a vector one that
// does the same four pixels at a time in byte lanes; they must agree to the bit, and a test holds
// them to it for every source, destination and opacity.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace zalmoa::kernels {

// Picture pixels onto out[0..n): a source pixel of 0 is the colour key and leaves its pixel alone.
// Read forwards from src, or backwards (src[0], src[-1], ...) for a mirrored picture.
void KeyedRun(BlendMode mode, int p, std::uint32_t* out, const std::uint32_t* src, int n, bool backwards);
void KeyedRunScalar(BlendMode mode, int p, std::uint32_t* out, const std::uint32_t* src, int n, bool backwards);

// One colour over out[0..n), as a box draws it (a box has no colour key).
void ColourRun(BlendMode mode, int p, std::uint32_t* out, int n, std::uint32_t colour);
void ColourRunScalar(BlendMode mode, int p, std::uint32_t* out, int n, std::uint32_t colour);

// One pixel, for the draws that visit scattered pixels.
std::uint32_t BlendPixel(BlendMode mode, int p, std::uint32_t below, std::uint32_t source);

}  // namespace zalmoa::kernels
