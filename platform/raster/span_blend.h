#pragma once
// Row blending: runs of source pixels (already fetched texels, or one colour) modulated and blended
// over the target with the arithmetic of pixel_math.h, four pixels at a time where SSE2 is available.
// The results are bit-identical to the per-pixel formulas.
#include <cstdint>

namespace plat::raster {

// src over dst, each texel with its own alpha.
void BlendTexels(std::uint32_t* dst, const std::uint32_t* src, int count);
// The same with every texel's alpha modulated by alpha (colour channels untouched).
void BlendTexelsAlpha(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t alpha);
// The same with every texel modulated by the colour, alpha included.
void BlendTexelsTinted(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t colour);
// One colour with its alpha over dst.
void BlendColour(std::uint32_t* dst, int count, std::uint32_t colour);

}  // namespace plat::raster
