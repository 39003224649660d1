/*
 * Blends runs of 32-bit pixels onto the back buffer in four modes, either copied from a picture in
 * which 0 is the colour key or filled with one colour. Mix and Blend state the per-channel
 * arithmetic, KeyedScalar and ColourScalar apply it pixel by pixel, and the 128-, 256- and 512-bit
 * loops reproduce it in byte lanes with a multiply-and-shift division by 255 and a rounding bias.
 * WithMode turns the run-time mode into a template argument once per call, and the public entry
 * points take their loop from the caller's Lanes or from Widest, which asks the processor while
 * the game runs. Pixels past a loop's last whole step go to a narrower loop or through a lane
 * mask.
 */
#include "platform/canvas_kernels.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// The 256-bit loops are compiled for processors that have them and chosen while the game runs.
#if defined(__x86_64__) && defined(__GNUC__)
#define ZALMOA_KERNELS_AVX2 1
#include <immintrin.h>
// These attributes let single functions use AVX2 or AVX-512 instructions while the rest of the
// file is built for the baseline processor, so those functions may run only where Supported has
// said yes.
#define AVX2_TARGET __attribute__((target("avx2")))
#define AVX512_TARGET __attribute__((target("avx2,avx512f,avx512bw")))
#endif

namespace zalmoa::kernels {
namespace {

// Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; Pack puts the three back and
// leaves the top byte zero.
constexpr int R(std::uint32_t c) { return (c >> 16) & 0xFF; }
constexpr int G(std::uint32_t c) { return (c >> 8) & 0xFF; }
constexpr int B(std::uint32_t c) { return c & 0xFF; }
constexpr std::uint32_t Pack(int r, int g, int b) {
  return static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b);
}

// One channel of source s over destination d, the arithmetic every path must reproduce.
template <BlendMode M>
inline int Mix(int p, int d, int s) {
  // Integer division truncates towards zero, so a negative step rounds up: d = 200, s = 100, p =
  // 128 gives 200 + (−12800 / 255) = 200 − 50 = 150.
  if constexpr (M == BlendMode::Alpha) return d + (s - d) * p / 255;
  // Add and Subtract clamp to 0..255; with p = 255 the whole source channel is added or taken
  // away.
  if constexpr (M == BlendMode::Add) return std::min(255, d + s * p / 255);
  if constexpr (M == BlendMode::Subtract) return std::max(0, d - s * p / 255);
  return s;
}

template <BlendMode M>
inline std::uint32_t Blend(int p, std::uint32_t d, std::uint32_t s) {
  // None hands back the whole source pixel without splitting it into channels.
  if constexpr (M == BlendMode::None) return s;
  return Pack(Mix<M>(p, R(d), R(s)), Mix<M>(p, G(d), G(s)), Mix<M>(p, B(d), B(s)));
}

// Calls body.template operator()<M>() with the mode as a compile-time constant, so no loop below
// carries a switch.
template <class Body>
inline void WithMode(BlendMode mode, Body&& body) {
  // A mode outside these four cases never calls body, so whatever the caller set up beforehand
  // stands.
  switch (mode) {
    case BlendMode::None: body.template operator()<BlendMode::None>(); break;
    case BlendMode::Alpha: body.template operator()<BlendMode::Alpha>(); break;
    case BlendMode::Add: body.template operator()<BlendMode::Add>(); break;
    case BlendMode::Subtract: body.template operator()<BlendMode::Subtract>(); break;
  }
}

template <BlendMode M>
void KeyedScalar(int p, std::uint32_t* out, const std::uint32_t* src, int n, bool backwards) {
  // Backwards reads src[0], src[-1], ..., so for a mirrored draw src points at the source pixel
  // that lands on out[0], while out still advances forwards.
  const int step = backwards ? -1 : 1;
  for (int i = 0; i < n; ++i) {
    const std::uint32_t s = src[i * step];
    // The key test compares all 32 bits with 0, and a keyed pixel leaves out[i] untouched in every
    // mode.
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
  // Each half of the register, two pixels, is widened to 16-bit lanes, multiplied by p, divided
  // and packed back; the packing never clips because each result is at most 255. For example, s =
  // 200 and p = 128 give 25600 / 255 = 100.
  const __m128i zero = _mm_setzero_si128();
  const __m128i lo = Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), p16));
  const __m128i hi = Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), p16));
  return _mm_packus_epi16(lo, hi);
}

// Alpha in 16-bit lanes. d + (s − d)·p / 255 with the division truncating towards zero is
// ⌊(d·(255 − p) + s·p + bias) / 255⌋, the bias 254 where d > s turning the floor into a ceiling.
inline __m128i AlphaLanes(__m128i d, __m128i s, __m128i p16, __m128i q16) {
  // cmpgt is a signed compare, exact here because every lane holds 0..255. Worked: d = 200, s =
  // 100, p = 128 gives 200·127 + 100·128 + 254 = 38454, and /255 gives 150, matching Mix; without
  // the bias, 38200 / 255 would give 149. The largest sum, 255·255 + 254, still fits an unsigned
  // 16-bit lane.
  const __m128i bias = _mm_and_si128(_mm_cmpgt_epi16(d, s), _mm_set1_epi16(254));
  const __m128i sum = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(d, q16), _mm_mullo_epi16(s, p16)), bias);
  return Div255(sum);
}

template <BlendMode M>
inline __m128i Blend4(__m128i d, __m128i s, __m128i p16, __m128i q16) {
  if constexpr (M == BlendMode::None) return s;
  // Saturating byte arithmetic gives exactly Mix's min(255, d + x) and max(0, d − x), so Add and
  // Subtract need no widening of d.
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
  // q16 is 255 − p, the weight of the destination in the alpha sum.
  const __m128i p16 = _mm_set1_epi16(static_cast<short>(p));
  const __m128i q16 = _mm_set1_epi16(static_cast<short>(255 - p));
  const __m128i zero = _mm_setzero_si128();
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    __m128i s;
    if (backwards) {
      // The four pixels at src[-i-3..-i] are loaded and then reversed, so at i = 0 the order
      // src[-3], src[-2], src[-1], src[0] becomes src[0], src[-1], src[-2], src[-3].
      s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src - i - 3));
      s = _mm_shuffle_epi32(s, _MM_SHUFFLE(0, 1, 2, 3));
    } else {
      s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    }
    // key is all ones in each lane whose source pixel is 0.
    const __m128i key = _mm_cmpeq_epi32(s, zero);
    if (_mm_movemask_epi8(key) == 0xFFFF) continue;  // four transparent pixels: nothing to read or write
    __m128i* at = reinterpret_cast<__m128i*>(out + i);
    const __m128i d = _mm_loadu_si128(at);
    const __m128i r = Blend4<M>(d, s, p16, q16);
    // The key mask takes the old pixel in keyed lanes and the blend elsewhere, so a step with some
    // keyed pixels still writes all four, the keyed ones unchanged.
    _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(key, d), _mm_andnot_si128(key, r)));
  }
  // The last n % 4 pixels go to the scalar loop, with the source moved i pixels in the reading
  // direction.
  KeyedScalar<M>(p, out + i, backwards ? src - i : src + i, n - i, backwards);
}

template <BlendMode M>
void ColourVector(int p, std::uint32_t* out, int n, std::uint32_t colour) {
  // s holds the colour in all four lanes.
  const __m128i s = _mm_set1_epi32(static_cast<int>(colour));
  const __m128i p16 = _mm_set1_epi16(static_cast<short>(p));
  const __m128i q16 = _mm_set1_epi16(static_cast<short>(255 - p));
  const __m128i zero = _mm_setzero_si128();
  // Add and subtract move every pixel by the same share of the colour: one saturating byte add.
  const __m128i share = Share(s, p16);
  // Alpha: the colour's part s·p of the sum is the same for every pixel.
  const __m128i s16 = _mm_unpacklo_epi8(s, zero);
  // Every pixel in s has the same colour, so the low half widened into s16 also stands for the
  // high half, and sp = s·p is worked out once for the whole run.
  const __m128i sp = _mm_mullo_epi16(s16, p16);
  const __m128i b254 = _mm_set1_epi16(254);
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    __m128i* at = reinterpret_cast<__m128i*>(out + i);
    // None stores the colour outright without reading the buffer.
    if constexpr (M == BlendMode::None) {
      _mm_storeu_si128(at, s);
    } else if constexpr (M == BlendMode::Add) {
      _mm_storeu_si128(at, _mm_adds_epu8(_mm_loadu_si128(at), share));
    } else if constexpr (M == BlendMode::Subtract) {
      _mm_storeu_si128(at, _mm_subs_epu8(_mm_loadu_si128(at), share));
    } else {
      const __m128i d = _mm_loadu_si128(at);
      const __m128i lo = _mm_unpacklo_epi8(d, zero), hi = _mm_unpackhi_epi8(d, zero);
      // This is the same bias as AlphaLanes, with the colour's s·p held fixed.
      const __m128i biasLo = _mm_and_si128(_mm_cmpgt_epi16(lo, s16), b254);
      const __m128i biasHi = _mm_and_si128(_mm_cmpgt_epi16(hi, s16), b254);
      const __m128i rLo = Div255(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(lo, q16), sp), biasLo));
      const __m128i rHi = Div255(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(hi, q16), sp), biasHi));
      _mm_storeu_si128(at, _mm_packus_epi16(rLo, rHi));
    }
  }
  // The scalar loop takes whatever is left, so n = 10 gives two vector steps and two scalar
  // pixels.
  ColourScalar<M>(p, out + i, n - i, colour);
}

#endif

#if defined(ZALMOA_KERNELS_AVX2)

// The same arithmetic as the 128-bit loops, eight pixels a step. Unpacking and packing work inside
// each 128-bit half, so pixels come out in the order they went in.
AVX2_TARGET inline __m256i Div255x8(__m256i x) {
  return _mm256_srli_epi16(_mm256_mulhi_epu16(x, _mm256_set1_epi16(static_cast<short>(0x8081))), 7);
}

AVX2_TARGET inline __m256i Share8(__m256i s, __m256i p16) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i lo = Div255x8(_mm256_mullo_epi16(_mm256_unpacklo_epi8(s, zero), p16));
  const __m256i hi = Div255x8(_mm256_mullo_epi16(_mm256_unpackhi_epi8(s, zero), p16));
  return _mm256_packus_epi16(lo, hi);
}

AVX2_TARGET inline __m256i AlphaLanes8(__m256i d, __m256i s, __m256i p16, __m256i q16) {
  const __m256i bias = _mm256_and_si256(_mm256_cmpgt_epi16(d, s), _mm256_set1_epi16(254));
  return Div255x8(_mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(d, q16), _mm256_mullo_epi16(s, p16)), bias));
}

template <BlendMode M>
AVX2_TARGET inline __m256i Blend8(__m256i d, __m256i s, __m256i p16, __m256i q16) {
  if constexpr (M == BlendMode::Add) return _mm256_adds_epu8(d, Share8(s, p16));
  if constexpr (M == BlendMode::Subtract) return _mm256_subs_epu8(d, Share8(s, p16));
  if constexpr (M == BlendMode::Alpha) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lo = AlphaLanes8(_mm256_unpacklo_epi8(d, zero), _mm256_unpacklo_epi8(s, zero), p16, q16);
    const __m256i hi = AlphaLanes8(_mm256_unpackhi_epi8(d, zero), _mm256_unpackhi_epi8(s, zero), p16, q16);
    return _mm256_packus_epi16(lo, hi);
  }
  // None, and any mode not listed, returns the source; in KeyedAvx2 the blendv that follows
  // restores the keyed lanes.
  return s;
}

template <BlendMode M>
AVX2_TARGET void KeyedAvx2(int p, std::uint32_t* out, int outPitch, const std::uint32_t* src, int srcPitch, int n,
                           int rows, bool backwards) {
  const __m256i p16 = _mm256_set1_epi16(static_cast<short>(p));
  const __m256i q16 = _mm256_set1_epi16(static_cast<short>(255 - p));
  const __m256i zero = _mm256_setzero_si256();
  // reverse maps lane k to lane 7 − k. The permute crosses the two 128-bit halves, so all eight
  // pixels are reversed.
  const __m256i reverse = _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0);
  // The last n % 8 pixels of a row are read and written through a mask: lanes past the row's end
  // read as the colour key, and the colour key is never written.
  const __m256i tail = _mm256_cmpgt_epi32(_mm256_set1_epi32(n % 8), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
  // whole is n rounded down to a multiple of eight: n = 13 gives whole = 8, and tail then marks
  // lanes 0..4 for the five pixels left.
  const int whole = n - n % 8;
  // The row loop sits inside, so the constants above are set up once for the whole tile, and each
  // row steps out and src on by their pitches.
  for (int r = 0; r < rows; ++r, out += outPitch, src += srcPitch) {
    for (int i = 0; i < whole; i += 8) {
      __m256i s;
      if (backwards) {
        // src[-i-7..-i] is loaded and reversed so that lane 0 holds src[-i].
        s = _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(src - i - 7)), reverse);
      } else {
        s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
      }
      const __m256i key = _mm256_cmpeq_epi32(s, zero);
      // movemask gives one bit per byte, so −1 means all 32 bytes, and with them all eight pixels,
      // are the key.
      const int keyed = _mm256_movemask_epi8(key);
      if (keyed == -1) continue;  // eight transparent pixels: nothing to read or write
      __m256i* at = reinterpret_cast<__m256i*>(out + i);
      if constexpr (M == BlendMode::None) {
        // For None, a step without the key is a straight store of the source; a step with some
        // keyed pixels falls through to the read-and-select below.
        if (keyed == 0) {
          _mm256_storeu_si256(at, s);
          continue;
        }
      }
      const __m256i d = _mm256_loadu_si256(at);
      // blendv takes the old pixel wherever a byte of key has its top bit set, that is, in the
      // keyed lanes.
      _mm256_storeu_si256(at, _mm256_blendv_epi8(Blend8<M>(d, s, p16, q16), d, key));
    }
    if (whole == n) continue;
    // The masked load below reads forwards from src + whole, so a backwards tail goes through the
    // scalar loop instead.
    if (backwards) {
      KeyedScalar<M>(p, out + whole, src - whole, n - whole, true);
      continue;
    }
    int* at = reinterpret_cast<int*>(out + whole);
    // Masked-off lanes of maskload read as zero, which is the colour key, and their memory is not
    // accessed, so nothing past the row's end is read.
    const __m256i s = _mm256_maskload_epi32(reinterpret_cast<const int*>(src + whole), tail);
    // draw keeps only the lanes inside the row whose source is not the key.
    const __m256i draw = _mm256_andnot_si256(_mm256_cmpeq_epi32(s, zero), tail);
    if (_mm256_testz_si256(draw, draw)) continue;
    // Only the draw lanes of the buffer are read and written; the rest of the destination stays as
    // it was.
    const __m256i d = _mm256_maskload_epi32(at, draw);
    _mm256_maskstore_epi32(at, draw, Blend8<M>(d, s, p16, q16));
  }
  // The callers' plain code runs slowly while the upper halves are in use.
  _mm256_zeroupper();
}

template <BlendMode M>
AVX2_TARGET void ColourAvx2(int p, std::uint32_t* out, int n, std::uint32_t colour) {
  const __m256i s = _mm256_set1_epi32(static_cast<int>(colour));
  const __m256i p16 = _mm256_set1_epi16(static_cast<short>(p));
  const __m256i q16 = _mm256_set1_epi16(static_cast<short>(255 - p));
  const __m256i zero = _mm256_setzero_si256();
  const __m256i share = Share8(s, p16);
  // As in the 128-bit loop, one widened half stands for every pixel: unpacking works within each
  // 128-bit half, and both halves hold the same colour.
  const __m256i s16 = _mm256_unpacklo_epi8(s, zero);
  const __m256i sp = _mm256_mullo_epi16(s16, p16);
  const __m256i b254 = _mm256_set1_epi16(254);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    __m256i* at = reinterpret_cast<__m256i*>(out + i);
    if constexpr (M == BlendMode::None) {
      _mm256_storeu_si256(at, s);
    } else if constexpr (M == BlendMode::Add) {
      _mm256_storeu_si256(at, _mm256_adds_epu8(_mm256_loadu_si256(at), share));
    } else if constexpr (M == BlendMode::Subtract) {
      _mm256_storeu_si256(at, _mm256_subs_epu8(_mm256_loadu_si256(at), share));
    } else {
      const __m256i d = _mm256_loadu_si256(at);
      const __m256i lo = _mm256_unpacklo_epi8(d, zero), hi = _mm256_unpackhi_epi8(d, zero);
      const __m256i biasLo = _mm256_and_si256(_mm256_cmpgt_epi16(lo, s16), b254);
      const __m256i biasHi = _mm256_and_si256(_mm256_cmpgt_epi16(hi, s16), b254);
      const __m256i rLo = Div255x8(_mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(lo, q16), sp), biasLo));
      const __m256i rHi = Div255x8(_mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(hi, q16), sp), biasHi));
      _mm256_storeu_si256(at, _mm256_packus_epi16(rLo, rHi));
    }
  }
  // The upper halves are cleared before the 128-bit loop takes the last n % 8 pixels, so n = 13
  // gives one eight-pixel step here, one four-pixel step there and one scalar pixel.
  _mm256_zeroupper();
  ColourVector<M>(p, out + i, n - i, colour);
}

// Sixteen pixels a step, and a mask in place of every comparison and leftover loop: the colour key
// and the row's end both become lanes that are neither read nor written.
AVX512_TARGET inline __m512i Div255x16(__m512i x) {
  return _mm512_srli_epi16(_mm512_mulhi_epu16(x, _mm512_set1_epi16(static_cast<short>(0x8081))), 7);
}

AVX512_TARGET inline __m512i Share16(__m512i s, __m512i p16) {
  const __m512i zero = _mm512_setzero_si512();
  const __m512i lo = Div255x16(_mm512_mullo_epi16(_mm512_unpacklo_epi8(s, zero), p16));
  const __m512i hi = Div255x16(_mm512_mullo_epi16(_mm512_unpackhi_epi8(s, zero), p16));
  return _mm512_packus_epi16(lo, hi);
}

// Alpha on one half of the channels, with s·p already worked out (sp).
AVX512_TARGET inline __m512i AlphaLanes16(__m512i d, __m512i s, __m512i sp, __m512i q16) {
  // The compare yields a mask, and maskz_mov turns it into 254 where d > s and 0 elsewhere, the
  // same bias the narrower loops use.
  const __m512i bias = _mm512_maskz_mov_epi16(_mm512_cmpgt_epi16_mask(d, s), _mm512_set1_epi16(254));
  return Div255x16(_mm512_add_epi16(_mm512_add_epi16(_mm512_mullo_epi16(d, q16), sp), bias));
}

template <BlendMode M>
AVX512_TARGET inline __m512i Blend16(__m512i d, __m512i s, __m512i p16, __m512i q16) {
  if constexpr (M == BlendMode::Add) return _mm512_adds_epu8(d, Share16(s, p16));
  if constexpr (M == BlendMode::Subtract) return _mm512_subs_epu8(d, Share16(s, p16));
  if constexpr (M == BlendMode::Alpha) {
    const __m512i zero = _mm512_setzero_si512();
    const __m512i sLo = _mm512_unpacklo_epi8(s, zero), sHi = _mm512_unpackhi_epi8(s, zero);
    // Unlike a colour run, s varies from pixel to pixel here, so s·p is worked out for each half
    // at every step.
    const __m512i lo = AlphaLanes16(_mm512_unpacklo_epi8(d, zero), sLo, _mm512_mullo_epi16(sLo, p16), q16);
    const __m512i hi = AlphaLanes16(_mm512_unpackhi_epi8(d, zero), sHi, _mm512_mullo_epi16(sHi, p16), q16);
    return _mm512_packus_epi16(lo, hi);
  }
  return s;
}

template <BlendMode M>
AVX512_TARGET void KeyedAvx512(int p, std::uint32_t* out, int outPitch, const std::uint32_t* src, int srcPitch, int n,
                               int rows, bool backwards) {
  const __m512i p16 = _mm512_set1_epi16(static_cast<short>(p));
  const __m512i q16 = _mm512_set1_epi16(static_cast<short>(255 - p));
  const __m512i zero = _mm512_setzero_si512();
  const __m512i reverse = _mm512_setr_epi32(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
  for (int r = 0; r < rows; ++r, out += outPitch, src += srcPitch) {
    for (int i = 0; i < n; i += 16) {
      // left is the number of pixels still in the row, capped at 16: n = 20 gives a full step at i
      // = 0, then left = 4 at i = 16 with lanes = 0x000F.
      const int left = n - i < 16 ? n - i : 16;
      // The unsigned 1u keeps the shift defined when left is 16, which gives 0xFFFF after the
      // cast.
      const __mmask16 lanes = static_cast<__mmask16>((1u << left) - 1);
      __m512i s;
      if (backwards) {
        // Pixels i..i+15 lie at src[-i-15..-i], the first of them last; only the top `left` are read.
        const __mmask16 read = static_cast<__mmask16>(lanes << (16 - left));
        // After the reverse, lane k holds src[-i-k]; lanes past the row's end were never read and
        // come out zero, that is, as the key.
        s = _mm512_maskz_permutexvar_epi32(0xFFFF, reverse, _mm512_maskz_loadu_epi32(read, src - i - 15));
      } else {
        s = left == 16 ? _mm512_loadu_si512(src + i) : _mm512_maskz_loadu_epi32(lanes, src + i);
      }
      // draw drops both the keyed pixels and the lanes past the row's end, so no store below
      // touches memory beyond n.
      const __mmask16 draw = _mm512_mask_cmpneq_epi32_mask(lanes, s, zero);
      if (draw == 0) continue;
      if constexpr (M == BlendMode::None) {
        // A whole step without the colour key is a plain store, quicker than a masked one.
        if (draw == 0xFFFF)
          _mm512_storeu_si512(out + i, s);
        else
          _mm512_mask_storeu_epi32(out + i, draw, s);
      } else {
        // Masked-off lanes load as zero and are not stored, so the pixels outside draw keep their
        // values.
        const __m512i d = _mm512_maskz_loadu_epi32(draw, out + i);
        _mm512_mask_storeu_epi32(out + i, draw, Blend16<M>(d, s, p16, q16));
      }
    }
  }
  // Clears the upper parts of the vector registers before plain code runs again, as the 256-bit
  // loops do.
  _mm256_zeroupper();
}

template <BlendMode M>
AVX512_TARGET void ColourAvx512(int p, std::uint32_t* out, int n, std::uint32_t colour) {
  const __m512i s = _mm512_set1_epi32(static_cast<int>(colour));
  const __m512i p16 = _mm512_set1_epi16(static_cast<short>(p));
  const __m512i q16 = _mm512_set1_epi16(static_cast<short>(255 - p));
  const __m512i zero = _mm512_setzero_si512();
  const __m512i share = Share16(s, p16);
  const __m512i s16 = _mm512_unpacklo_epi8(s, zero);
  // All sixteen pixels of s have the same colour, so s16 and sp serve both halves of every step.
  const __m512i sp = _mm512_mullo_epi16(s16, p16);
  // The lambda carries the target attribute too, because its body is a function of its own and
  // would otherwise be built without AVX-512.
  const auto blend = [&](__m512i d) AVX512_TARGET {
    if constexpr (M == BlendMode::Add) return _mm512_adds_epu8(d, share);
    if constexpr (M == BlendMode::Subtract) return _mm512_subs_epu8(d, share);
    if constexpr (M == BlendMode::Alpha) {
      const __m512i lo = AlphaLanes16(_mm512_unpacklo_epi8(d, zero), s16, sp, q16);
      const __m512i hi = AlphaLanes16(_mm512_unpackhi_epi8(d, zero), s16, sp, q16);
      return _mm512_packus_epi16(lo, hi);
    }
    // For None the lambda returns the colour itself, which the masked tail below stores.
    return s;
  };
  // Whole steps with plain loads and stores, which are quicker than masked ones; the rest masked.
  int i = 0;
  for (; i + 16 <= n; i += 16) {
    if constexpr (M == BlendMode::None) {
      _mm512_storeu_si512(out + i, s);
    } else {
      _mm512_storeu_si512(out + i, blend(_mm512_loadu_si512(out + i)));
    }
  }
  if (i < n) {
    // n − i is 1..15 here, so lanes marks exactly the pixels that remain; masked-off lanes are
    // neither read nor written.
    const __mmask16 lanes = static_cast<__mmask16>((1u << (n - i)) - 1);
    _mm512_mask_storeu_epi32(out + i, lanes, blend(_mm512_maskz_loadu_epi32(lanes, out + i)));
  }
  _mm256_zeroupper();
}

#endif

}  // namespace

// Plain is always available, and 128-bit lanes only when the build targets SSE2. The wider ones
// need the attribute build and a processor that reports them. Any other case, such as Sse2 in a
// build without it, is false.
bool Supported(Lanes lanes) {
  switch (lanes) {
    case Lanes::Plain: return true;
#if defined(__SSE2__)
    case Lanes::Sse2: return true;
#endif
#if defined(ZALMOA_KERNELS_AVX2)
    case Lanes::Avx2: return __builtin_cpu_supports("avx2");
    // The 512-bit loops also need AVX-512BW for their byte and 16-bit lane work (saturating byte
    // adds, 16-bit multiplies, packing), not just the base set.
    case Lanes::Avx512: return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
#endif
    default: return false;
  }
}

// Only widths that Supported accepts should be passed, since the wide loops run their instructions
// without a check. The 256- and 512-bit loops take the whole tile in one call. Otherwise rows go
// one at a time, and any width other than Plain uses the 128-bit loop.
void KeyedRowsWith([[maybe_unused]] Lanes lanes, BlendMode mode, int p, std::uint32_t* out, int outPitch,
                   const std::uint32_t* src, int srcPitch, int n, int rows, bool backwards) {
#if defined(ZALMOA_KERNELS_AVX2)
  if (lanes == Lanes::Avx512)
    return WithMode(mode, [&]<BlendMode M>() { KeyedAvx512<M>(p, out, outPitch, src, srcPitch, n, rows, backwards); });
  if (lanes == Lanes::Avx2)
    return WithMode(mode, [&]<BlendMode M>() { KeyedAvx2<M>(p, out, outPitch, src, srcPitch, n, rows, backwards); });
#endif
  WithMode(mode, [&]<BlendMode M>() {
    for (int r = 0; r < rows; ++r, out += outPitch, src += srcPitch) {
#if defined(__SSE2__)
      if (lanes != Lanes::Plain) {
        KeyedVector<M>(p, out, src, n, backwards);
        continue;
      }
#endif
      KeyedScalar<M>(p, out, src, n, backwards);
    }
  });
}

// The width is chosen as in KeyedRowsWith, for a single run. A mode outside the four cases draws
// nothing.
void ColourRunWith([[maybe_unused]] Lanes lanes, BlendMode mode, int p, std::uint32_t* out, int n,
                   std::uint32_t colour) {
#if defined(ZALMOA_KERNELS_AVX2)
  if (lanes == Lanes::Avx512) return WithMode(mode, [&]<BlendMode M>() { ColourAvx512<M>(p, out, n, colour); });
  if (lanes == Lanes::Avx2) return WithMode(mode, [&]<BlendMode M>() { ColourAvx2<M>(p, out, n, colour); });
#endif
#if defined(__SSE2__)
  if (lanes != Lanes::Plain) return WithMode(mode, [&]<BlendMode M>() { ColourVector<M>(p, out, n, colour); });
#endif
  WithMode(mode, [&]<BlendMode M>() { ColourScalar<M>(p, out, n, colour); });
}

namespace {
// The widest width is checked first, so an AVX-512 processor takes the sixteen-pixel loops. The
// choice is made again on every KeyedRows and ColourRun call.
Lanes Widest() {
  if (Supported(Lanes::Avx512)) return Lanes::Avx512;
  if (Supported(Lanes::Avx2)) return Lanes::Avx2;
  return Supported(Lanes::Sse2) ? Lanes::Sse2 : Lanes::Plain;
}
}  // namespace

void KeyedRows(BlendMode mode, int p, std::uint32_t* out, int outPitch, const std::uint32_t* src, int srcPitch, int n,
               int rows, bool backwards) {
  KeyedRowsWith(Widest(), mode, p, out, outPitch, src, srcPitch, n, rows, backwards);
}

void ColourRun(BlendMode mode, int p, std::uint32_t* out, int n, std::uint32_t colour) {
  ColourRunWith(Widest(), mode, p, out, n, colour);
}

std::uint32_t BlendPixel(BlendMode mode, int p, std::uint32_t below, std::uint32_t source) {
  // result starts as the source, and that value stands if mode matches none of WithMode's cases.
  std::uint32_t result = source;
  WithMode(mode, [&]<BlendMode M>() { result = Blend<M>(p, below, source); });
  return result;
}

}  // namespace zalmoa::kernels
