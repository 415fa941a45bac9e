#include "platform/raster/span_blend.h"

#include <cstddef>

#include "platform/raster/pixel_math.h"

#if defined(__SSE2__)
#include <emmintrin.h>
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

template <Tint kTint>
inline void RunWith(std::uint32_t* dst, const std::uint32_t* src, int count, const TintLanes& tint) {
  int k = 0;
  for (; k + 4 <= count; k += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + k));
    if (AllClear(s)) continue;
    BlendFour<kTint != Tint::None>(dst + k, ApplyTint<kTint>(s, tint), true);
  }
  if (k < count) {
    const int left = count - k;
    std::uint32_t s[4] = {src[k], 0, 0, 0};
    if (left > 1) s[1] = src[k + 1];
    if (left > 2) s[2] = src[k + 2];
    BlendTail<kTint>(dst + k, _mm_loadu_si128(reinterpret_cast<const __m128i*>(s)), left, tint);
  }
}

template <Tint kTint>
void Run(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t colour) {
  RunWith<kTint>(dst, src, count, TintLanes(colour));
}

template <Tint kTint>
void TexelRuns(const TexelRun* runs, int count, std::uint32_t colour) {
  const TintLanes tint(colour);
  for (int r = 0; r < count; ++r) {
    if (r + kPrefetchAhead < count) {
      const TexelRun& ahead = runs[r + kPrefetchAhead];
      PrefetchPixels(ahead.dst, ahead.count, true);
      PrefetchPixels(ahead.src, ahead.count, false);
    }
    RunWith<kTint>(runs[r].dst, runs[r].src, runs[r].count, tint);
  }
}

template <Tint kTint>
void Rows(std::uint32_t* dst, std::ptrdiff_t dstPitch, const std::uint32_t* src, std::ptrdiff_t srcPitch, int count,
          int rows, std::uint32_t colour) {
  const TintLanes tint(colour);
  for (int r = 0; r < rows; ++r, dst += dstPitch, src += srcPitch) {
    if (r + kPrefetchAhead < rows) {
      PrefetchPixels(dst + kPrefetchAhead * dstPitch, count, true);
      PrefetchPixels(src + kPrefetchAhead * srcPitch, count, false);
    }
    RunWith<kTint>(dst, src, count, tint);
  }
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
inline void BlendOne(std::uint32_t* dst, std::uint32_t t, std::uint32_t colour) {
  if constexpr (kTint == Tint::None) {
    BlendPixel(dst, t);
  } else if constexpr (kTint == Tint::Alpha) {
    BlendPixel(dst, (t & 0xFFFFFFu) | (Modulate(t >> 24, colour >> 24) << 24));
  } else {
    BlendPixel(dst, ModulateArgb(t, colour));
  }
}

template <Tint kTint>
void Run(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t colour) {
  for (int k = 0; k < count; ++k)
    if (src[k] >> 24) BlendOne<kTint>(dst + k, src[k], colour);
}

template <Tint kTint>
void TexelRuns(const TexelRun* runs, int count, std::uint32_t colour) {
  for (int r = 0; r < count; ++r) Run<kTint>(runs[r].dst, runs[r].src, runs[r].count, colour);
}

template <Tint kTint>
void Rows(std::uint32_t* dst, std::ptrdiff_t dstPitch, const std::uint32_t* src, std::ptrdiff_t srcPitch, int count,
          int rows, std::uint32_t colour) {
  for (int r = 0; r < rows; ++r, dst += dstPitch, src += srcPitch) Run<kTint>(dst, src, count, colour);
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

template <bool kTurned>
void WalkRunsColoured(const PixelRun* runs, int count, const TexelWalk& walk, std::uint32_t colour) {
  switch (TintOf(colour)) {
    case Tint::None:
      WalkRuns<Tint::None, kTurned>(runs, count, walk, colour);
      break;
    case Tint::Alpha:
      WalkRuns<Tint::Alpha, kTurned>(runs, count, walk, colour);
      break;
    case Tint::Full:
      WalkRuns<Tint::Full, kTurned>(runs, count, walk, colour);
      break;
  }
}

}  // namespace

void BlendTexels(std::uint32_t* dst, const std::uint32_t* src, int count) { Run<Tint::None>(dst, src, count, 0); }

void BlendTexelsAlpha(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t alpha) {
  Run<Tint::Alpha>(dst, src, count, alpha << 24);
}

void BlendTexelsTinted(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t colour) {
  Run<Tint::Full>(dst, src, count, colour);
}

void BlendTexelsColoured(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t colour) {
  switch (TintOf(colour)) {
    case Tint::None:
      Run<Tint::None>(dst, src, count, colour);
      break;
    case Tint::Alpha:
      Run<Tint::Alpha>(dst, src, count, colour);
      break;
    case Tint::Full:
      Run<Tint::Full>(dst, src, count, colour);
      break;
  }
}

void BlendTexelRows(std::uint32_t* dst, std::ptrdiff_t dstPitch, const std::uint32_t* src, std::ptrdiff_t srcPitch,
                    int count, int rows, std::uint32_t colour) {
  if (count <= 0 || rows <= 0 || (colour >> 24) == 0) return;
  for (int r = 0; r < kPrefetchAhead && r < rows; ++r) {
    PrefetchPixels(dst + r * dstPitch, count, true);
    PrefetchPixels(src + r * srcPitch, count, false);
  }
  switch (TintOf(colour)) {
    case Tint::None:
      Rows<Tint::None>(dst, dstPitch, src, srcPitch, count, rows, colour);
      break;
    case Tint::Alpha:
      Rows<Tint::Alpha>(dst, dstPitch, src, srcPitch, count, rows, colour);
      break;
    case Tint::Full:
      Rows<Tint::Full>(dst, dstPitch, src, srcPitch, count, rows, colour);
      break;
  }
}

void BlendTexelRuns(const TexelRun* runs, int count, std::uint32_t colour) {
  if (count <= 0 || (colour >> 24) == 0) return;
  switch (TintOf(colour)) {
    case Tint::None:
      TexelRuns<Tint::None>(runs, count, colour);
      break;
    case Tint::Alpha:
      TexelRuns<Tint::Alpha>(runs, count, colour);
      break;
    case Tint::Full:
      TexelRuns<Tint::Full>(runs, count, colour);
      break;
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

TexelWalk::TexelWalk(const std::uint32_t* texels_, int widthShift_, std::uint32_t widthMask_,
                     std::uint32_t heightMask_, std::uint64_t sBase_, std::uint64_t sdx_, std::uint64_t sdy_,
                     std::uint64_t tBase_, std::uint64_t tdx_, std::uint64_t tdy_)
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
  for (int i = 0; i < 5; ++i) {
    const std::uint64_t s = sdx * static_cast<std::uint64_t>(i), t = tdx * static_cast<std::uint64_t>(i);
    sLow[i] = static_cast<std::uint32_t>(s);
    sHigh[i] = static_cast<std::uint32_t>(s >> 32);
    tLow[i] = static_cast<std::uint32_t>(t);
    tHigh[i] = static_cast<std::uint32_t>(t >> 32);
  }
}

void BlendWalk(const PixelRun* runs, int count, const TexelWalk& walk, std::uint32_t colour) {
  if (count <= 0 || (colour >> 24) == 0) return;
  if (walk.tdx == 0) {
    WalkRunsColoured<false>(runs, count, walk, colour);
  } else {
    WalkRunsColoured<true>(runs, count, walk, colour);
  }
}

}  // namespace plat::raster
