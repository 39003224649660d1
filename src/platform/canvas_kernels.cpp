#include "platform/canvas_kernels.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zalmoa::kernels {
namespace {

constexpr int R(std::uint32_t c) { return (c >> 16) & 0xFF; }
constexpr int G(std::uint32_t c) { return (c >> 8) & 0xFF; }
constexpr int B(std::uint32_t c) { return c & 0xFF; }
constexpr std::uint32_t Pack(int r, int g, int b) {
  return static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b);
}

// One channel of source s over destination d, the arithmetic every path must reproduce.
template <BlendMode M>
inline int Mix(int p, int d, int s) {
  if constexpr (M == BlendMode::Alpha) return d + (s - d) * p / 255;
  if constexpr (M == BlendMode::Add) return std::min(255, d + s * p / 255);
  if constexpr (M == BlendMode::Subtract) return std::max(0, d - s * p / 255);
  return s;
}

template <BlendMode M>
inline std::uint32_t Blend(int p, std::uint32_t d, std::uint32_t s) {
  if constexpr (M == BlendMode::None) return s;
  return Pack(Mix<M>(p, R(d), R(s)), Mix<M>(p, G(d), G(s)), Mix<M>(p, B(d), B(s)));
}

// Calls body.template operator()<M>() with the mode as a compile-time constant, so no loop below
// carries a switch.
template <class Body>
inline void WithMode(BlendMode mode, Body&& body) {
  switch (mode) {
    case BlendMode::None: body.template operator()<BlendMode::None>(); break;
    case BlendMode::Alpha: body.template operator()<BlendMode::Alpha>(); break;
    case BlendMode::Add: body.template operator()<BlendMode::Add>(); break;
    case BlendMode::Subtract: body.template operator()<BlendMode::Subtract>(); break;
  }
}

template <BlendMode M>
void KeyedScalar(int p, std::uint32_t* out, const std::uint32_t* src, int n, bool backwards) {
  const int step = backwards ? -1 : 1;
  for (int i = 0; i < n; ++i) {
    const std::uint32_t s = src[i * step];
    if (s != 0) out[i] = Blend<M>(p, out[i], s);
  }
}

template <BlendMode M>
void ColourScalar(int p, std::uint32_t* out, int n, std::uint32_t colour) {
  for (int i = 0; i < n; ++i) out[i] = Blend<M>(p, out[i], colour);
}

#if defined(__SSE2__)

// Channels live in 16-bit lanes (a pixel's four bytes widened), every product fits 16 bits, and
// x / 255 for any 16-bit x is (x · 0x8081) >> 23: one high multiply and a shift.
inline __m128i Div255(__m128i x) { return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7); }

// s · p / 255 per channel of four pixels, as bytes.
inline __m128i Share(__m128i s, __m128i p16) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i lo = Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), p16));
  const __m128i hi = Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), p16));
  return _mm_packus_epi16(lo, hi);
}

// Alpha in 16-bit lanes. d + (s − d)·p / 255 with the division truncating towards zero is
// ⌊(d·(255 − p) + s·p + bias) / 255⌋, the bias 254 where d > s turning the floor into a ceiling.
inline __m128i AlphaLanes(__m128i d, __m128i s, __m128i p16, __m128i q16) {
  const __m128i bias = _mm_and_si128(_mm_cmpgt_epi16(d, s), _mm_set1_epi16(254));
  const __m128i sum = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(d, q16), _mm_mullo_epi16(s, p16)), bias);
  return Div255(sum);
}

template <BlendMode M>
inline __m128i Blend4(__m128i d, __m128i s, __m128i p16, __m128i q16) {
  if constexpr (M == BlendMode::None) return s;
  if constexpr (M == BlendMode::Add) return _mm_adds_epu8(d, Share(s, p16));
  if constexpr (M == BlendMode::Subtract) return _mm_subs_epu8(d, Share(s, p16));
  if constexpr (M == BlendMode::Alpha) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i lo = AlphaLanes(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(s, zero), p16, q16);
    const __m128i hi = AlphaLanes(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(s, zero), p16, q16);
    return _mm_packus_epi16(lo, hi);
  }
  return s;
}

template <BlendMode M>
void KeyedVector(int p, std::uint32_t* out, const std::uint32_t* src, int n, bool backwards) {
  const __m128i p16 = _mm_set1_epi16(static_cast<short>(p));
  const __m128i q16 = _mm_set1_epi16(static_cast<short>(255 - p));
  const __m128i zero = _mm_setzero_si128();
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    __m128i s;
    if (backwards) {
      s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src - i - 3));
      s = _mm_shuffle_epi32(s, _MM_SHUFFLE(0, 1, 2, 3));
    } else {
      s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    }
    const __m128i key = _mm_cmpeq_epi32(s, zero);
    if (_mm_movemask_epi8(key) == 0xFFFF) continue;  // four transparent pixels: nothing to read or write
    __m128i* at = reinterpret_cast<__m128i*>(out + i);
    const __m128i d = _mm_loadu_si128(at);
    const __m128i r = Blend4<M>(d, s, p16, q16);
    _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(key, d), _mm_andnot_si128(key, r)));
  }
  KeyedScalar<M>(p, out + i, backwards ? src - i : src + i, n - i, backwards);
}

template <BlendMode M>
void ColourVector(int p, std::uint32_t* out, int n, std::uint32_t colour) {
  const __m128i s = _mm_set1_epi32(static_cast<int>(colour));
  const __m128i p16 = _mm_set1_epi16(static_cast<short>(p));
  const __m128i q16 = _mm_set1_epi16(static_cast<short>(255 - p));
  const __m128i zero = _mm_setzero_si128();
  // Add and subtract move every pixel by the same share of the colour: one saturating byte add.
  const __m128i share = Share(s, p16);
  // Alpha: the colour's part s·p of the sum is the same for every pixel.
  const __m128i s16 = _mm_unpacklo_epi8(s, zero);
  const __m128i sp = _mm_mullo_epi16(s16, p16);
  const __m128i b254 = _mm_set1_epi16(254);
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    __m128i* at = reinterpret_cast<__m128i*>(out + i);
    if constexpr (M == BlendMode::None) {
      _mm_storeu_si128(at, s);
    } else if constexpr (M == BlendMode::Add) {
      _mm_storeu_si128(at, _mm_adds_epu8(_mm_loadu_si128(at), share));
    } else if constexpr (M == BlendMode::Subtract) {
      _mm_storeu_si128(at, _mm_subs_epu8(_mm_loadu_si128(at), share));
    } else {
      const __m128i d = _mm_loadu_si128(at);
      const __m128i lo = _mm_unpacklo_epi8(d, zero), hi = _mm_unpackhi_epi8(d, zero);
      const __m128i biasLo = _mm_and_si128(_mm_cmpgt_epi16(lo, s16), b254);
      const __m128i biasHi = _mm_and_si128(_mm_cmpgt_epi16(hi, s16), b254);
      const __m128i rLo = Div255(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(lo, q16), sp), biasLo));
      const __m128i rHi = Div255(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(hi, q16), sp), biasHi));
      _mm_storeu_si128(at, _mm_packus_epi16(rLo, rHi));
    }
  }
  ColourScalar<M>(p, out + i, n - i, colour);
}

#endif

}  // namespace

void KeyedRunScalar(BlendMode mode, int p, std::uint32_t* out, const std::uint32_t* src, int n, bool backwards) {
  WithMode(mode, [&]<BlendMode M>() { KeyedScalar<M>(p, out, src, n, backwards); });
}

void ColourRunScalar(BlendMode mode, int p, std::uint32_t* out, int n, std::uint32_t colour) {
  WithMode(mode, [&]<BlendMode M>() { ColourScalar<M>(p, out, n, colour); });
}

#if defined(__SSE2__)
void KeyedRun(BlendMode mode, int p, std::uint32_t* out, const std::uint32_t* src, int n, bool backwards) {
  WithMode(mode, [&]<BlendMode M>() { KeyedVector<M>(p, out, src, n, backwards); });
}

void ColourRun(BlendMode mode, int p, std::uint32_t* out, int n, std::uint32_t colour) {
  WithMode(mode, [&]<BlendMode M>() { ColourVector<M>(p, out, n, colour); });
}
#else
void KeyedRun(BlendMode mode, int p, std::uint32_t* out, const std::uint32_t* src, int n, bool backwards) {
  KeyedRunScalar(mode, p, out, src, n, backwards);
}

void ColourRun(BlendMode mode, int p, std::uint32_t* out, int n, std::uint32_t colour) {
  ColourRunScalar(mode, p, out, n, colour);
}
#endif

std::uint32_t BlendPixel(BlendMode mode, int p, std::uint32_t below, std::uint32_t source) {
  std::uint32_t result = source;
  WithMode(mode, [&]<BlendMode M>() { result = Blend<M>(p, below, source); });
  return result;
}

}  // namespace zalmoa::kernels
