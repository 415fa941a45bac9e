#include "platform/raster/span_blend.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "platform/raster/pixel_math.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif
#endif

namespace plat::raster {

namespace {

enum class Tint { None, Alpha, Full };

// Modulating by 255 changes nothing: a white colour leaves the texel as it is, white with alpha only
// its alpha.
Tint TintOf(std::uint32_t colour) {
  if (colour == 0xFFFFFFFFu) return Tint::None;
  return (colour & 0xFFFFFFu) == 0xFFFFFFu ? Tint::Alpha : Tint::Full;
}

std::uint64_t PlaneAt(std::uint64_t base, std::uint64_t dx, std::uint64_t dy, int x, int y) {
  return base + dx * static_cast<std::uint64_t>(static_cast<std::int64_t>(x)) +
         dy * static_cast<std::uint64_t>(static_cast<std::int64_t>(y));
}

constexpr int kPrefetchAhead = 3;

// One texel modulated by the colour over *dst, by the per-pixel formulas.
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

// x / 255 rounded, per unsigned 16-bit lane, for x <= 65025: ((x + 128) * 257) >> 16, which equals
// Div255's ((x + 128) + ((x + 128) >> 8)) >> 8 for every such x.
inline __m128i Div255Lanes(__m128i x) {
  return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

inline __m128i AlphaLanes(__m128i pixels16) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// s (two pixels in 16-bit lanes) over d with alpha lanes a.
inline __m128i BlendLanes(__m128i s, __m128i d, __m128i a) {
  const __m128i inverse = _mm_sub_epi16(_mm_set1_epi16(255), a);
  return Div255Lanes(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, inverse)));
}

// The alpha bytes (byte 3 of each pixel) in the mask of a byte comparison.
constexpr int kAlphaBytes = 0x8888;

inline bool AllClear(__m128i s) {
  return (_mm_movemask_epi8(_mm_cmpeq_epi8(s, _mm_setzero_si128())) & kAlphaBytes) == kAlphaBytes;
}

inline bool AllOpaque(__m128i s) {
  return (_mm_movemask_epi8(_mm_cmpeq_epi8(s, _mm_set1_epi32(-1))) & kAlphaBytes) == kAlphaBytes;
}

// The colour a run is modulated by, spread for the four-pixel arithmetic.
struct TintLanes {
  explicit TintLanes(std::uint32_t colour)
      : channels(_mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), _mm_setzero_si128())),
        alpha(_mm_set1_epi32(static_cast<int>(colour >> 24))) {}
  __m128i channels;  // a, r, g, b of the colour in 16-bit lanes, twice
  __m128i alpha;     // its alpha in 32-bit lanes
};

template <Tint kTint>
inline __m128i ApplyTint(__m128i s, const TintLanes& tint) {
  if constexpr (kTint == Tint::Full) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i lo = Div255Lanes(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), tint.channels));
    const __m128i hi = Div255Lanes(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), tint.channels));
    return _mm_packus_epi16(lo, hi);
  } else if constexpr (kTint == Tint::Alpha) {
    const __m128i a = Div255Lanes(_mm_mullo_epi16(_mm_srli_epi32(s, 24), tint.alpha));
    return _mm_or_si128(_mm_and_si128(s, _mm_set1_epi32(0xFFFFFF)), _mm_slli_epi32(a, 24));
  } else {
    return s;
  }
}

// Four source pixels, already modulated, over dst. Modulation can take a group to alpha 0, so the
// clear test is repeated after it (kMayBeClear); testOpaque is worth its branch only where groups of
// four opaque pixels come in runs.
template <bool kMayBeClear>
inline void BlendFour(std::uint32_t* dst, __m128i s, bool testOpaque) {
  if constexpr (kMayBeClear) {
    if (AllClear(s)) return;
  }
  if (testOpaque && AllOpaque(s)) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), s);
    return;
  }
  const __m128i zero = _mm_setzero_si128();
  const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
  const __m128i slo = _mm_unpacklo_epi8(s, zero), shi = _mm_unpackhi_epi8(s, zero);
  const __m128i lo = BlendLanes(slo, _mm_unpacklo_epi8(d, zero), AlphaLanes(slo));
  const __m128i hi = BlendLanes(shi, _mm_unpackhi_epi8(d, zero), AlphaLanes(shi));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst),
                   _mm_or_si128(_mm_packus_epi16(lo, hi), _mm_set1_epi32(static_cast<int>(0xFF000000u))));
}

// One to three source pixels at the end of a run, through the same four-pixel code: the lanes past the
// end have alpha 0 and leave their (copied) target pixels as they were.
template <Tint kTint>
inline void BlendTail(std::uint32_t* dst, __m128i source, int count, const TintLanes& tint) {
  if (AllClear(source)) return;
  std::uint32_t d[4] = {dst[0], 0, 0, 0};
  if (count > 1) d[1] = dst[1];
  if (count > 2) d[2] = dst[2];
  BlendFour<kTint != Tint::None>(d, ApplyTint<kTint>(source, tint), false);
  dst[0] = d[0];
  if (count > 1) dst[1] = d[1];
  if (count > 2) dst[2] = d[2];
}

// The last one to three pixels of a run go one by one: gathering them into a group of four costs more
// than blending them (and often the whole run is that short).
template <Tint kTint>
inline void RunWith(std::uint32_t* dst, const std::uint32_t* src, int count, const TintLanes& tint,
                    std::uint32_t colour) {
  int k = 0;
  for (; k + 4 <= count; k += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + k));
    if (AllClear(s)) continue;
    BlendFour<kTint != Tint::None>(dst + k, ApplyTint<kTint>(s, tint), true);
  }
  for (; k < count; ++k)
    if (src[k] >> 24) BlendOne<kTint>(dst + k, src[k], colour);
}

template <Tint kTint>
void Run(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t colour) {
  RunWith<kTint>(dst, src, count, TintLanes(colour), colour);
}

// Opaque texels modulated by an opaque colour: opaque results, written without reading the target.
void TintOpaque(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t colour) {
  const TintLanes tint(colour);
  int k = 0;
  for (; k + 4 <= count; k += 4)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + k),
                     ApplyTint<Tint::Full>(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + k)), tint));
  for (; k < count; ++k) dst[k] = ModulateArgb(src[k], colour);
}

// -1 in the lanes where a < b as unsigned numbers.
inline __m128i Below(__m128i a, __m128i b) {
  const __m128i sign = _mm_set1_epi32(static_cast<int>(0x80000000u));
  return _mm_cmpgt_epi32(_mm_xor_si128(b, sign), _mm_xor_si128(a, sign));
}

// The steps of one coordinate for four neighbouring pixels, in 32-bit halves.
struct FourSteps {
  FourSteps(const std::uint32_t* low, const std::uint32_t* high)
      : offsetLow(_mm_loadu_si128(reinterpret_cast<const __m128i*>(low))),
        offsetHigh(_mm_loadu_si128(reinterpret_cast<const __m128i*>(high))),
        stepLow(_mm_set1_epi32(static_cast<int>(low[4]))),
        stepHigh(_mm_set1_epi32(static_cast<int>(high[4]))) {}
  __m128i offsetLow, offsetHigh, stepLow, stepHigh;
};

// A 32.32 coordinate at four neighbouring pixels, as low and high 32-bit halves in lanes, stepped four
// pixels at a time with the carry between the halves: exactly the 64-bit sums.
class FourCoordinates {
 public:
  FourCoordinates(std::uint64_t start, const FourSteps& steps) : steps_(steps) {
    low_ = _mm_add_epi32(_mm_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(start))), steps.offsetLow);
    high_ = _mm_sub_epi32(
        _mm_add_epi32(_mm_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(start >> 32))), steps.offsetHigh),
        Below(low_, steps.offsetLow));
  }
  // The whole texel parts.
  __m128i High() const { return high_; }
  void Step() {
    low_ = _mm_add_epi32(low_, steps_.stepLow);
    high_ = _mm_sub_epi32(_mm_add_epi32(high_, steps_.stepHigh), Below(low_, steps_.stepLow));
  }

 private:
  const FourSteps& steps_;
  __m128i low_, high_;
};

template <Tint kTint, bool kTurned>
void WalkRuns(const PixelRun* runs, int count, const TexelWalk& walk, std::uint32_t colour) {
  const TintLanes tint(colour);
  const FourSteps sSteps(walk.sLow, walk.sHigh), tSteps(walk.tLow, walk.tHigh);
  const __m128i wmask = _mm_set1_epi32(static_cast<int>(walk.widthMask));
  const __m128i hmask = _mm_set1_epi32(static_cast<int>(walk.heightMask));
  const __m128i shift = _mm_cvtsi32_si128(walk.widthShift);
  static const std::int32_t kTailLanes[7] = {-1, -1, -1, 0, 0, 0, 0};
  for (int r = 0; r < count; ++r) {
    // Runs of small shapes land anywhere on the target, whose rows are far apart in memory.
    if (r + kPrefetchAhead < count) PrefetchPixels(runs[r + kPrefetchAhead].dst, runs[r + kPrefetchAhead].count, true);
    const PixelRun& run = runs[r];
    const std::uint64_t s0 = PlaneAt(walk.sBase, walk.sdx, walk.sdy, run.x, run.y);
    const std::uint64_t t0 = PlaneAt(walk.tBase, walk.tdx, walk.tdy, run.x, run.y);
    FourCoordinates s(s0, sSteps), t(t0, tSteps);
    const std::uint32_t* texels =
        kTurned ? walk.texels
                : walk.texels + (static_cast<std::size_t>(static_cast<std::uint32_t>(t0 >> 32) & walk.heightMask)
                                 << walk.widthShift);
    // The texels of the next four pixels; the indices are masked, so every lane reads inside the texture.
    const auto gather = [&]() {
      __m128i index = _mm_and_si128(s.High(), wmask);
      s.Step();
      if constexpr (kTurned) {
        index = _mm_or_si128(index, _mm_sll_epi32(_mm_and_si128(t.High(), hmask), shift));
        t.Step();
      }
      const auto at = [&](__m128i lane) {
        return _mm_cvtsi32_si128(static_cast<int>(texels[static_cast<std::uint32_t>(_mm_cvtsi128_si32(lane))]));
      };
      const __m128i t01 = _mm_unpacklo_epi32(at(index), at(_mm_shuffle_epi32(index, 1)));
      const __m128i t23 = _mm_unpacklo_epi32(at(_mm_shuffle_epi32(index, 2)), at(_mm_shuffle_epi32(index, 3)));
      return _mm_unpacklo_epi64(t01, t23);
    };
    std::uint32_t* dst = run.dst;
    int k = 0;
    for (; k + 4 <= run.count; k += 4) {
      const __m128i texel = gather();
      if (AllClear(texel)) continue;
      // Sampled texels rarely come in fours of one kind: blending them all beats guessing.
      BlendFour<false>(dst + k, ApplyTint<kTint>(texel, tint), false);
    }
    if (k < run.count) {
      const int left = run.count - k;
      const __m128i keep = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kTailLanes + 3 - left));
      BlendTail<kTint>(dst + k, _mm_and_si128(gather(), keep), left, tint);
    }
  }
}

void Colour(std::uint32_t* dst, int count, std::uint32_t colour) {
  const std::uint32_t a = colour >> 24;
  const __m128i zero = _mm_setzero_si128();
  const __m128i lanes = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), zero);
  const __m128i alpha = _mm_set1_epi16(static_cast<short>(a));
  const __m128i weighted = _mm_mullo_epi16(lanes, alpha);
  const __m128i inverse = _mm_set1_epi16(static_cast<short>(255 - a));
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  int k = 0;
  for (; k + 4 <= count; k += 4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + k));
    const __m128i lo = Div255Lanes(_mm_add_epi16(weighted, _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), inverse)));
    const __m128i hi = Div255Lanes(_mm_add_epi16(weighted, _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), inverse)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + k), _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
  }
  const std::uint64_t src = SpreadRgb(colour) * a;
  for (; k < count; ++k) dst[k] = BlendSpread(src, dst[k], 255 - a);
}

#else

template <Tint kTint>
void Run(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t colour) {
  for (int k = 0; k < count; ++k)
    if (src[k] >> 24) BlendOne<kTint>(dst + k, src[k], colour);
}

void TintOpaque(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t colour) {
  for (int k = 0; k < count; ++k) dst[k] = ModulateArgb(src[k], colour);
}

template <Tint kTint, bool kTurned>
void WalkRuns(const PixelRun* runs, int count, const TexelWalk& walk, std::uint32_t colour) {
  for (int r = 0; r < count; ++r) {
    const PixelRun& run = runs[r];
    std::uint64_t s = PlaneAt(walk.sBase, walk.sdx, walk.sdy, run.x, run.y);
    std::uint64_t t = PlaneAt(walk.tBase, walk.tdx, walk.tdy, run.x, run.y);
    for (int k = 0; k < run.count; ++k, s += walk.sdx, t += walk.tdx) {
      const std::uint32_t col = static_cast<std::uint32_t>(s >> 32) & walk.widthMask;
      const std::uint32_t line = static_cast<std::uint32_t>(t >> 32) & walk.heightMask;
      const std::uint32_t texel = walk.texels[(static_cast<std::size_t>(line) << walk.widthShift) | col];
      if (texel >> 24) BlendOne<kTint>(run.dst + k, texel, colour);
    }
  }
}

void Colour(std::uint32_t* dst, int count, std::uint32_t colour) {
  const std::uint32_t a = colour >> 24;
  const std::uint64_t src = SpreadRgb(colour) * a;
  for (int k = 0; k < count; ++k) dst[k] = BlendSpread(src, dst[k], 255 - a);
}

#endif

#if defined(__SSE2__) && defined(__x86_64__) && defined(__GNUC__)
#define PLUMQUILL_AVX2_KERNELS 1

// The eight-pixel versions of the four-pixel code above, compiled for AVX2 whatever the build's target,
// and only called where the CPU has it. 128-bit lanes unpack and pack alike, so the per-channel
// arithmetic is the same lane for lane.
namespace avx2 {

#define PLUMQUILL_AVX2 __attribute__((target("avx2")))

PLUMQUILL_AVX2 inline __m256i Div255Lanes(__m256i x) {
  return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

PLUMQUILL_AVX2 inline __m256i AlphaLanes(__m256i pixels16) {
  return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(pixels16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

PLUMQUILL_AVX2 inline __m256i BlendLanes(__m256i s, __m256i d, __m256i a) {
  const __m256i inverse = _mm256_sub_epi16(_mm256_set1_epi16(255), a);
  return Div255Lanes(_mm256_add_epi16(_mm256_mullo_epi16(s, a), _mm256_mullo_epi16(d, inverse)));
}

PLUMQUILL_AVX2 inline __m256i AlphaMask() { return _mm256_set1_epi32(static_cast<int>(0xFF000000u)); }
PLUMQUILL_AVX2 inline bool AllClear(__m256i s) { return _mm256_testz_si256(s, AlphaMask()) != 0; }
PLUMQUILL_AVX2 inline bool AllOpaque(__m256i s) { return _mm256_testc_si256(s, AlphaMask()) != 0; }

struct TintLanes8 {
  PLUMQUILL_AVX2 explicit TintLanes8(std::uint32_t colour)
      : channels(_mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(colour)), _mm256_setzero_si256())),
        alpha(_mm256_set1_epi32(static_cast<int>(colour >> 24))) {}
  __m256i channels;
  __m256i alpha;
};

template <Tint kTint>
PLUMQUILL_AVX2 inline __m256i ApplyTint(__m256i s, const TintLanes8& tint) {
  if constexpr (kTint == Tint::Full) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lo = Div255Lanes(_mm256_mullo_epi16(_mm256_unpacklo_epi8(s, zero), tint.channels));
    const __m256i hi = Div255Lanes(_mm256_mullo_epi16(_mm256_unpackhi_epi8(s, zero), tint.channels));
    return _mm256_packus_epi16(lo, hi);
  } else if constexpr (kTint == Tint::Alpha) {
    const __m256i a = Div255Lanes(_mm256_mullo_epi16(_mm256_srli_epi32(s, 24), tint.alpha));
    return _mm256_or_si256(_mm256_and_si256(s, _mm256_set1_epi32(0xFFFFFF)), _mm256_slli_epi32(a, 24));
  } else {
    return s;
  }
}

// Eight source pixels, each with its own alpha, over eight target pixels: the opaque results.
PLUMQUILL_AVX2 inline __m256i Over(__m256i s, __m256i d) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i slo = _mm256_unpacklo_epi8(s, zero), shi = _mm256_unpackhi_epi8(s, zero);
  const __m256i lo = BlendLanes(slo, _mm256_unpacklo_epi8(d, zero), AlphaLanes(slo));
  const __m256i hi = BlendLanes(shi, _mm256_unpackhi_epi8(d, zero), AlphaLanes(shi));
  return _mm256_or_si256(_mm256_packus_epi16(lo, hi), AlphaMask());
}

template <bool kMayBeClear>
PLUMQUILL_AVX2 inline void BlendEight(std::uint32_t* dst, __m256i s, bool testOpaque) {
  if constexpr (kMayBeClear) {
    if (AllClear(s)) return;
  }
  if (testOpaque && AllOpaque(s)) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), s);
    return;
  }
  const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), Over(s, d));
}

// -1 in the first count lanes (0 to 8), 0 in the others.
PLUMQUILL_AVX2 inline __m256i FirstLanes(int count) {
  return _mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

// The first count pixels (1 to 7) of eight blended as BlendEight would, neither reading nor writing
// the others; source lanes beyond count must be clear.
PLUMQUILL_AVX2 inline void BlendEightMasked(std::uint32_t* dst, __m256i s, __m256i lanes) {
  if (AllClear(s)) return;
  const __m256i d = _mm256_maskload_epi32(reinterpret_cast<const int*>(dst), lanes);
  _mm256_maskstore_epi32(reinterpret_cast<int*>(dst), lanes, Over(s, d));
}

template <Tint kTint>
PLUMQUILL_AVX2 void Run(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t colour) {
  const TintLanes8 tint(colour);
  int k = 0;
  for (; k + 8 <= count; k += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + k));
    if (AllClear(s)) continue;
    BlendEight<kTint != Tint::None>(dst + k, ApplyTint<kTint>(s, tint), true);
  }
  // The last one to seven pixels as one masked group: neither source nor target is touched beyond them.
  if (k < count) {
    const __m256i lanes = FirstLanes(count - k);
    const __m256i s = _mm256_maskload_epi32(reinterpret_cast<const int*>(src + k), lanes);
    BlendEightMasked(dst + k, ApplyTint<kTint>(s, tint), lanes);
  }
}

PLUMQUILL_AVX2 void TintOpaque(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t colour) {
  const TintLanes8 tint(colour);
  int k = 0;
  for (; k + 8 <= count; k += 8)
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + k),
                        ApplyTint<Tint::Full>(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + k)), tint));
  if (k < count) plat::raster::TintOpaque(dst + k, src + k, count - k, colour);
}

PLUMQUILL_AVX2 inline __m256i Below(__m256i a, __m256i b) {
  const __m256i sign = _mm256_set1_epi32(static_cast<int>(0x80000000u));
  return _mm256_cmpgt_epi32(_mm256_xor_si256(b, sign), _mm256_xor_si256(a, sign));
}

// A 32.32 coordinate at eight neighbouring pixels in 32-bit halves, stepped eight pixels at a time
// with the carry between the halves: exactly the 64-bit sums.
struct EightCoordinates {
  PLUMQUILL_AVX2 EightCoordinates(std::uint64_t start, const std::uint32_t* low, const std::uint32_t* high)
      : stepLow(_mm256_set1_epi32(static_cast<int>(low[TexelWalk::kLanes]))),
        stepHigh(_mm256_set1_epi32(static_cast<int>(high[TexelWalk::kLanes]))) {
    const __m256i offsetLow = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(low));
    const __m256i offsetHigh = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(high));
    lowHalf = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(start))), offsetLow);
    highHalf = _mm256_sub_epi32(
        _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(start >> 32))), offsetHigh),
        Below(lowHalf, offsetLow));
  }
  PLUMQUILL_AVX2 void Step() {
    lowHalf = _mm256_add_epi32(lowHalf, stepLow);
    highHalf = _mm256_sub_epi32(_mm256_add_epi32(highHalf, stepHigh), Below(lowHalf, stepLow));
  }
  __m256i stepLow, stepHigh, lowHalf, highHalf;
};

// The texels of the next eight pixels, the coordinates stepped past them; the indices are masked, so
// every lane reads inside the texture.
template <bool kTurned>
PLUMQUILL_AVX2 inline __m256i Gather(const std::uint32_t* texels, EightCoordinates& s, EightCoordinates& t,
                                     __m256i wmask, __m256i hmask, __m128i shift) {
  __m256i index = _mm256_and_si256(s.highHalf, wmask);
  s.Step();
  if constexpr (kTurned) {
    index = _mm256_or_si256(index, _mm256_sll_epi32(_mm256_and_si256(t.highHalf, hmask), shift));
    t.Step();
  }
  return _mm256_i32gather_epi32(reinterpret_cast<const int*>(texels), index, 4);
}

template <Tint kTint, bool kTurned>
PLUMQUILL_AVX2 void WalkRuns(const PixelRun* runs, int count, const TexelWalk& walk, std::uint32_t colour) {
  const TintLanes8 tint(colour);
  const __m256i wmask = _mm256_set1_epi32(static_cast<int>(walk.widthMask));
  const __m256i hmask = _mm256_set1_epi32(static_cast<int>(walk.heightMask));
  const __m128i shift = _mm_cvtsi32_si128(walk.widthShift);
  for (int r = 0; r < count; ++r) {
    if (r + kPrefetchAhead < count) PrefetchPixels(runs[r + kPrefetchAhead].dst, runs[r + kPrefetchAhead].count, true);
    const PixelRun& run = runs[r];
    const std::uint64_t s0 = PlaneAt(walk.sBase, walk.sdx, walk.sdy, run.x, run.y);
    const std::uint64_t t0 = PlaneAt(walk.tBase, walk.tdx, walk.tdy, run.x, run.y);
    EightCoordinates s(s0, walk.sLow, walk.sHigh), t(t0, walk.tLow, walk.tHigh);
    const std::uint32_t* texels =
        kTurned ? walk.texels
                : walk.texels + (static_cast<std::size_t>(static_cast<std::uint32_t>(t0 >> 32) & walk.heightMask)
                                 << walk.widthShift);
    std::uint32_t* dst = run.dst;
    int k = 0;
    for (; k + 8 <= run.count; k += 8) {
      const __m256i texel = Gather<kTurned>(texels, s, t, wmask, hmask, shift);
      if (AllClear(texel)) continue;
      BlendEight<false>(dst + k, ApplyTint<kTint>(texel, tint), false);
    }
    // The last one to seven pixels as one masked group (the gather reads inside the texture for every lane).
    if (k < run.count) {
      const __m256i lanes = FirstLanes(run.count - k);
      const __m256i texel = _mm256_and_si256(Gather<kTurned>(texels, s, t, wmask, hmask, shift), lanes);
      BlendEightMasked(dst + k, ApplyTint<kTint>(texel, tint), lanes);
    }
  }
}

#undef PLUMQUILL_AVX2

}  // namespace avx2

// Runs of texels and turned walks sixteen pixels at a time, only called where the CPU has AVX-512 (BW):
// most rows of a small turned shape (a particle) are one group, its last pixels masked in the same
// group. The arithmetic is the eight-pixel code's, lane for lane.
namespace avx512 {

#define PLUMQUILL_AVX512 __attribute__((target("avx2,avx512f,avx512bw")))

PLUMQUILL_AVX512 inline __m512i Div255Lanes(__m512i x) {
  return _mm512_mulhi_epu16(_mm512_add_epi16(x, _mm512_set1_epi16(128)), _mm512_set1_epi16(257));
}

PLUMQUILL_AVX512 inline __m512i BlendLanes(__m512i s, __m512i d) {
  const __m512i a = _mm512_shufflehi_epi16(_mm512_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  const __m512i inverse = _mm512_sub_epi16(_mm512_set1_epi16(255), a);
  return Div255Lanes(_mm512_add_epi16(_mm512_mullo_epi16(s, a), _mm512_mullo_epi16(d, inverse)));
}

PLUMQUILL_AVX512 inline __m512i AlphaMask() { return _mm512_set1_epi32(static_cast<int>(0xFF000000u)); }

template <Tint kTint>
PLUMQUILL_AVX512 inline __m512i ApplyTint(__m512i s, __m512i channels, __m512i alpha) {
  if constexpr (kTint == Tint::Full) {
    const __m512i zero = _mm512_setzero_si512();
    const __m512i lo = Div255Lanes(_mm512_mullo_epi16(_mm512_unpacklo_epi8(s, zero), channels));
    const __m512i hi = Div255Lanes(_mm512_mullo_epi16(_mm512_unpackhi_epi8(s, zero), channels));
    return _mm512_packus_epi16(lo, hi);
  } else if constexpr (kTint == Tint::Alpha) {
    const __m512i a = Div255Lanes(_mm512_mullo_epi16(_mm512_maskz_srli_epi32(0xFFFF, s, 24), alpha));
    return _mm512_or_si512(_mm512_and_si512(s, _mm512_set1_epi32(0xFFFFFF)), _mm512_maskz_slli_epi32(0xFFFF, a, 24));
  } else {
    (void)channels;
    (void)alpha;
    return s;
  }
}

// Sixteen source pixels over sixteen target pixels: the opaque results.
PLUMQUILL_AVX512 inline __m512i Over(__m512i s, __m512i d) {
  const __m512i zero = _mm512_setzero_si512();
  const __m512i lo = BlendLanes(_mm512_unpacklo_epi8(s, zero), _mm512_unpacklo_epi8(d, zero));
  const __m512i hi = BlendLanes(_mm512_unpackhi_epi8(s, zero), _mm512_unpackhi_epi8(d, zero));
  return _mm512_or_si512(_mm512_packus_epi16(lo, hi), AlphaMask());
}

// A 32.32 coordinate at sixteen neighbouring pixels in 32-bit halves, stepped sixteen pixels at a time
// with the carry between the halves.
struct SixteenCoordinates {
  PLUMQUILL_AVX512 SixteenCoordinates(std::uint64_t start, __m512i offsetLow, __m512i offsetHigh, __m512i stepLow_,
                                      __m512i stepHigh_)
      : stepLow(stepLow_), stepHigh(stepHigh_) {
    lowHalf = _mm512_add_epi32(_mm512_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(start))), offsetLow);
    highHalf =
        _mm512_add_epi32(_mm512_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(start >> 32))), offsetHigh);
    highHalf =
        _mm512_mask_add_epi32(highHalf, _mm512_cmplt_epu32_mask(lowHalf, offsetLow), highHalf, _mm512_set1_epi32(1));
  }
  PLUMQUILL_AVX512 void Step() {
    lowHalf = _mm512_add_epi32(lowHalf, stepLow);
    highHalf = _mm512_add_epi32(highHalf, stepHigh);
    highHalf =
        _mm512_mask_add_epi32(highHalf, _mm512_cmplt_epu32_mask(lowHalf, stepLow), highHalf, _mm512_set1_epi32(1));
  }
  __m512i stepLow, stepHigh, lowHalf, highHalf;
};

// i * step for the lanes i = 0 to 15, and 16 * step, in 32-bit halves.
struct LaneSteps {
  PLUMQUILL_AVX512 explicit LaneSteps(std::uint64_t step) {
    alignas(64) std::uint32_t low[16], high[16];
    for (int i = 0; i < 16; ++i) {
      const std::uint64_t v = step * static_cast<std::uint64_t>(i);
      low[i] = static_cast<std::uint32_t>(v);
      high[i] = static_cast<std::uint32_t>(v >> 32);
    }
    offsetLow = _mm512_load_si512(low);
    offsetHigh = _mm512_load_si512(high);
    stepLow = _mm512_set1_epi32(static_cast<int>(static_cast<std::uint32_t>(step * 16)));
    stepHigh = _mm512_set1_epi32(static_cast<int>(static_cast<std::uint32_t>((step * 16) >> 32)));
  }
  PLUMQUILL_AVX512 SixteenCoordinates At(std::uint64_t start) const {
    return SixteenCoordinates(start, offsetLow, offsetHigh, stepLow, stepHigh);
  }
  __m512i offsetLow, offsetHigh, stepLow, stepHigh;
};

template <Tint kTint>
PLUMQUILL_AVX512 void TurnedWalkRuns(const PixelRun* runs, int count, const TexelWalk& walk, std::uint32_t colour) {
  const __m512i channels = _mm512_unpacklo_epi8(_mm512_set1_epi32(static_cast<int>(colour)), _mm512_setzero_si512());
  const __m512i alpha = _mm512_set1_epi32(static_cast<int>(colour >> 24));
  const __m512i wmask = _mm512_set1_epi32(static_cast<int>(walk.widthMask));
  const __m512i hmask = _mm512_set1_epi32(static_cast<int>(walk.heightMask));
  const __m128i shift = _mm_cvtsi32_si128(walk.widthShift);
  const LaneSteps sSteps(walk.sdx), tSteps(walk.tdx);
  const int* texels = reinterpret_cast<const int*>(walk.texels);
  for (int r = 0; r < count; ++r) {
    if (r + kPrefetchAhead < count) PrefetchPixels(runs[r + kPrefetchAhead].dst, runs[r + kPrefetchAhead].count, true);
    const PixelRun& run = runs[r];
    SixteenCoordinates s = sSteps.At(PlaneAt(walk.sBase, walk.sdx, walk.sdy, run.x, run.y));
    SixteenCoordinates t = tSteps.At(PlaneAt(walk.tBase, walk.tdx, walk.tdy, run.x, run.y));
    int* dst = reinterpret_cast<int*>(run.dst);
    for (int k = 0; k < run.count; k += 16) {
      // The lanes of the row; the indices are masked, so every lane read lies inside the texture.
      const int left = run.count - k;
      const __mmask16 lanes = left >= 16 ? static_cast<__mmask16>(0xFFFF) : static_cast<__mmask16>((1u << left) - 1);
      const __m512i index = _mm512_or_si512(_mm512_and_si512(s.highHalf, wmask),
                                            _mm512_maskz_sll_epi32(0xFFFF, _mm512_and_si512(t.highHalf, hmask), shift));
      s.Step();
      t.Step();
      const __m512i texel = _mm512_mask_i32gather_epi32(_mm512_setzero_si512(), lanes, index, texels, 4);
      if (_mm512_test_epi32_mask(texel, AlphaMask()) == 0) continue;
      const __m512i d = _mm512_maskz_loadu_epi32(lanes, dst + k);
      _mm512_mask_storeu_epi32(dst + k, lanes, Over(ApplyTint<kTint>(texel, channels, alpha), d));
    }
  }
}

// A run of texels modulated by the colour over dst, sixteen at a time, the last ones masked: clear
// groups are passed over, opaque ones written without reading the target.
template <Tint kTint>
PLUMQUILL_AVX512 void Run(std::uint32_t* dst_, const std::uint32_t* src_, int count, std::uint32_t colour) {
  const __m512i channels = _mm512_unpacklo_epi8(_mm512_set1_epi32(static_cast<int>(colour)), _mm512_setzero_si512());
  const __m512i alpha = _mm512_set1_epi32(static_cast<int>(colour >> 24));
  int* dst = reinterpret_cast<int*>(dst_);
  const int* src = reinterpret_cast<const int*>(src_);
  for (int k = 0; k < count; k += 16) {
    const int left = count - k;
    const __mmask16 lanes = left >= 16 ? static_cast<__mmask16>(0xFFFF) : static_cast<__mmask16>((1u << left) - 1);
    const __m512i texel = _mm512_maskz_loadu_epi32(lanes, src + k);
    if (_mm512_test_epi32_mask(texel, AlphaMask()) == 0) continue;
    const __m512i s = ApplyTint<kTint>(texel, channels, alpha);
    if constexpr (kTint != Tint::None) {
      if (_mm512_test_epi32_mask(s, AlphaMask()) == 0) continue;
    }
    if ((_mm512_cmpeq_epi32_mask(_mm512_and_si512(s, AlphaMask()), AlphaMask()) & lanes) == lanes) {
      _mm512_mask_storeu_epi32(dst + k, lanes, s);
      continue;
    }
    const __m512i d = _mm512_maskz_loadu_epi32(lanes, dst + k);
    _mm512_mask_storeu_epi32(dst + k, lanes, Over(s, d));
  }
}

bool CpuHasAvx512() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
}

#undef PLUMQUILL_AVX512

}  // namespace avx512

#endif

// The kernels of one instruction set, by tint (none, alpha, full) and, for walks, by whether the texel
// row changes along a pixel row.
using RunKernel = void (*)(std::uint32_t*, const std::uint32_t*, int, std::uint32_t);
using WalkKernel = void (*)(const PixelRun*, int, const TexelWalk&, std::uint32_t);
struct Kernels {
  RunKernel run[3];
  RunKernel tintOpaque;
  WalkKernel walk[3][2];
};

constexpr Kernels kBaseKernels = {
    {Run<Tint::None>, Run<Tint::Alpha>, Run<Tint::Full>},
    TintOpaque,
    {{WalkRuns<Tint::None, false>, WalkRuns<Tint::None, true>},
     {WalkRuns<Tint::Alpha, false>, WalkRuns<Tint::Alpha, true>},
     {WalkRuns<Tint::Full, false>, WalkRuns<Tint::Full, true>}},
};

#if defined(PLUMQUILL_AVX2_KERNELS)
constexpr Kernels kAvx2Kernels = {
    {avx2::Run<Tint::None>, avx2::Run<Tint::Alpha>, avx2::Run<Tint::Full>},
    avx2::TintOpaque,
    {{avx2::WalkRuns<Tint::None, false>, avx2::WalkRuns<Tint::None, true>},
     {avx2::WalkRuns<Tint::Alpha, false>, avx2::WalkRuns<Tint::Alpha, true>},
     {avx2::WalkRuns<Tint::Full, false>, avx2::WalkRuns<Tint::Full, true>}},
};

// The AVX2 kernels with the sixteen-pixel runs and turned walks.
constexpr Kernels kAvx512Kernels = {
    {avx512::Run<Tint::None>, avx512::Run<Tint::Alpha>, avx512::Run<Tint::Full>},
    avx2::TintOpaque,
    {{avx2::WalkRuns<Tint::None, false>, avx512::TurnedWalkRuns<Tint::None>},
     {avx2::WalkRuns<Tint::Alpha, false>, avx512::TurnedWalkRuns<Tint::Alpha>},
     {avx2::WalkRuns<Tint::Full, false>, avx512::TurnedWalkRuns<Tint::Full>}},
};

bool CpuHasAvx2() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
}

bool& Avx512Wanted() {
  static bool on = true;
  return on;
}

// The AVX2 kernels, with the sixteen-pixel ones where the CPU has them and they are wanted.
const Kernels* Avx2Set() { return Avx512Wanted() && avx512::CpuHasAvx512() ? &kAvx512Kernels : &kAvx2Kernels; }
#else
bool CpuHasAvx2() { return false; }
#endif

const Kernels*& ActiveKernels() {
#if defined(PLUMQUILL_AVX2_KERNELS)
  static const Kernels* active = CpuHasAvx2() ? Avx2Set() : &kBaseKernels;
#else
  static const Kernels* active = &kBaseKernels;
#endif
  return active;
}

int TintIndex(std::uint32_t colour) { return static_cast<int>(TintOf(colour)); }

}  // namespace

bool SetAvx2Kernels(bool on) {
#if defined(PLUMQUILL_AVX2_KERNELS)
  ActiveKernels() = on && CpuHasAvx2() ? Avx2Set() : &kBaseKernels;
#else
  (void)on;
#endif
  return Avx2Kernels();
}

bool Avx2Kernels() {
#if defined(PLUMQUILL_AVX2_KERNELS)
  return ActiveKernels() == &kAvx2Kernels || ActiveKernels() == &kAvx512Kernels;
#else
  return false;
#endif
}

bool SetAvx512Kernels(bool on) {
#if defined(PLUMQUILL_AVX2_KERNELS)
  Avx512Wanted() = on;
  if (Avx2Kernels()) ActiveKernels() = Avx2Set();
  return ActiveKernels() == &kAvx512Kernels;
#else
  (void)on;
  return false;
#endif
}

void BlendTexels(std::uint32_t* dst, const std::uint32_t* src, int count) {
  ActiveKernels()->run[0](dst, src, count, 0xFFFFFFFFu);
}

void BlendTexelsAlpha(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t alpha) {
  ActiveKernels()->run[1](dst, src, count, alpha << 24);
}

void BlendTexelsTinted(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t colour) {
  ActiveKernels()->run[2](dst, src, count, colour);
}

void BlendTexelsColoured(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t colour) {
  ActiveKernels()->run[TintIndex(colour)](dst, src, count, colour);
}

namespace {

// BlendClassifiedRow with the kernels for the colour chosen.
struct ClassifiedBlend {
  explicit ClassifiedBlend(std::uint32_t colour_)
      : colour(colour_),
        kernels(*ActiveKernels()),
        tint(TintOf(colour_)),
        blend(kernels.run[static_cast<int>(tint)]),
        opaqueColour((colour_ >> 24) == 0xFF) {}

  void Piece(std::uint32_t* dst, const std::uint32_t* texels, int n, TexelClass kind) const {
    switch (kind) {
      case TexelClass::Clear:
        break;
      case TexelClass::Opaque:
        if (tint == Tint::None) {
          std::memcpy(dst, texels, static_cast<std::size_t>(n) * sizeof(std::uint32_t));
        } else if (opaqueColour) {
          kernels.tintOpaque(dst, texels, n, colour);
        } else {
          blend(dst, texels, n, colour);
        }
        break;
      case TexelClass::Mixed:
        blend(dst, texels, n, colour);
        break;
    }
  }

  void Row(std::uint32_t* dst, const std::uint32_t* row, const ClassRun* runs, int runCount, int width, int col,
           int count) const {
    // Most rows are one run, or the span lies in one.
    if (runCount == 1) {
      Piece(dst, row + col, count, RunClass(runs[0]));
      return;
    }
    // The run holding col: the last one starting at or before it (a wide atlas row has many runs).
    int r = static_cast<int>(std::upper_bound(runs + 1, runs + runCount, col,
                                              [](int at, ClassRun run) { return at < RunStart(run); }) -
                             runs) -
            1;
    for (int x = col, end = col + count; x < end; ++r) {
      const int runEnd = std::min(r + 1 < runCount ? RunStart(runs[r + 1]) : width, end);
      Piece(dst, row + x, runEnd - x, RunClass(runs[r]));
      dst += runEnd - x;
      x = runEnd;
    }
  }

  std::uint32_t colour;
  const Kernels& kernels;
  Tint tint;
  RunKernel blend;
  bool opaqueColour;
};

}  // namespace

void BlendClassifiedRow(std::uint32_t* dst, const std::uint32_t* row, const ClassRun* runs, int runCount, int width,
                        int col, int count, std::uint32_t colour) {
  if (count <= 0 || (colour >> 24) == 0 || runCount <= 0) return;
  ClassifiedBlend(colour).Row(dst, row, runs, runCount, width, col, count);
}

void BlendClassifiedRows(std::uint32_t* dst, std::ptrdiff_t dstPitch, const RowClasses& texture, std::uint32_t line,
                         int col, int count, int rows, std::uint32_t colour) {
  if (count <= 0 || rows <= 0 || (colour >> 24) == 0) return;
  const ClassifiedBlend blend(colour);
  const int width = 1 << texture.widthShift;
  const std::uint32_t* row = texture.texels + (static_cast<std::size_t>(line) << texture.widthShift);
  for (int r = 0; r < kPrefetchAhead && r < rows; ++r) {
    PrefetchPixels(dst + r * dstPitch, count, true);
    PrefetchPixels(row + r * width + col, count, false);
  }
  for (int r = 0; r < rows; ++r, dst += dstPitch, row += width) {
    if (r + kPrefetchAhead < rows) {
      PrefetchPixels(dst + kPrefetchAhead * dstPitch, count, true);
      PrefetchPixels(row + kPrefetchAhead * width + col, count, false);
    }
    const std::uint32_t first = texture.rowFirst[line + static_cast<std::uint32_t>(r)];
    const int runCount = static_cast<int>(texture.rowFirst[line + static_cast<std::uint32_t>(r) + 1] - first);
    blend.Row(dst, row, texture.runs + first, runCount, width, col, count);
  }
}

void BlendTexelRows(std::uint32_t* dst, std::ptrdiff_t dstPitch, const std::uint32_t* src, std::ptrdiff_t srcPitch,
                    int count, int rows, std::uint32_t colour) {
  if (count <= 0 || rows <= 0 || (colour >> 24) == 0) return;
  for (int r = 0; r < kPrefetchAhead && r < rows; ++r) {
    PrefetchPixels(dst + r * dstPitch, count, true);
    PrefetchPixels(src + r * srcPitch, count, false);
  }
  const RunKernel blend = ActiveKernels()->run[TintIndex(colour)];
  for (int r = 0; r < rows; ++r, dst += dstPitch, src += srcPitch) {
    if (r + kPrefetchAhead < rows) {
      PrefetchPixels(dst + kPrefetchAhead * dstPitch, count, true);
      PrefetchPixels(src + kPrefetchAhead * srcPitch, count, false);
    }
    blend(dst, src, count, colour);
  }
}

void BlendTexelRuns(const TexelRun* runs, int count, std::uint32_t colour) {
  if (count <= 0 || (colour >> 24) == 0) return;
  const RunKernel blend = ActiveKernels()->run[TintIndex(colour)];
  for (int r = 0; r < count; ++r) {
    if (r + kPrefetchAhead < count) {
      const TexelRun& ahead = runs[r + kPrefetchAhead];
      PrefetchPixels(ahead.dst, ahead.count, true);
      PrefetchPixels(ahead.src, ahead.count, false);
    }
    blend(runs[r].dst, runs[r].src, runs[r].count, colour);
  }
}

void BlendColour(std::uint32_t* dst, int count, std::uint32_t colour) {
  const std::uint32_t a = colour >> 24;
  if (a == 0) return;
  if (a == 255) {
    for (int k = 0; k < count; ++k) dst[k] = colour;
    return;
  }
  Colour(dst, count, colour);
}

TexelWalk::TexelWalk(const std::uint32_t* texels_, int widthShift_, std::uint32_t widthMask_, std::uint32_t heightMask_,
                     std::uint64_t sBase_, std::uint64_t sdx_, std::uint64_t sdy_, std::uint64_t tBase_,
                     std::uint64_t tdx_, std::uint64_t tdy_)
    : texels(texels_),
      widthShift(widthShift_),
      widthMask(widthMask_),
      heightMask(heightMask_),
      sBase(sBase_),
      sdx(sdx_),
      sdy(sdy_),
      tBase(tBase_),
      tdx(tdx_),
      tdy(tdy_) {
  for (int i = 0; i <= kLanes; ++i) {
    const std::uint64_t s = sdx * static_cast<std::uint64_t>(i), t = tdx * static_cast<std::uint64_t>(i);
    sLow[i] = static_cast<std::uint32_t>(s);
    sHigh[i] = static_cast<std::uint32_t>(s >> 32);
    tLow[i] = static_cast<std::uint32_t>(t);
    tHigh[i] = static_cast<std::uint32_t>(t >> 32);
  }
}

void BlendWalk(const PixelRun* runs, int count, const TexelWalk& walk, std::uint32_t colour) {
  if (count <= 0 || (colour >> 24) == 0) return;
  ActiveKernels()->walk[TintIndex(colour)][walk.tdx == 0 ? 0 : 1](runs, count, walk, colour);
}

}  // namespace plat::raster
