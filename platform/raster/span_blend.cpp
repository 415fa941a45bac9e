#include "platform/raster/span_blend.h"

#include "platform/raster/pixel_math.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat::raster {

namespace {

enum class Tint { None, Alpha, Full };

template <Tint kTint>
inline void BlendOne(std::uint32_t* dst, std::uint32_t t, std::uint32_t colour) {
  if constexpr (kTint == Tint::None) {
    BlendPixel(dst, t);
  } else if constexpr (kTint == Tint::Alpha) {
    BlendPixel(dst, (t & 0xFFFFFFu) | (Modulate(t >> 24, colour >> 24) << 24));
  } else {
    BlendPixel(dst, ModulateArgb(t, colour));
  }
}

#if defined(__SSE2__)

// x / 255 rounded, per unsigned 16-bit lane, for x <= 65025.
inline __m128i Div255Lanes(__m128i x) {
  x = _mm_add_epi16(x, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

inline __m128i AlphaLanes(__m128i pixels16) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// s (two pixels in 16-bit lanes) over d with alpha lanes a.
inline __m128i BlendLanes(__m128i s, __m128i d, __m128i a) {
  const __m128i inverse = _mm_sub_epi16(_mm_set1_epi16(255), a);
  return Div255Lanes(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, inverse)));
}

template <Tint kTint>
void Run(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t colour) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i alphaMax = _mm_set1_epi32(255);
  const __m128i colourLanes = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), zero);
  const __m128i tintAlpha = _mm_set1_epi32(static_cast<int>(colour >> 24));
  int k = 0;
  for (; k + 4 <= count; k += 4) {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + k));
    if constexpr (kTint == Tint::Full) {
      const __m128i lo = Div255Lanes(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), colourLanes));
      const __m128i hi = Div255Lanes(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), colourLanes));
      s = _mm_packus_epi16(lo, hi);
    } else if constexpr (kTint == Tint::Alpha) {
      const __m128i a = Div255Lanes(_mm_mullo_epi16(_mm_srli_epi32(s, 24), tintAlpha));
      s = _mm_or_si128(_mm_and_si128(s, _mm_set1_epi32(0xFFFFFF)), _mm_slli_epi32(a, 24));
    }
    const __m128i alpha = _mm_srli_epi32(s, 24);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) continue;
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaMax)) == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + k), s);
      continue;
    }
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + k));
    const __m128i slo = _mm_unpacklo_epi8(s, zero), shi = _mm_unpackhi_epi8(s, zero);
    const __m128i lo = BlendLanes(slo, _mm_unpacklo_epi8(d, zero), AlphaLanes(slo));
    const __m128i hi = BlendLanes(shi, _mm_unpackhi_epi8(d, zero), AlphaLanes(shi));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + k), _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
  }
  for (; k < count; ++k) BlendOne<kTint>(dst + k, src[k], colour);
}

#else

template <Tint kTint>
void Run(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t colour) {
  for (int k = 0; k < count; ++k) BlendOne<kTint>(dst + k, src[k], colour);
}

#endif

}  // namespace

void BlendTexels(std::uint32_t* dst, const std::uint32_t* src, int count) { Run<Tint::None>(dst, src, count, 0); }

void BlendTexelsAlpha(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t alpha) {
  Run<Tint::Alpha>(dst, src, count, alpha << 24);
}

void BlendTexelsTinted(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t colour) {
  Run<Tint::Full>(dst, src, count, colour);
}

void BlendColour(std::uint32_t* dst, int count, std::uint32_t colour) {
  const std::uint32_t a = colour >> 24;
  if (a == 0) return;
  if (a == 255) {
    for (int k = 0; k < count; ++k) dst[k] = colour;
    return;
  }
  int k = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i lanes = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), zero);
  const __m128i alpha = _mm_set1_epi16(static_cast<short>(a));
  const __m128i weighted = _mm_mullo_epi16(lanes, alpha);
  const __m128i inverse = _mm_set1_epi16(static_cast<short>(255 - a));
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  for (; k + 4 <= count; k += 4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + k));
    const __m128i lo = Div255Lanes(_mm_add_epi16(weighted, _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), inverse)));
    const __m128i hi = Div255Lanes(_mm_add_epi16(weighted, _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), inverse)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + k), _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
  }
#endif
  const std::uint64_t src = SpreadRgb(colour) * a;
  for (; k < count; ++k) dst[k] = BlendSpread(src, dst[k], 255 - a);
}

}  // namespace plat::raster
