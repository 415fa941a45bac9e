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
// and any other convex one row by row between its four edges, which covers exactly the pixels its two
// triangles cover: the edge rule amounts to moving each pixel centre by an infinitesimal step right and
// a smaller one down, and the moved centre lies inside the quad exactly when it lies inside one half.
//
// A clear is written lazily: each row is filled when it is first drawn on (or skipped when the drawing
// overwrites the whole row with opaque pixels), and the rest when the frame is settled.
#include <cstdint>
#include <vector>

#include "platform/raster/soft_texture.h"
#include "platform/raster/span_blend.h"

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
  static constexpr int kRunBatch = 64;

  Rasterizer(std::uint32_t* target, int width, int height)
      : target_(target),
        width_(width),
        height_(height),
        rowEnd_(height),
        pendingRows_(static_cast<std::size_t>(height), 0) {}

  // Draws only the target rows begin .. end - 1 (every row at first): two rasterisers on one target,
  // each with its own rows, draw what one draws, pixel for pixel.
  void SetRows(int begin, int end) {
    Settle();
    rowBegin_ = begin < 0 ? 0 : (begin > height_ ? height_ : begin);
    rowEnd_ = end < rowBegin_ ? rowBegin_ : (end > height_ ? height_ : end);
  }

  // A clear still waiting is written to the old target first.
  void SetTarget(std::uint32_t* target) {
    Settle();
    target_ = target;
  }
  // Null draws untextured.
  void SetTexture(const SoftTexture* texture) { texture_ = texture; }
  // Off: every quad goes through the general triangle path and clears are written at once (tests
  // compare both).
  void SetFastPaths(bool on) { fastPaths_ = on; }

  // The whole target (its rows this rasteriser draws) becomes colour (written lazily, see above).
  void Clear(std::uint32_t colour);
  // Writes the rows still waiting for a clear; the target is then complete.
  void Settle();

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
    // The same planes as the row blending walks them, once walkReady.
    TexelWalk walk;
    bool walkReady = false;
  };
  struct ColourPlanes {
    std::int64_t base[4], dx[4], dy[4];  // a, r, g, b in 16.16
  };

  bool MakeTexturePlanes(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c, TexturePlanes& out) const;
  bool MakeColourPlanes(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c, ColourPlanes& out) const;
  // Fills the triangle with the shading state already set up.
  void FillTriangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c);
  // Fills the convex polygon of count (3 or 4) corners, in the order in which its edge functions are
  // positive inside.
  void FillConvex(const ScreenVertex* const* corners, int count);
  // True when the quad's corners turn the same way at each corner (none straight); reversed tells
  // which way.
  static bool StrictlyConvex(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c, const ScreenVertex& d,
                             bool& reversed);
  // No pixel centre of the target lies in the box of the corners.
  bool OffTarget(std::int64_t xmin, std::int64_t xmax, std::int64_t ymin, std::int64_t ymax) const;
  void FillRect(std::int64_t x0, std::int64_t x1, std::int64_t y0, std::int64_t y1);
  void FillRectTexelForPixel(int i0, int i1, int j0, int j1);
  // Shades runs of rows that are ready (their clears written): by texel runs, by walking the texture
  // planes, or pixel by pixel.
  void ShadeRuns(const PixelRun* runs, int count);
  void ShadeTexelRuns(const PixelRun* runs, int count);
  void FlushTexelRuns(const TexelRun* runs, int count, bool copy);
  // Asks for the target's pixels x0..x1 of row y and the texels at both ends.
  void Prefetch(int y, int x0, int x1) const;
  // Copies rows of count texels of the texture to the target.
  void CopyRows(std::uint32_t* dst, const std::uint32_t* src, int count, int rows);
  void SpanGouraud(std::uint32_t* dst, int x0, int y, int count);
  void Plot(int x, int y, double u, double v, std::uint32_t colour);
  // Row y is about to be drawn on: a clear waiting for it is written first, unless the drawing writes
  // the whole row with opaque pixels anyway.
  void ReadyRow(int y, bool overwritten = false) {
    if (pendingCount_ != 0 && pendingRows_[static_cast<std::size_t>(y)]) SettleRow(y, overwritten);
  }
  void SettleRow(int y, bool overwritten);
  // The primitive being filled writes opaque pixels without reading the target.
  bool WritesOpaque() const;

  std::uint32_t* target_;
  int width_;
  int height_;
  int rowBegin_ = 0, rowEnd_;  // the rows drawn
  const SoftTexture* texture_ = nullptr;
  bool fastPaths_ = true;

  // Shading state of the primitive being filled.
  std::uint32_t colour_ = 0xFFFFFFFFu;
  bool gouraud_ = false;
  TexturePlanes planes_;
  ColourPlanes colourPlanes_;

  // The clear not yet written: rows marked 1 still have to be filled with it.
  std::vector<std::uint8_t> pendingRows_;
  int pendingCount_ = 0;
  std::uint32_t pendingColour_ = 0;
};

}  // namespace plat::raster
