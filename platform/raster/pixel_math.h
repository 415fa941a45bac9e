#pragma once
// The integer colour arithmetic of the rasteriser, fixed once so that every frame is bit-exact:
//   modulation  c   = (t * v + 127) / 255              per channel, texel t and vertex colour v (0..255)
//   blending    out = (s * a + d * (255 - a) + 127) / 255  per colour channel, source s, target d, alpha a
// Both are x / 255 rounded to nearest for x in 0..65025 (a half never occurs since 255 is odd), which
// Div255 computes without a division. Consequences the drawing code relies on: alpha 0 leaves the
// target as it was, alpha 255 writes the source, and modulating by 255 changes nothing.
// The target keeps alpha 0xFF; the alpha of a drawn colour only weighs the blend.
#include <cstdint>

namespace plat::raster {

inline std::uint32_t Div255(std::uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

inline std::uint32_t Modulate(std::uint32_t a, std::uint32_t b) { return Div255(a * b); }

// Texel x colour, channel by channel (alpha too).
inline std::uint32_t ModulateArgb(std::uint32_t t, std::uint32_t c) {
  const std::uint32_t a = Modulate(t >> 24, c >> 24);
  const std::uint32_t r = Modulate((t >> 16) & 0xFF, (c >> 16) & 0xFF);
  const std::uint32_t g = Modulate((t >> 8) & 0xFF, (c >> 8) & 0xFF);
  const std::uint32_t b = Modulate(t & 0xFF, c & 0xFF);
  return (a << 24) | (r << 16) | (g << 8) | b;
}

// The three colour channels spread into 16-bit lanes, so that one 64-bit multiply-add blends them all
// (no lane exceeds 65407 on the way, so lanes never carry into each other).
inline std::uint64_t SpreadRgb(std::uint32_t c) {
  return ((static_cast<std::uint64_t>(c) & 0xFF0000u) << 16) | ((c & 0xFF00u) << 8) | (c & 0xFFu);
}

inline std::uint32_t PackRgb(std::uint64_t lanes) {
  return static_cast<std::uint32_t>(((lanes >> 16) & 0xFF0000u) | ((lanes >> 8) & 0xFF00u) | (lanes & 0xFFu));
}

// Blends the colour channels of src over dst with alpha a (0..255); the result is opaque.
inline std::uint32_t BlendSpread(std::uint64_t srcTimesAlpha, std::uint32_t dst, std::uint32_t inverseAlpha) {
  constexpr std::uint64_t kLaneMask = 0x00FF00FF00FFull;
  std::uint64_t x = srcTimesAlpha + SpreadRgb(dst) * inverseAlpha + 0x008000800080ull;
  x = (x + ((x >> 8) & kLaneMask)) >> 8;
  return 0xFF000000u | PackRgb(x & kLaneMask);
}

inline std::uint32_t Blend(std::uint32_t src, std::uint32_t dst, std::uint32_t a) {
  return BlendSpread(SpreadRgb(src) * a, dst, 255 - a);
}

// Writes src (with its own alpha) over *dst.
inline void BlendPixel(std::uint32_t* dst, std::uint32_t src) {
  const std::uint32_t a = src >> 24;
  if (a == 0) return;
  if (a == 255) {
    *dst = src;
    return;
  }
  *dst = Blend(src, *dst, a);
}

}  // namespace plat::raster
