#include "platform/raster/rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/raster/pixel_math.h"
#include "platform/raster/span_blend.h"

namespace plat::raster {

namespace {

constexpr double kFixedOne = 4294967296.0;  // 2^32
constexpr std::uint64_t kTexelStep = 1ull << 32;

// Quotients for a positive divisor d, rounded down and up.
std::int64_t FloorDiv(std::int64_t n, std::int64_t d) {
  std::int64_t q = n / d;
  if (n % d != 0 && n < 0) --q;
  return q;
}

std::int64_t CeilDiv(std::int64_t n, std::int64_t d) {
  std::int64_t q = n / d;
  if (n % d != 0 && n > 0) ++q;
  return q;
}

// floor(n / d) while n grows by a fixed step each row, kept exact with a remainder.
struct FloorStepper {
  std::int64_t q = 0, r = 0, d = 1, sq = 0, sr = 0;
  void Init(std::int64_t n, std::int64_t den, std::int64_t step) {
    d = den;
    q = FloorDiv(n, d);
    r = n - q * d;
    sq = FloorDiv(step, d);
    sr = step - sq * d;
  }
  void Step() {
    q += sq;
    r += sr;
    if (r >= d) {
      r -= d;
      ++q;
    }
  }
};

// A texel coordinate (or step) reduced modulo the texture period, in 32.32 fixed point.
// The period is a power of two, so value - floor(value / period) * period is exact.
std::uint64_t ToFixedWrapped(double value, double period) {
  double r = value - std::floor(value / period) * period;
  if (r < 0.0 || r >= period) r = 0.0;
  const double scaled = r * kFixedOne + 0.5;
  return static_cast<std::uint64_t>(scaled);
}

std::uint32_t ClampChannel(std::int64_t fixed16) {
  const std::int64_t c = (fixed16 + 0x8000) >> 16;
  return static_cast<std::uint32_t>(c < 0 ? 0 : (c > 255 ? 255 : c));
}

double ToPixels(std::int64_t fixed) { return static_cast<double>(fixed) / static_cast<double>(kSubOne); }

// Blends fetched texels with the vertex colour: white, white with alpha, or anything.
void BlendRun(std::uint32_t* dst, const std::uint32_t* texels, int count, std::uint32_t colour) {
  if (colour == 0xFFFFFFFFu) {
    BlendTexels(dst, texels, count);
  } else if ((colour & 0xFFFFFFu) == 0xFFFFFFu) {
    BlendTexelsAlpha(dst, texels, count, colour >> 24);
  } else {
    BlendTexelsTinted(dst, texels, count, colour);
  }
}

}  // namespace

// ---- set-up -------------------------------------------------------------------------------------

bool Rasterizer::MakeTexturePlanes(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c,
                                   TexturePlanes& out) const {
  const double w = texture_->Width(), h = texture_->Height();
  const double x0 = ToPixels(a.x), y0 = ToPixels(a.y);
  const double x1 = ToPixels(b.x) - x0, y1 = ToPixels(b.y) - y0;
  const double x2 = ToPixels(c.x) - x0, y2 = ToPixels(c.y) - y0;
  const double det = x1 * y2 - x2 * y1;
  if (det == 0.0) return false;
  auto plane = [&](double f0, double f1, double f2, double& base, double& dx, double& dy) {
    f1 -= f0;
    f2 -= f0;
    dx = (f1 * y2 - f2 * y1) / det;
    dy = (f2 * x1 - f1 * x2) / det;
    base = f0 - dx * x0 - dy * y0;
  };
  plane(a.u * w, b.u * w, c.u * w, out.s00, out.sdx, out.sdy);
  plane(a.v * h, b.v * h, c.v * h, out.t00, out.tdx, out.tdy);
  const double all[] = {out.s00, out.sdx, out.sdy, out.t00, out.tdx, out.tdy};
  for (double x : all)
    if (!std::isfinite(x)) return false;
  out.s = FixedPlane{ToFixedWrapped(out.s00, w), ToFixedWrapped(out.sdx, w), ToFixedWrapped(out.sdy, w)};
  out.t = FixedPlane{ToFixedWrapped(out.t00, h), ToFixedWrapped(out.tdx, h), ToFixedWrapped(out.tdy, h)};
  return true;
}

bool Rasterizer::MakeColourPlanes(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c,
                                  ColourPlanes& out) const {
  const double x0 = ToPixels(a.x), y0 = ToPixels(a.y);
  const double x1 = ToPixels(b.x) - x0, y1 = ToPixels(b.y) - y0;
  const double x2 = ToPixels(c.x) - x0, y2 = ToPixels(c.y) - y0;
  const double det = x1 * y2 - x2 * y1;
  if (det == 0.0) return false;
  for (int k = 0; k < 4; ++k) {
    const int shift = 24 - 8 * k;
    const double f0 = (a.argb >> shift) & 0xFF;
    const double f1 = static_cast<double>((b.argb >> shift) & 0xFF) - f0;
    const double f2 = static_cast<double>((c.argb >> shift) & 0xFF) - f0;
    const double dx = (f1 * y2 - f2 * y1) / det;
    const double dy = (f2 * x1 - f1 * x2) / det;
    const double base = (f0 - dx * x0 - dy * y0) * 65536.0;
    // Sliver triangles can have colour slopes far beyond what 64-bit evaluation holds; they are drawn
    // in the first corner's colour instead.
    constexpr double kLimit = 1099511627776.0;  // 2^40
    if (!(std::fabs(base) < kLimit && std::fabs(dx) * 65536.0 < kLimit && std::fabs(dy) * 65536.0 < kLimit))
      return false;
    out.base[k] = std::llround(base);
    out.dx[k] = std::llround(dx * 65536.0);
    out.dy[k] = std::llround(dy * 65536.0);
  }
  return true;
}

// ---- primitives ---------------------------------------------------------------------------------

void Rasterizer::Triangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c) {
  colour_ = a.argb;
  gouraud_ = !(a.argb == b.argb && a.argb == c.argb);
  if (gouraud_) gouraud_ = MakeColourPlanes(a, b, c, colourPlanes_);
  if (!gouraud_ && (colour_ >> 24) == 0) {
    return;  // alpha 0 everywhere: the target stays as it is
  }
  if (texture_ && !MakeTexturePlanes(a, b, c, planes_)) return;
  FillTriangle(a, b, c);
}

void Rasterizer::Quad(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c, const ScreenVertex& d) {
  const bool flat = a.argb == b.argb && a.argb == c.argb && a.argb == d.argb;
  if (!flat) {
    Triangle(a, b, c);
    Triangle(a, c, d);
    return;
  }
  colour_ = a.argb;
  gouraud_ = false;
  if ((colour_ >> 24) == 0) return;
  if (texture_) {
    bool shared = MakeTexturePlanes(a, b, c, planes_);
    if (shared) {
      const double xd = ToPixels(d.x), yd = ToPixels(d.y);
      const double sd = planes_.s00 + planes_.sdx * xd + planes_.sdy * yd;
      const double td = planes_.t00 + planes_.tdx * xd + planes_.tdy * yd;
      shared = std::fabs(sd - d.u * texture_->Width()) <= 1e-3 && std::fabs(td - d.v * texture_->Height()) <= 1e-3;
    }
    if (!shared) {
      Triangle(a, b, c);
      Triangle(a, c, d);
      return;
    }
  }
  if (fastPaths_) {
    const bool rowsFirst = a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x;
    const bool columnsFirst = a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y;
    if (rowsFirst || columnsFirst) {
      FillRect(std::min(a.x, c.x), std::max(a.x, c.x), std::min(a.y, c.y), std::max(a.y, c.y));
      return;
    }
  }
  FillTriangle(a, b, c);
  FillTriangle(a, c, d);
}

void Rasterizer::FillRect(std::int64_t x0, std::int64_t x1, std::int64_t y0, std::int64_t y1) {
  // Centres on the left and top edges are inside, those on the right and bottom edges are not.
  const std::int64_t i0 = std::max<std::int64_t>(CeilDiv(x0, kSubOne), 0);
  const std::int64_t i1 = std::min<std::int64_t>(CeilDiv(x1, kSubOne) - 1, width_ - 1);
  const std::int64_t j0 = std::max<std::int64_t>(CeilDiv(y0, kSubOne), 0);
  const std::int64_t j1 = std::min<std::int64_t>(CeilDiv(y1, kSubOne) - 1, height_ - 1);
  if (i0 > i1 || j0 > j1) return;
  if (texture_ && !gouraud_ && planes_.s.dx == kTexelStep && planes_.t.dx == 0 && planes_.s.dy == 0 &&
      planes_.t.dy == kTexelStep) {
    FillRectTexelForPixel(static_cast<int>(i0), static_cast<int>(i1), static_cast<int>(j0), static_cast<int>(j1));
    return;
  }
  for (std::int64_t j = j0; j <= j1; ++j) {
    // Rows of the target are far apart in memory: ask for the row a few ahead while this one is shaded.
    if (j + kPrefetchRows <= j1) Prefetch(static_cast<int>(j + kPrefetchRows), static_cast<int>(i0), static_cast<int>(i1));
    Span(static_cast<int>(j), static_cast<int>(i0), static_cast<int>(i1));
  }
}

void Rasterizer::FillRectTexelForPixel(int i0, int i1, int j0, int j1) {
  // Texel (c + i, r + j) for pixel (i0 + i, j0 + j): every row is a run of one texel row.
  if ((colour_ >> 24) == 0) return;
  const SoftTexture& tex = *texture_;
  const std::uint32_t wmask = tex.WidthMask(), hmask = tex.HeightMask();
  const std::uint64_t ux = static_cast<std::uint64_t>(i0), uy = static_cast<std::uint64_t>(j0);
  const std::uint32_t col = static_cast<std::uint32_t>((planes_.s.base + planes_.s.dx * ux) >> 32) & wmask;
  std::uint32_t line = static_cast<std::uint32_t>((planes_.t.base + planes_.t.dy * uy) >> 32) & hmask;
  const bool copy = colour_ == 0xFFFFFFFFu && tex.Opaque();
  const int count = i1 - i0 + 1;
  std::uint32_t* rowStart = target_ + static_cast<std::ptrdiff_t>(j0) * width_ + i0;
  for (int j = j0; j <= j1; ++j, rowStart += width_, line = (line + 1) & hmask) {
    if (j + kPrefetchRows <= j1) {
      const char* ahead = reinterpret_cast<const char*>(rowStart + kPrefetchRows * width_);
      const char* texAhead = reinterpret_cast<const char*>(
          tex.Texels() + (static_cast<std::size_t>((line + kPrefetchRows) & hmask) << tex.WidthShift()) + col);
      for (int b = 0; b < count * 4; b += 64) {
        __builtin_prefetch(ahead + b, 1);
        __builtin_prefetch(texAhead + b, 0);
      }
    }
    const std::uint32_t* texRow = tex.Texels() + (static_cast<std::size_t>(line) << tex.WidthShift());
    std::uint32_t* dst = rowStart;
    std::uint32_t c = col;
    for (int left = count; left > 0;) {
      const int run = std::min<int>(left, static_cast<int>(wmask + 1 - c));
      if (copy) {
        std::memcpy(dst, texRow + c, static_cast<std::size_t>(run) * sizeof(std::uint32_t));
      } else {
        BlendRun(dst, texRow + c, run, colour_);
      }
      dst += run;
      left -= run;
      c = 0;
    }
  }
}

void Rasterizer::Prefetch(int y, int x0, int x1) const {
  const char* first = reinterpret_cast<const char*>(target_ + static_cast<std::ptrdiff_t>(y) * width_ + x0);
  const char* last = reinterpret_cast<const char*>(target_ + static_cast<std::ptrdiff_t>(y) * width_ + x1);
  for (const char* p = first; p <= last; p += 64) __builtin_prefetch(p, 1);
  __builtin_prefetch(last, 1);
  if (!texture_ || gouraud_) return;
  // The texels at both ends of the row's span (tilesets are larger than the nearer caches).
  const std::uint32_t* texels = texture_->Texels();
  for (int x : {x0, x1}) {
    const std::uint64_t ux = static_cast<std::uint64_t>(x), uy = static_cast<std::uint64_t>(y);
    const std::uint64_t s = planes_.s.base + planes_.s.dx * ux + planes_.s.dy * uy;
    const std::uint64_t t = planes_.t.base + planes_.t.dx * ux + planes_.t.dy * uy;
    const std::uint32_t col = static_cast<std::uint32_t>(s >> 32) & texture_->WidthMask();
    const std::uint32_t line = static_cast<std::uint32_t>(t >> 32) & texture_->HeightMask();
    __builtin_prefetch(texels + ((static_cast<std::size_t>(line) << texture_->WidthShift()) | col), 0);
  }
}

void Rasterizer::FillTriangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c) {
  const ScreenVertex* v[3] = {&a, &b, &c};
  const std::int64_t area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  if (area == 0) return;
  if (area < 0) std::swap(v[1], v[2]);  // inside is where every edge function is positive

  const std::int64_t xmin = std::min({a.x, b.x, c.x}), xmax = std::max({a.x, b.x, c.x});
  const std::int64_t ymin = std::min({a.y, b.y, c.y}), ymax = std::max({a.y, b.y, c.y});
  const std::int64_t j0 = std::max<std::int64_t>(CeilDiv(ymin, kSubOne), 0);
  const std::int64_t j1 = std::min<std::int64_t>(FloorDiv(ymax, kSubOne), height_ - 1);
  const std::int64_t i0 = std::max<std::int64_t>(CeilDiv(xmin, kSubOne), 0);
  const std::int64_t i1 = std::min<std::int64_t>(FloorDiv(xmax, kSubOne), width_ - 1);
  if (j0 > j1 || i0 > i1) return;

  // Edge p -> q covers the centre (i, j) when E = dx * (Y - py) - dy * (X - px) > 0, or = 0 on a top or
  // left edge. Per row that is a bound on i: a lower bound where dy < 0, an upper bound where dy > 0, and
  // all or nothing for a horizontal edge.
  FloorStepper lower[3], upper[3];
  int lowerCount = 0, upperCount = 0;
  std::int64_t flatC[3], flatStep[3];
  int flatCount = 0;
  for (int k = 0; k < 3; ++k) {
    const ScreenVertex& p = *v[k];
    const ScreenVertex& q = *v[(k + 1) % 3];
    const std::int64_t dx = q.x - p.x, dy = q.y - p.y;
    const bool topLeft = dy < 0 || (dy == 0 && dx > 0);
    const std::int64_t cRow = dx * (j0 * kSubOne - p.y) + dy * p.x - (topLeft ? 0 : 1);
    if (dy == 0) {
      flatC[flatCount] = cRow;
      flatStep[flatCount++] = dx * kSubOne;
    } else if (dy < 0) {
      const std::int64_t den = -dy * kSubOne;  // i >= ceil(-C / den)
      lower[lowerCount++].Init(-cRow + den - 1, den, -dx * kSubOne);
    } else {
      upper[upperCount++].Init(cRow, dy * kSubOne, dx * kSubOne);  // i <= floor(C / den)
    }
  }

  for (std::int64_t j = j0; j <= j1; ++j) {
    std::int64_t lo = i0, hi = i1;
    bool rowOk = true;
    for (int k = 0; k < lowerCount; ++k) {
      lo = std::max(lo, lower[k].q);
      lower[k].Step();
    }
    for (int k = 0; k < upperCount; ++k) {
      hi = std::min(hi, upper[k].q);
      upper[k].Step();
    }
    for (int k = 0; k < flatCount; ++k) {
      if (flatC[k] < 0) rowOk = false;
      flatC[k] += flatStep[k];
    }
    if (rowOk && lo <= hi) Span(static_cast<int>(j), static_cast<int>(lo), static_cast<int>(hi));
  }
}

// ---- shading ------------------------------------------------------------------------------------

void Rasterizer::Span(int y, int x0, int x1) {
  std::uint32_t* dst = target_ + static_cast<std::ptrdiff_t>(y) * width_ + x0;
  const int count = x1 - x0 + 1;
  if (gouraud_) {
    SpanGouraud(dst, x0, y, count);
  } else if (!texture_) {
    SpanUntextured(dst, count);
  } else {
    SpanTextured(dst, x0, y, count);
  }
}

void Rasterizer::SpanUntextured(std::uint32_t* dst, int count) { BlendColour(dst, count, colour_); }

void Rasterizer::SpanTextured(std::uint32_t* dst, int x0, int y, int count) {
  if ((colour_ >> 24) == 0) return;
  const SoftTexture& tex = *texture_;
  const std::uint32_t* texels = tex.Texels();
  const std::uint32_t wmask = tex.WidthMask(), hmask = tex.HeightMask();
  const int wshift = tex.WidthShift();
  const std::uint64_t ux = static_cast<std::uint64_t>(x0), uy = static_cast<std::uint64_t>(y);
  std::uint64_t s = planes_.s.base + planes_.s.dx * ux + planes_.s.dy * uy;
  std::uint64_t t = planes_.t.base + planes_.t.dx * ux + planes_.t.dy * uy;
  const std::uint64_t sdx = planes_.s.dx, tdx = planes_.t.dx;

  if (sdx == kTexelStep && tdx == 0) {
    // One texel per pixel along the row: the texels are consecutive in memory up to the wrap.
    const std::uint32_t* row = texels + (static_cast<std::size_t>((t >> 32) & hmask) << wshift);
    std::uint32_t col = static_cast<std::uint32_t>(s >> 32) & wmask;
    const bool copy = colour_ == 0xFFFFFFFFu && tex.Opaque();
    while (count > 0) {
      const int run = std::min<int>(count, static_cast<int>(wmask + 1 - col));
      if (copy) {
        std::memcpy(dst, row + col, static_cast<std::size_t>(run) * sizeof(std::uint32_t));
      } else {
        BlendRun(dst, row + col, run, colour_);
      }
      dst += run;
      count -= run;
      col = 0;
    }
    return;
  }

  // Otherwise fetch the texels a batch at a time, then blend the batch.
  constexpr int kBatch = 64;
  std::uint32_t batch[kBatch];
  const bool mirrored = tdx == 0 && sdx == static_cast<std::uint64_t>(wmask) << 32;
  while (count > 0) {
    const int n = std::min(count, kBatch);
    if (mirrored) {
      const std::uint32_t* row = texels + (static_cast<std::size_t>((t >> 32) & hmask) << wshift);
      std::uint32_t col = static_cast<std::uint32_t>(s >> 32) & wmask;
      for (int k = 0; k < n; ++k, col = (col - 1) & wmask) batch[k] = row[col];
      s += sdx * static_cast<std::uint64_t>(n);
    } else if (tdx == 0) {
      // Scaled but not turned: one texel row for the whole span.
      const std::uint32_t* row = texels + (static_cast<std::size_t>((t >> 32) & hmask) << wshift);
      for (int k = 0; k < n; ++k, s += sdx) batch[k] = row[static_cast<std::uint32_t>(s >> 32) & wmask];
    } else {
      for (int k = 0; k < n; ++k, s += sdx, t += tdx) {
        const std::uint32_t col = static_cast<std::uint32_t>(s >> 32) & wmask;
        const std::uint32_t line = static_cast<std::uint32_t>(t >> 32) & hmask;
        batch[k] = texels[(static_cast<std::size_t>(line) << wshift) | col];
      }
    }
    BlendRun(dst, batch, n, colour_);
    dst += n;
    count -= n;
  }
}

void Rasterizer::SpanGouraud(std::uint32_t* dst, int x0, int y, int count) {
  for (int k = 0; k < count; ++k) {
    const std::int64_t x = x0 + k;
    std::uint32_t c = 0;
    for (int ch = 0; ch < 4; ++ch)
      c |= ClampChannel(colourPlanes_.base[ch] + colourPlanes_.dx[ch] * x + colourPlanes_.dy[ch] * y) << (24 - 8 * ch);
    if (texture_) {
      const std::uint64_t ux = static_cast<std::uint64_t>(x), uy = static_cast<std::uint64_t>(y);
      const std::uint64_t s = planes_.s.base + planes_.s.dx * ux + planes_.s.dy * uy;
      const std::uint64_t t = planes_.t.base + planes_.t.dx * ux + planes_.t.dy * uy;
      const std::uint32_t col = static_cast<std::uint32_t>(s >> 32) & texture_->WidthMask();
      const std::uint32_t line = static_cast<std::uint32_t>(t >> 32) & texture_->HeightMask();
      c = ModulateArgb(texture_->Texels()[(static_cast<std::size_t>(line) << texture_->WidthShift()) | col], c);
    }
    BlendPixel(dst + k, c);
  }
}

// ---- lines and pictures -------------------------------------------------------------------------

void Rasterizer::Plot(int x, int y, double u, double v, std::uint32_t colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint32_t c = colour;
  if (texture_) {
    const double w = texture_->Width(), h = texture_->Height();
    const double su = std::floor(u * w), tv = std::floor(v * h);
    if (!std::isfinite(su) || !std::isfinite(tv)) return;
    const auto col = static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(su, w) + w)) & texture_->WidthMask();
    const auto line = static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(tv, h) + h)) & texture_->HeightMask();
    c = ModulateArgb(texture_->Texels()[(static_cast<std::size_t>(line) << texture_->WidthShift()) | col], c);
  }
  BlendPixel(target_ + static_cast<std::ptrdiff_t>(y) * width_ + x, c);
}

void Rasterizer::Line(const ScreenVertex& a, const ScreenVertex& b) {
  // One pixel per column (or row, for steep lines) whose centre the segment passes, the end excluded:
  // the pixel nearest to the line at that centre.
  const double x0 = ToPixels(a.x), y0 = ToPixels(a.y), x1 = ToPixels(b.x), y1 = ToPixels(b.y);
  const double dx = x1 - x0, dy = y1 - y0;
  if (dx == 0.0 && dy == 0.0) return;
  const bool xMajor = std::fabs(dx) >= std::fabs(dy);
  const double start = xMajor ? x0 : y0, end = xMajor ? x1 : y1, len = xMajor ? dx : dy;
  const double other0 = xMajor ? y0 : x0, otherLen = xMajor ? dy : dx;
  std::int64_t first, last, step;
  if (len > 0) {
    first = static_cast<std::int64_t>(std::ceil(start));
    last = static_cast<std::int64_t>(std::ceil(end)) - 1;
    step = 1;
  } else {
    first = static_cast<std::int64_t>(std::floor(start));
    last = static_cast<std::int64_t>(std::floor(end)) + 1;
    step = -1;
  }
  // Only the part of the run inside the target matters.
  const std::int64_t limit = xMajor ? width_ : height_;
  if (step > 0) {
    first = std::max<std::int64_t>(first, 0);
    last = std::min<std::int64_t>(last, limit - 1);
  } else {
    first = std::min<std::int64_t>(first, limit - 1);
    last = std::max<std::int64_t>(last, 0);
  }
  for (std::int64_t i = first; step > 0 ? i <= last : i >= last; i += step) {
    const double f = (static_cast<double>(i) - start) / len;
    const auto o = static_cast<int>(std::floor(other0 + f * otherLen + 0.5));
    std::uint32_t colour = a.argb;
    if (a.argb != b.argb) {
      colour = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        const double ca = (a.argb >> shift) & 0xFF, cb = (b.argb >> shift) & 0xFF;
        colour |= static_cast<std::uint32_t>(std::lround(ca + (cb - ca) * f)) << shift;
      }
    }
    const double u = a.u + (b.u - a.u) * f, v = a.v + (b.v - a.v) * f;
    if (xMajor) {
      Plot(static_cast<int>(i), o, u, v, colour);
    } else {
      Plot(o, static_cast<int>(i), u, v, colour);
    }
  }
}

void Rasterizer::Blit(const std::uint32_t* pixels, int width, int height, int pitch, int x, int y, int clipLeft,
                      int clipTop, int clipRight, int clipBottom, std::uint32_t colour) {
  if (!pixels || (colour >> 24) == 0) return;
  const int left = std::max({x, clipLeft, 0});
  const int top = std::max({y, clipTop, 0});
  const int right = static_cast<int>(std::min<std::int64_t>({static_cast<std::int64_t>(x) + width, clipRight, width_}));
  const int bottom = static_cast<int>(std::min<std::int64_t>({static_cast<std::int64_t>(y) + height, clipBottom, height_}));
  for (int row = top; row < bottom; ++row) {
    const std::uint32_t* src = pixels + static_cast<std::ptrdiff_t>(row - y) * pitch + (left - x);
    std::uint32_t* dst = target_ + static_cast<std::ptrdiff_t>(row) * width_ + left;
    for (int col = left; col < right; ++col, ++src, ++dst)
      BlendPixel(dst, colour == 0xFFFFFFFFu ? *src : ModulateArgb(*src, colour));
  }
}

}  // namespace plat::raster
