#pragma once
// Screen-space triangle, quad and line filling into an ARGB target.
//
// Coverage follows Direct3D 9: pixel (i, j) is covered when its centre, the point (i, j), lies inside the
// triangle; a centre exactly on an edge counts only for a top edge (horizontal, triangle below) or a left
// edge, so triangles that share an edge never both draw a pixel on it. Positions are snapped to 1/256
// pixel and all coverage arithmetic is exact integer arithmetic.
//
// Texture coordinates are interpolated linearly in screen space (the game's projection keeps w constant
// over a frame, so this is exact) as 32.32 fixed-point texel coordinates, evaluated at pixel centres and
// point-sampled with wrap addressing: texel = floor(u * W) mod W, floor(v * H) mod H.
//
// A quad drawn as the fan (a, b, c), (a, c, d) whose corners form a parallelogram in position and texture
// space uses one texture plane for both halves; an axis-aligned one is filled row by row as a rectangle,
// which covers exactly the pixels its two triangles cover.
#include <cstdint>

#include "platform/raster/soft_texture.h"

namespace plat::raster {

// Sub-pixel precision of snapped positions.
constexpr int kSubBits = 8;
constexpr std::int64_t kSubOne = 1 << kSubBits;

struct ScreenVertex {
  std::int64_t x = 0, y = 0;  // position in 1/256 pixel
  double u = 0.0, v = 0.0;
  std::uint32_t argb = 0xFFFFFFFFu;
};

// A linear function over the target, in 32.32 fixed point, wrapped modulo 2^64 (a multiple of every
// texture period): value at pixel (i, j) = base + dx * i + dy * j.
struct FixedPlane {
  std::uint64_t base = 0, dx = 0, dy = 0;
};

class Rasterizer {
 public:
  static constexpr int kPrefetchRows = 3;

  Rasterizer(std::uint32_t* target, int width, int height) : target_(target), width_(width), height_(height) {}

  void SetTarget(std::uint32_t* target) { target_ = target; }
  // Null draws untextured.
  void SetTexture(const SoftTexture* texture) { texture_ = texture; }
  // Off: every quad goes through the general triangle path (tests compare both).
  void SetFastPaths(bool on) { fastPaths_ = on; }

  void Triangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c);
  void Quad(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c, const ScreenVertex& d);
  void Line(const ScreenVertex& a, const ScreenVertex& b);
  // Pixels modulated by colour and blended at (x, y), clipped to clip and the target.
  void Blit(const std::uint32_t* pixels, int width, int height, int pitch, int x, int y, int clipLeft, int clipTop,
            int clipRight, int clipBottom, std::uint32_t colour);

 private:
  struct TexturePlanes {
    FixedPlane s, t;
    // The same planes in texels, for checking the fourth corner of a quad.
    double s00 = 0, sdx = 0, sdy = 0, t00 = 0, tdx = 0, tdy = 0;
  };
  struct ColourPlanes {
    std::int64_t base[4], dx[4], dy[4];  // a, r, g, b in 16.16
  };

  bool MakeTexturePlanes(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c, TexturePlanes& out) const;
  bool MakeColourPlanes(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c, ColourPlanes& out) const;
  // Fills the triangle with the shading state already set up.
  void FillTriangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c);
  void FillRect(std::int64_t x0, std::int64_t x1, std::int64_t y0, std::int64_t y1);
  void FillRectTexelForPixel(int i0, int i1, int j0, int j1);
  // Shades pixels x0..x1 (inclusive) of row y.
  void Span(int y, int x0, int x1);
  void Prefetch(int y, int x0, int x1) const;
  void SpanUntextured(std::uint32_t* dst, int count);
  void SpanTextured(std::uint32_t* dst, int x0, int y, int count);
  void SpanGouraud(std::uint32_t* dst, int x0, int y, int count);
  void Plot(int x, int y, double u, double v, std::uint32_t colour);

  std::uint32_t* target_;
  int width_;
  int height_;
  const SoftTexture* texture_ = nullptr;
  bool fastPaths_ = true;

  // Shading state of the primitive being filled.
  std::uint32_t colour_ = 0xFFFFFFFFu;
  bool gouraud_ = false;
  TexturePlanes planes_;
  ColourPlanes colourPlanes_;
};

}  // namespace plat::raster
