#pragma once
// Row blending: runs of source pixels (already fetched texels, texels sampled along the row, or one
// colour) modulated and blended over the target with the arithmetic of pixel_math.h, eight pixels at a
// time where the CPU has AVX2 (chosen when the program runs), sixteen for texel runs and turned walks
// where it has AVX-512, four with SSE2. Source pixels of alpha 0 are passed over before any other work. The results are
// bit-identical to the per-pixel formulas.
#include <cstddef>
#include <cstdint>

namespace plat::raster {

// AVX2 kernels are used when the CPU has them; off falls back to the SSE2 (or plain) ones, on is
// refused where the CPU lacks them. Returns whether they are in use now.
bool SetAvx2Kernels(bool on);
bool Avx2Kernels();
// Where the CPU has AVX-512 (BW), the AVX2 kernels blend runs of texels and texels sampled along turned
// rows sixteen pixels at a time; off keeps the eight-pixel ones. Returns whether they are in use now.
bool SetAvx512Kernels(bool on);

// What a run of texels holds: alpha 0 only, alpha 255 only, or anything.
enum class TexelClass : std::uint16_t { Clear = 0, Opaque = 1, Mixed = 2 };

// A run of one texture row, as (first texel << 2) | class; it ends where the next run starts, the last
// one at the end of the row.
using ClassRun = std::uint16_t;
inline int RunStart(ClassRun run) { return run >> 2; }
inline TexelClass RunClass(ClassRun run) { return static_cast<TexelClass>(run & 3u); }

// count texels of a texture row of width texels (whose runs are runs[0..runCount)) from column col on,
// modulated by the colour and blended over dst; col + count <= width. Clear runs are passed over, and
// opaque ones copied when the colour is white or written tinted without reading the target when the
// colour is opaque.
void BlendClassifiedRow(std::uint32_t* dst, const std::uint32_t* row, const ClassRun* runs, int runCount, int width,
                        int col, int count, std::uint32_t colour);
// The runs of every row of a texture: row y's are runs[rowFirst[y]] up to runs[rowFirst[y + 1]].
struct RowClasses {
  const std::uint32_t* texels = nullptr;
  int widthShift = 0;
  const ClassRun* runs = nullptr;
  const std::uint32_t* rowFirst = nullptr;
};
// The same for rows texel rows from (col, line) on (not wrapping), over target rows dstPitch apart.
void BlendClassifiedRows(std::uint32_t* dst, std::ptrdiff_t dstPitch, const RowClasses& texture, std::uint32_t line,
                         int col, int count, int rows, std::uint32_t colour);

// src over dst, each texel with its own alpha.
void BlendTexels(std::uint32_t* dst, const std::uint32_t* src, int count);
// The same with every texel's alpha modulated by alpha (colour channels untouched).
void BlendTexelsAlpha(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t alpha);
// The same with every texel modulated by the colour, alpha included.
void BlendTexelsTinted(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t colour);
// One of the three above by the colour: white, white with alpha, or anything.
void BlendTexelsColoured(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t colour);
// rows runs of count texels modulated by the colour, each over a row of the target; dst and src step
// by their pitches (in pixels) from row to row. Rows a few ahead are asked for from memory meanwhile.
void BlendTexelRows(std::uint32_t* dst, std::ptrdiff_t dstPitch, const std::uint32_t* src, std::ptrdiff_t srcPitch,
                    int count, int rows, std::uint32_t colour);
// count texels from src on over count target pixels from dst on.
struct TexelRun {
  std::uint32_t* dst;
  const std::uint32_t* src;
  int count;
};
// Each run's texels modulated by the colour and blended over its pixels, the runs in order.
void BlendTexelRuns(const TexelRun* runs, int count, std::uint32_t colour);
// Asks for every cache line of count pixels from first on.
inline void PrefetchPixels(const std::uint32_t* first, int count, bool forWriting) {
  if (count <= 0) return;
  const std::uintptr_t last = reinterpret_cast<std::uintptr_t>(first + count) - 1;
  for (std::uintptr_t line = reinterpret_cast<std::uintptr_t>(first) & ~std::uintptr_t{63}; line <= last; line += 64) {
    if (forWriting) {
      __builtin_prefetch(reinterpret_cast<const void*>(line), 1);
    } else {
      __builtin_prefetch(reinterpret_cast<const void*>(line), 0);
    }
  }
}
// One colour with its alpha over dst.
void BlendColour(std::uint32_t* dst, int count, std::uint32_t colour);

// A run of one target row: count pixels from dst on, the first of them pixel (x, y).
struct PixelRun {
  std::uint32_t* dst;
  int x, y, count;
};

// Texels sampled over the target: pixel (x, y) shows texel (s >> 32 & widthMask, t >> 32 & heightMask)
// for the 32.32 fixed-point planes s = sBase + sdx * x + sdy * y and t = tBase + tdx * x + tdy * y,
// which wrap modulo 2^64.
struct TexelWalk {
  TexelWalk() = default;
  TexelWalk(const std::uint32_t* texels, int widthShift, std::uint32_t widthMask, std::uint32_t heightMask,
            std::uint64_t sBase, std::uint64_t sdx, std::uint64_t sdy, std::uint64_t tBase, std::uint64_t tdx,
            std::uint64_t tdy);

  const std::uint32_t* texels = nullptr;
  int widthShift = 0;
  std::uint32_t widthMask = 0, heightMask = 0;
  std::uint64_t sBase = 0, sdx = 0, sdy = 0, tBase = 0, tdx = 0, tdy = 0;
  // 0 to 7 steps along a row, then 8, in 32-bit halves: the lanes of the eight-pixel code (the
  // four-pixel code takes 0 to 3, then 4).
  static constexpr int kLanes = 8;
  std::uint32_t sLow[kLanes + 1] = {}, sHigh[kLanes + 1] = {}, tLow[kLanes + 1] = {}, tHigh[kLanes + 1] = {};
};

// The walk's texels modulated by the colour and blended over each run, the runs in order.
void BlendWalk(const PixelRun* runs, int count, const TexelWalk& walk, std::uint32_t colour);

}  // namespace plat::raster
