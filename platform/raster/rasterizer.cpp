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
  std::int64_t q, r, d, sq, sr;  // set by Init
  void Init(std::int64_t n, std::int64_t den, std::int64_t step) {
    d = den;
    q = FloorDiv(n, d);
    r = n - q * d;
    sq = FloorDiv(step, d);
    sr = step - sq * d;
  }
  void Step() {
    // Without a branch: the carry is as likely as not on a slanted edge.
    q += sq;
    r += sr;
    const std::int64_t carry = r >= d ? 1 : 0;
    q += carry;
    r -= d & -carry;
  }
};

constexpr int kMaxCorners = 4;

struct RowBounds {
  std::int64_t j0, j1, i0, i1;
};

// Calls emit(j, lo, hi) for the rows j0..j1 where the edges leave pixels lo..hi inside i0..i1; the edge
// counts are fixed so that the loops over them unroll.
template <int kLower, int kUpper, class Emit>
void EachRow(const FloorStepper (&lowerEdges)[kMaxCorners], const FloorStepper (&upperEdges)[kMaxCorners],
             const RowBounds& bounds, Emit& emit) {
  FloorStepper lower[kLower], upper[kUpper];
  for (int k = 0; k < kLower; ++k) lower[k] = lowerEdges[k];
  for (int k = 0; k < kUpper; ++k) upper[k] = upperEdges[k];
  for (std::int64_t j = bounds.j0; j <= bounds.j1; ++j) {
    std::int64_t lo = bounds.i0, hi = bounds.i1;
    for (int k = 0; k < kLower; ++k) {
      lo = std::max(lo, lower[k].q);
      lower[k].Step();
    }
    for (int k = 0; k < kUpper; ++k) {
      hi = std::min(hi, upper[k].q);
      upper[k].Step();
    }
    if (lo <= hi) emit(j, lo, hi);
  }
}

// The polygon's steps. Edge p -> q covers the centre (i, j) when E = dx * (Y - py) - dy * (X - px) > 0,
// or = 0 on a top or left edge; as C(j) = dx * (j * 256 - py) + dy * px - (0 on a top or left edge, else
// 1), that is C(j) - dy * 256 * i >= 0. Per row it bounds i: from below where dy < 0, from above where
// dy > 0. A horizontal edge takes all of a row or nothing, so it only narrows the rows.
std::int64_t EdgeRowConstant(const ScreenVertex& p, std::int64_t dx, std::int64_t dy, std::int64_t j) {
  const bool topLeft = dy < 0 || (dy == 0 && dx > 0);
  return dx * (j * kSubOne - p.y) + dy * p.x - (topLeft ? 0 : 1);
}

// The target's rows (from rowBegin) and columns that the corners' box covers; false when none.
bool CoveredBox(const ScreenVertex* const* v, int count, std::int64_t rowBegin, std::int64_t rowEnd, std::int64_t width,
                RowBounds& b) {
  std::int64_t xmin = v[0]->x, xmax = v[0]->x, ymin = v[0]->y, ymax = v[0]->y;
  for (int k = 1; k < count; ++k) {
    xmin = std::min(xmin, v[k]->x);
    xmax = std::max(xmax, v[k]->x);
    ymin = std::min(ymin, v[k]->y);
    ymax = std::max(ymax, v[k]->y);
  }
  b.j0 = std::max<std::int64_t>(CeilDiv(ymin, kSubOne), rowBegin);
  b.j1 = std::min<std::int64_t>(FloorDiv(ymax, kSubOne), rowEnd - 1);
  b.i0 = std::max<std::int64_t>(CeilDiv(xmin, kSubOne), 0);
  b.i1 = std::min<std::int64_t>(FloorDiv(xmax, kSubOne), width - 1);
  return b.j0 <= b.j1 && b.i0 <= b.i1;
}

// Narrows the rows to those the horizontal edges keep; false when none are left.
bool NarrowByFlatEdges(const ScreenVertex* const* v, int count, RowBounds& b) {
  for (int k = 0; k < count; ++k) {
    const ScreenVertex& p = *v[k];
    const ScreenVertex& q = *v[(k + 1) % count];
    const std::int64_t dx = q.x - p.x;
    if (q.y != p.y) continue;
    // C(j0) + (j - j0) * step >= 0.
    const std::int64_t c = EdgeRowConstant(p, dx, 0, b.j0), step = dx * kSubOne;
    if (step > 0) {
      b.j0 += std::max<std::int64_t>(CeilDiv(-c, step), 0);
    } else if (step < 0) {
      if (c < 0) return false;
      b.j1 = std::min(b.j1, b.j0 + FloorDiv(c, -step));
    } else if (c < 0) {
      return false;
    }
  }
  return b.j0 <= b.j1;
}

// The sloped edges as column bounds stepped row by row: lower bounds where dy < 0, upper where dy > 0.
struct SlopedEdges {
  FloorStepper lower[kMaxCorners], upper[kMaxCorners];
  int lowerCount = 0, upperCount = 0;
};

SlopedEdges SlopedEdgesFrom(const ScreenVertex* const* v, int count, std::int64_t j0) {
  SlopedEdges edges;
  for (int k = 0; k < count; ++k) {
    const ScreenVertex& p = *v[k];
    const ScreenVertex& q = *v[(k + 1) % count];
    const std::int64_t dx = q.x - p.x, dy = q.y - p.y;
    if (dy == 0) continue;
    const std::int64_t c = EdgeRowConstant(p, dx, dy, j0);
    if (dy < 0) {
      const std::int64_t den = -dy * kSubOne;  // i >= ceil(-C / den)
      edges.lower[edges.lowerCount++].Init(-c + den - 1, den, -dx * kSubOne);
    } else {
      edges.upper[edges.upperCount++].Init(c, dy * kSubOne, dx * kSubOne);  // i <= floor(C / den)
    }
  }
  return edges;
}

// Calls emit for every covered row through the loop unrolled for the polygon's edge counts; false for a
// shape with no lower or no upper edge, which covers nothing.
template <class Emit>
bool EachCoveredRow(const SlopedEdges& e, const RowBounds& bounds, Emit& emit) {
  switch (e.lowerCount * 4 + e.upperCount) {
    case 1 * 4 + 1:
      EachRow<1, 1>(e.lower, e.upper, bounds, emit);
      return true;
    case 1 * 4 + 2:
      EachRow<1, 2>(e.lower, e.upper, bounds, emit);
      return true;
    case 2 * 4 + 1:
      EachRow<2, 1>(e.lower, e.upper, bounds, emit);
      return true;
    case 2 * 4 + 2:
      EachRow<2, 2>(e.lower, e.upper, bounds, emit);
      return true;
    case 1 * 4 + 3:
      EachRow<1, 3>(e.lower, e.upper, bounds, emit);
      return true;
    case 3 * 4 + 1:
      EachRow<3, 1>(e.lower, e.upper, bounds, emit);
      return true;
    default:
      return false;
  }
}

// A texel coordinate (or step) reduced modulo the texture period, in 32.32 fixed point.
// The period is a power of two, so value - floor(value / period) * period is exact, and so is the
// quotient taken as a product with its inverse.
std::uint64_t ToFixedWrapped(double value, double period, double inversePeriod) {
  double r = value - std::floor(value * inversePeriod) * period;
  if (r < 0.0 || r >= period) r = 0.0;
  const double scaled = r * kFixedOne + 0.5;
  return static_cast<std::uint64_t>(scaled);
}

std::uint32_t ClampChannel(std::int64_t fixed16) {
  const std::int64_t c = (fixed16 + 0x8000) >> 16;
  return static_cast<std::uint32_t>(c < 0 ? 0 : (c > 255 ? 255 : c));
}

double ToPixels(std::int64_t fixed) { return static_cast<double>(fixed) / static_cast<double>(kSubOne); }

}  // namespace

// ---- lazy clears --------------------------------------------------------------------------------

void Rasterizer::Clear(std::uint32_t colour) {
  if (!fastPaths_) {
    std::fill(target_ + static_cast<std::ptrdiff_t>(rowBegin_) * width_,
              target_ + static_cast<std::ptrdiff_t>(rowEnd_) * width_, colour);
    std::fill(pendingRows_.begin(), pendingRows_.end(), 0);
    pendingCount_ = 0;
    return;
  }
  pendingColour_ = colour;
  std::fill(pendingRows_.begin(), pendingRows_.end(), 0);
  std::fill(pendingRows_.begin() + rowBegin_, pendingRows_.begin() + rowEnd_, 1);
  pendingCount_ = rowEnd_ - rowBegin_;
}

void Rasterizer::Settle() {
  for (int y = rowBegin_; pendingCount_ != 0 && y < rowEnd_; ++y) ReadyRow(y);
}

void Rasterizer::SettleRow(int y, bool overwritten) {
  if (!overwritten) std::fill_n(target_ + static_cast<std::ptrdiff_t>(y) * width_, width_, pendingColour_);
  pendingRows_[static_cast<std::size_t>(y)] = 0;
  --pendingCount_;
}

bool Rasterizer::WritesOpaque() const {
  if (gouraud_) return false;
  return texture_ ? colour_ == 0xFFFFFFFFu && texture_->Opaque() : (colour_ >> 24) == 0xFFu;
}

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
  const double perWidth = 1.0 / w, perHeight = 1.0 / h;
  out.s = FixedPlane{ToFixedWrapped(out.s00, w, perWidth), ToFixedWrapped(out.sdx, w, perWidth),
                     ToFixedWrapped(out.sdy, w, perWidth)};
  out.t = FixedPlane{ToFixedWrapped(out.t00, h, perHeight), ToFixedWrapped(out.tdx, h, perHeight),
                     ToFixedWrapped(out.tdy, h, perHeight)};
  out.walkReady = false;  // made when a row first needs it: most quads are drawn texel for pixel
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

bool Rasterizer::OffTarget(std::int64_t xmin, std::int64_t xmax, std::int64_t ymin, std::int64_t ymax) const {
  // The fills cover at most the centres i with ceil(xmin / 256) <= i <= floor(xmax / 256), and the same
  // for rows.
  return xmax < 0 || ymax < rowBegin_ * kSubOne || xmin > (width_ - 1) * kSubOne || ymin > (rowEnd_ - 1) * kSubOne;
}

bool Rasterizer::StrictlyConvex(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c,
                                const ScreenVertex& d, bool& reversed) {
  // The turn at q on the way p -> q -> r; four turns of one sign make a convex, simple quad.
  auto turn = [](const ScreenVertex& p, const ScreenVertex& q, const ScreenVertex& r) {
    return (q.x - p.x) * (r.y - q.y) - (q.y - p.y) * (r.x - q.x);
  };
  const std::int64_t t[4] = {turn(d, a, b), turn(a, b, c), turn(b, c, d), turn(c, d, a)};
  const bool positive = t[0] > 0 && t[1] > 0 && t[2] > 0 && t[3] > 0;
  const bool negative = t[0] < 0 && t[1] < 0 && t[2] < 0 && t[3] < 0;
  reversed = negative;
  return positive || negative;
}

void Rasterizer::Triangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c) {
  if (OffTarget(std::min({a.x, b.x, c.x}), std::max({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}),
                std::max({a.y, b.y, c.y})))
    return;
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
  // Tile layers hand over many quads just off the screen: they are dropped before any set-up.
  if (OffTarget(std::min({a.x, b.x, c.x, d.x}), std::max({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y}),
                std::max({a.y, b.y, c.y, d.y})))
    return;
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
    // Turned or sheared: one pass over the rows between the four edges, with spans twice as long.
    bool reversed = false;
    if (StrictlyConvex(a, b, c, d, reversed)) {
      const ScreenVertex* forward[4] = {&a, &b, &c, &d};
      const ScreenVertex* backward[4] = {&a, &d, &c, &b};
      FillConvex(reversed ? backward : forward, 4);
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
  const std::int64_t j0 = std::max<std::int64_t>(CeilDiv(y0, kSubOne), rowBegin_);
  const std::int64_t j1 = std::min<std::int64_t>(CeilDiv(y1, kSubOne) - 1, rowEnd_ - 1);
  if (i0 > i1 || j0 > j1) return;
  if (texture_ && !gouraud_ && planes_.s.dx == kTexelStep && planes_.t.dx == 0 && planes_.s.dy == 0 &&
      planes_.t.dy == kTexelStep) {
    FillRectTexelForPixel(static_cast<int>(i0), static_cast<int>(i1), static_cast<int>(j0), static_cast<int>(j1));
    return;
  }
  // Row by row, in batches as for any convex shape.
  const int x = static_cast<int>(i0), count = static_cast<int>(i1 - i0 + 1);
  const bool overwritten = WritesOpaque() && count == width_;
  PixelRun runs[kRunBatch];
  int runCount = 0;
  for (int y = static_cast<int>(j0); y <= static_cast<int>(j1); ++y) {
    ReadyRow(y, overwritten);
    runs[runCount++] = PixelRun{target_ + static_cast<std::ptrdiff_t>(y) * width_ + x, x, y, count};
    if (runCount == kRunBatch) {
      ShadeRuns(runs, runCount);
      runCount = 0;
    }
  }
  ShadeRuns(runs, runCount);
}

void Rasterizer::FillRectTexelForPixel(int i0, int i1, int j0, int j1) {
  // Texel (c + i, r + j) for pixel (i0 + i, j0 + j): every row is a run of one texel row.
  if ((colour_ >> 24) == 0) return;
  const SoftTexture& tex = *texture_;
  const std::uint32_t wmask = tex.WidthMask(), hmask = tex.HeightMask();
  const std::uint64_t ux = static_cast<std::uint64_t>(i0), uy = static_cast<std::uint64_t>(j0);
  const std::uint32_t col = static_cast<std::uint32_t>((planes_.s.base + planes_.s.dx * ux) >> 32) & wmask;
  const std::uint32_t firstLine = static_cast<std::uint32_t>((planes_.t.base + planes_.t.dy * uy) >> 32) & hmask;
  const bool copy = colour_ == 0xFFFFFFFFu && tex.Opaque();
  const int count = i1 - i0 + 1;
  if (pendingCount_ != 0) {
    const bool wholeRows = copy && count == width_;
    for (int j = j0; j <= j1; ++j) ReadyRow(j, wholeRows);
  }
  // The texture wraps: the rectangle is cut where its texel rows or columns go round.
  const int firstRun = std::min<int>(count, static_cast<int>(wmask + 1 - col));
  std::uint32_t line = firstLine;
  for (int j = j0; j <= j1;) {
    const int rows = std::min<int>(j1 - j + 1, static_cast<int>(hmask + 1 - line));
    std::uint32_t* dst = target_ + static_cast<std::ptrdiff_t>(j) * width_ + i0;
    const std::uint32_t* src = tex.Texels() + (static_cast<std::size_t>(line) << tex.WidthShift());
    for (int run = firstRun, c = static_cast<int>(col), left = count; left > 0;
         dst += run, left -= run, c = 0, run = std::min<int>(left, tex.Width())) {
      if (copy) {
        CopyRows(dst, src + c, run, rows);
      } else {
        BlendClassifiedRows(dst, width_, tex.Classes(), line, c, run, rows, colour_);
      }
    }
    j += rows;
    line = (line + static_cast<std::uint32_t>(rows)) & hmask;
  }
}

void Rasterizer::CopyRows(std::uint32_t* dst, const std::uint32_t* src, int count, int rows) {
  const std::ptrdiff_t srcPitch = texture_->Width();
  for (int r = 0; r < rows; ++r, dst += width_, src += srcPitch) {
    if (r + kPrefetchRows < rows) {
      PrefetchPixels(dst + kPrefetchRows * width_, count, true);
      PrefetchPixels(src + kPrefetchRows * srcPitch, count, false);
    }
    std::memcpy(dst, src, static_cast<std::size_t>(count) * sizeof(std::uint32_t));
  }
}

void Rasterizer::Prefetch(int y, int x0, int x1) const {
  PrefetchPixels(target_ + static_cast<std::ptrdiff_t>(y) * width_ + x0, x1 - x0 + 1, true);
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
  FillConvex(v, 3);
}

void Rasterizer::FillConvex(const ScreenVertex* const* v, int count) {
  RowBounds bounds{};
  if (!CoveredBox(v, count, rowBegin_, rowEnd_, width_, bounds) || !NarrowByFlatEdges(v, count, bounds)) return;
  const SlopedEdges edges = SlopedEdgesFrom(v, count, bounds.j0);

  // The rows are gathered into runs and shaded a batch at a time, so that the shading's set-up is done
  // once per batch, not per row.
  const bool overwrites = WritesOpaque();
  PixelRun runs[kRunBatch];
  int runCount = 0;
  auto emit = [&](std::int64_t j, std::int64_t lo, std::int64_t hi) {
    const int y = static_cast<int>(j), x0 = static_cast<int>(lo), x1 = static_cast<int>(hi);
    ReadyRow(y, overwrites && x0 == 0 && x1 == width_ - 1);
    runs[runCount++] = PixelRun{target_ + static_cast<std::ptrdiff_t>(y) * width_ + x0, x0, y, x1 - x0 + 1};
    if (runCount == kRunBatch) {
      ShadeRuns(runs, runCount);
      runCount = 0;
    }
  };
  if (EachCoveredRow(edges, bounds, emit)) ShadeRuns(runs, runCount);
}

// ---- shading ------------------------------------------------------------------------------------

void Rasterizer::ShadeRuns(const PixelRun* runs, int count) {
  if (count == 0) return;
  if (!gouraud_ && texture_) {
    if (planes_.s.dx == kTexelStep && planes_.t.dx == 0) {
      ShadeTexelRuns(runs, count);
    } else {
      if (!planes_.walkReady) {
        planes_.walk =
            TexelWalk(texture_->Texels(), texture_->WidthShift(), texture_->WidthMask(), texture_->HeightMask(),
                      planes_.s.base, planes_.s.dx, planes_.s.dy, planes_.t.base, planes_.t.dx, planes_.t.dy);
        planes_.walkReady = true;
      }
      BlendWalk(runs, count, planes_.walk, colour_);
    }
    return;
  }
  // Untextured, or colours that vary over the shape.
  for (int k = 0; k < count; ++k) {
    if (k + kPrefetchRows < count) {
      const PixelRun& ahead = runs[k + kPrefetchRows];
      Prefetch(ahead.y, ahead.x, ahead.x + ahead.count - 1);
    }
    if (gouraud_) {
      SpanGouraud(runs[k].dst, runs[k].x, runs[k].y, runs[k].count);
    } else {
      BlendColour(runs[k].dst, runs[k].count, colour_);
    }
  }
}

void Rasterizer::ShadeTexelRuns(const PixelRun* runs, int count) {
  // One texel per pixel along each row: the texels are consecutive in memory up to the wrap, where a
  // run is cut in two.
  if ((colour_ >> 24) == 0) return;
  const SoftTexture& tex = *texture_;
  const std::uint32_t wmask = tex.WidthMask(), hmask = tex.HeightMask();
  const bool copy = colour_ == 0xFFFFFFFFu && tex.Opaque();
  TexelRun texelRuns[2 * kRunBatch];
  int n = 0;
  for (int k = 0; k < count; ++k) {
    const PixelRun& run = runs[k];
    const std::uint64_t ux = static_cast<std::uint64_t>(run.x), uy = static_cast<std::uint64_t>(run.y);
    const std::uint64_t s = planes_.s.base + planes_.s.dx * ux + planes_.s.dy * uy;
    const std::uint64_t t = planes_.t.base + planes_.t.dx * ux + planes_.t.dy * uy;
    const std::uint32_t* row = tex.Texels() + (static_cast<std::size_t>((t >> 32) & hmask) << tex.WidthShift());
    std::uint32_t col = static_cast<std::uint32_t>(s >> 32) & wmask;
    std::uint32_t* dst = run.dst;
    for (int left = run.count; left > 0;) {
      const int part = std::min<int>(left, static_cast<int>(wmask + 1 - col));
      texelRuns[n++] = TexelRun{dst, row + col, part};
      dst += part;
      left -= part;
      col = 0;
      if (n == 2 * kRunBatch) {
        FlushTexelRuns(texelRuns, n, copy);
        n = 0;
      }
    }
  }
  FlushTexelRuns(texelRuns, n, copy);
}

void Rasterizer::FlushTexelRuns(const TexelRun* runs, int count, bool copy) {
  if (!copy && !fastPaths_) {
    BlendTexelRuns(runs, count, colour_);  // every texel blended: the plain path
    return;
  }
  if (!copy) {
    // By the texture row's runs; each run lies in one texel row, which its first texel's place tells.
    const SoftTexture& tex = *texture_;
    for (int k = 0; k < count; ++k) {
      if (k + kPrefetchRows < count) {
        PrefetchPixels(runs[k + kPrefetchRows].dst, runs[k + kPrefetchRows].count, true);
        PrefetchPixels(runs[k + kPrefetchRows].src, runs[k + kPrefetchRows].count, false);
      }
      const std::size_t at = static_cast<std::size_t>(runs[k].src - tex.Texels());
      const int col = static_cast<int>(at & tex.WidthMask());
      int runCount = 0;
      const ClassRun* classes = tex.RowRuns(static_cast<std::uint32_t>(at >> tex.WidthShift()), runCount);
      BlendClassifiedRow(runs[k].dst, runs[k].src - col, classes, runCount, tex.Width(), col, runs[k].count, colour_);
    }
    return;
  }
  for (int k = 0; k < count; ++k) {
    if (k + kPrefetchRows < count) {
      PrefetchPixels(runs[k + kPrefetchRows].dst, runs[k + kPrefetchRows].count, true);
      PrefetchPixels(runs[k + kPrefetchRows].src, runs[k + kPrefetchRows].count, false);
    }
    std::memcpy(runs[k].dst, runs[k].src, static_cast<std::size_t>(runs[k].count) * sizeof(std::uint32_t));
  }
}

void Rasterizer::SpanGouraud(std::uint32_t* dst, int x0, int y, int count) {
  for (int k = 0; k < count; ++k) {
    const std::int64_t x = x0 + k;
    std::uint32_t texel = 0xFFFFFFFFu;
    if (texture_) {
      const std::uint64_t ux = static_cast<std::uint64_t>(x), uy = static_cast<std::uint64_t>(y);
      const std::uint64_t s = planes_.s.base + planes_.s.dx * ux + planes_.s.dy * uy;
      const std::uint64_t t = planes_.t.base + planes_.t.dx * ux + planes_.t.dy * uy;
      const std::uint32_t col = static_cast<std::uint32_t>(s >> 32) & texture_->WidthMask();
      const std::uint32_t line = static_cast<std::uint32_t>(t >> 32) & texture_->HeightMask();
      texel = texture_->Texels()[(static_cast<std::size_t>(line) << texture_->WidthShift()) | col];
      if ((texel >> 24) == 0) continue;  // alpha 0 after any modulation: nothing to draw
    }
    std::uint32_t c = 0;
    for (int ch = 0; ch < 4; ++ch)
      c |= ClampChannel(colourPlanes_.base[ch] + colourPlanes_.dx[ch] * x + colourPlanes_.dy[ch] * y) << (24 - 8 * ch);
    if (texture_) c = ModulateArgb(texel, c);
    BlendPixel(dst + k, c);
  }
}

// ---- lines and pictures -------------------------------------------------------------------------

void Rasterizer::Plot(int x, int y, double u, double v, std::uint32_t colour) {
  if (x < 0 || y < rowBegin_ || x >= width_ || y >= rowEnd_) return;
  std::uint32_t c = colour;
  if (texture_) {
    const double w = texture_->Width(), h = texture_->Height();
    const double su = std::floor(u * w), tv = std::floor(v * h);
    if (!std::isfinite(su) || !std::isfinite(tv)) return;
    const auto col =
        static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(su, w) + w)) & texture_->WidthMask();
    const auto line =
        static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(tv, h) + h)) & texture_->HeightMask();
    c = ModulateArgb(texture_->Texels()[(static_cast<std::size_t>(line) << texture_->WidthShift()) | col], c);
  }
  ReadyRow(y);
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
  const int top = std::max({y, clipTop, rowBegin_});
  const int right = static_cast<int>(std::min<std::int64_t>({static_cast<std::int64_t>(x) + width, clipRight, width_}));
  const int bottom =
      static_cast<int>(std::min<std::int64_t>({static_cast<std::int64_t>(y) + height, clipBottom, rowEnd_}));
  if (left >= right || top >= bottom) return;
  for (int row = top; row < bottom; ++row) ReadyRow(row);
  BlendTexelRows(target_ + static_cast<std::ptrdiff_t>(top) * width_ + left, width_,
                 pixels + static_cast<std::ptrdiff_t>(top - y) * pitch + (left - x), pitch, right - left, bottom - top,
                 colour);
}

}  // namespace plat::raster
