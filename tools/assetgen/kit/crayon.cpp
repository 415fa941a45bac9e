#include "kit/crayon.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace assetgen {

namespace crayon {
namespace {

constexpr double kTau = 6.283185307179586;

// Smooth 1-D noise as a sum of a few sines; periodic over `period` when closed.
struct Noise1 {
  double amp[3], freq[3], phase[3];
  Noise1(Rng& rng, double length, bool closed) {
    const double base_wave[3] = {40.0, 17.0, 7.0};  // px per wave, roughly
    for (int i = 0; i < 3; ++i) {
      double f = 1.0 / (base_wave[i] * rng.Range(0.7, 1.3));
      if (closed && length > 0) f = std::max(1.0, std::round(f * length)) / length;
      freq[i] = f * kTau;
      phase[i] = rng.Range(0, kTau);
      amp[i] = (i == 0 ? 0.55 : i == 1 ? 0.3 : 0.15) * rng.Range(0.7, 1.3);
    }
  }
  double operator()(double t) const {
    double v = 0;
    for (int i = 0; i < 3; ++i) v += amp[i] * std::sin(freq[i] * t + phase[i]);
    return v;
  }
};

cairo_surface_t* MakeTooth() {
  constexpr int N = 256;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, N, N);
  Rng rng(0x70074ull);
  // Wrapping value noise at three scales plus short horizontal fibres.
  std::vector<double> field(N * N, 0.0);
  const int cells[3] = {64, 128, 256};
  const double weights[3] = {0.25, 0.35, 0.4};
  for (int o = 0; o < 3; ++o) {
    const int g = cells[o];
    std::vector<double> lattice(g * g);
    for (double& v : lattice) v = rng.Uniform();
    const double scale = static_cast<double>(g) / N;
    for (int y = 0; y < N; ++y)
      for (int x = 0; x < N; ++x) {
        const double fx = x * scale, fy = y * scale;
        const int x0 = static_cast<int>(fx) % g, y0 = static_cast<int>(fy) % g;
        const int x1 = (x0 + 1) % g, y1 = (y0 + 1) % g;
        double tx = fx - std::floor(fx), ty = fy - std::floor(fy);
        tx = tx * tx * (3 - 2 * tx);
        ty = ty * ty * (3 - 2 * ty);
        const double a = lattice[y0 * g + x0] + (lattice[y0 * g + x1] - lattice[y0 * g + x0]) * tx;
        const double b = lattice[y1 * g + x0] + (lattice[y1 * g + x1] - lattice[y1 * g + x0]) * tx;
        field[y * N + x] += weights[o] * (a + (b - a) * ty);
      }
  }
  for (int i = 0; i < 260; ++i) {  // fibres: slightly lower spots along short runs
    const int y = rng.Int(0, N - 1), x = rng.Int(0, N - 1), len = rng.Int(4, 18);
    for (int k = 0; k < len; ++k) field[y * N + (x + k) % N] -= 0.12;
  }
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x) {
      // Most of the paper takes wax; the low spots (about a quarter) stay open.
      double v = (field[y * N + x] - 0.30) * 4.0;
      v = std::clamp(v, 0.0, 1.0);
      data[y * stride + x] = static_cast<unsigned char>(v * 255 + 0.5);
    }
  cairo_surface_mark_dirty(s);
  return s;
}

struct SurfaceHolder {
  cairo_surface_t* s;
  SurfaceHolder() : s(MakeTooth()) {}
  ~SurfaceHolder() { cairo_surface_destroy(s); }
};

double PathLength(const std::vector<Pt>& pts, bool closed) {
  double len = 0;
  for (size_t i = 1; i < pts.size(); ++i) len += std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
  if (closed && pts.size() > 1) len += std::hypot(pts[0].x - pts.back().x, pts[0].y - pts.back().y);
  return len;
}

void StrokePass(Canvas& c, Rng& rng, const std::vector<Pt>& pts, bool closed, const StrokeStyle& s, double width,
                double alpha) {
  std::vector<Pt> p = pts;
  if (!closed && p.size() >= 2 && s.overshoot > 0) {
    auto extend = [&](Pt& end, const Pt& prev) {
      const double dx = end.x - prev.x, dy = end.y - prev.y, d = std::hypot(dx, dy);
      if (d < 1e-6) return;
      const double e = rng.Range(0, s.overshoot);
      end.x += dx / d * e;
      end.y += dy / d * e;
    };
    extend(p.front(), p[1]);
    extend(p.back(), p[p.size() - 2]);
  }
  const std::vector<Pt> w = Wobble(rng, p, closed, s.wobble);
  cairo_t* cr = c.cr();
  c.SetSource(s.color.WithAlpha(s.color.a * alpha));
  cairo_set_line_width(cr, width);
  AddPath(cr, w, closed);
  cairo_stroke(cr);
}

}  // namespace

cairo_pattern_t* ToothPattern() {
  thread_local SurfaceHolder tooth;
  cairo_pattern_t* p = cairo_pattern_create_for_surface(tooth.s);
  cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(p, CAIRO_FILTER_NEAREST);
  return p;
}

void ApplyGrain(Canvas& c, double grain) {
  cairo_t* cr = c.cr();
  cairo_pattern_t* drawn = cairo_pop_group(cr);
  grain = std::clamp(grain, 0.0, 1.0);
  if (grain <= 0.0) {
    cairo_set_source(cr, drawn);
    cairo_paint(cr);
    cairo_pattern_destroy(drawn);
    return;
  }
  // The tooth stays fixed to the page: map it in device space whatever the transform.
  cairo_pattern_t* tooth = ToothPattern();
  cairo_matrix_t ctm;
  cairo_get_matrix(cr, &ctm);
  cairo_pattern_set_matrix(tooth, &ctm);

  // result = drawn * (1 - grain + grain * tooth), composed with ADD in a group.
  cairo_push_group(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  cairo_set_source(cr, drawn);
  cairo_paint_with_alpha(cr, 1.0 - grain);
  cairo_push_group(cr);
  cairo_set_source(cr, drawn);
  cairo_mask(cr, tooth);
  cairo_pattern_t* masked = cairo_pop_group(cr);
  cairo_set_source(cr, masked);
  cairo_paint_with_alpha(cr, grain);
  cairo_pattern_destroy(masked);
  cairo_pattern_t* result = cairo_pop_group(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_set_source(cr, result);
  cairo_paint(cr);
  cairo_pattern_destroy(result);
  cairo_pattern_destroy(tooth);
  cairo_pattern_destroy(drawn);
}

// ---------------------------------------------------------------- geometry

std::vector<Pt> Wobble(Rng& rng, const std::vector<Pt>& pts, bool closed, double amplitude, double step) {
  if (pts.size() < 2) return pts;
  const double length = PathLength(pts, closed);
  Noise1 noise(rng, length, closed);
  std::vector<Pt> out;
  const size_t segs = closed ? pts.size() : pts.size() - 1;
  double t = 0;
  for (size_t i = 0; i < segs; ++i) {
    const Pt a = pts[i], b = pts[(i + 1) % pts.size()];
    const double dx = b.x - a.x, dy = b.y - a.y, d = std::hypot(dx, dy);
    if (d < 1e-9) continue;
    const double nx = -dy / d, ny = dx / d;
    const int n = std::max(1, static_cast<int>(std::ceil(d / step)));
    const bool last = !closed && i + 1 == segs;
    for (int k = 0; k < n + (last ? 1 : 0); ++k) {
      const double u = static_cast<double>(k) / n;
      const double off = amplitude * noise(t + u * d);
      out.push_back(Pt{a.x + dx * u + nx * off, a.y + dy * u + ny * off});
    }
    t += d;
  }
  return out;
}

std::vector<Pt> EllipsePoints(double cx, double cy, double rx, double ry, int n, double start) {
  std::vector<Pt> p;
  p.reserve(n);
  for (int i = 0; i < n; ++i) {
    const double a = start + kTau * i / n;
    p.push_back(Pt{cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return p;
}

std::vector<Pt> RoundRectPoints(double x, double y, double w, double h, double r) {
  r = std::min({r, w / 2, h / 2});
  std::vector<Pt> p;
  const Pt corners[4] = {{x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}};
  const double start[4] = {-kTau / 4, 0, kTau / 4, kTau / 2};
  for (int c = 0; c < 4; ++c)
    for (int i = 0; i <= 6; ++i) {
      const double a = start[c] + (kTau / 4) * i / 6;
      p.push_back(Pt{corners[c].x + r * std::cos(a), corners[c].y + r * std::sin(a)});
    }
  return p;
}

void AddPath(cairo_t* cr, const std::vector<Pt>& pts, bool closed) {
  if (pts.empty()) return;
  cairo_move_to(cr, pts[0].x, pts[0].y);
  for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
  if (closed) cairo_close_path(cr);
}

// ---------------------------------------------------------------- strokes

void Polyline(Canvas& c, Rng& rng, const std::vector<Pt>& pts, bool closed, const StrokeStyle& s) {
  if (pts.size() < 2) return;
  cairo_t* cr = c.cr();
  SaveState save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  {
    // Keep the group (an offscreen surface the size of the clip) no bigger than the stroke.
    double x0 = 1e18, y0 = 1e18, x1 = -1e18, y1 = -1e18;
    for (const Pt& p : pts) {
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    const double m = s.width * 2 + s.wobble * 2 + s.overshoot + 4;
    cairo_rectangle(cr, x0 - m, y0 - m, x1 - x0 + 2 * m, y1 - y0 + 2 * m);
    cairo_clip(cr);
  }
  cairo_push_group(cr);
  const int passes = std::max(1, s.passes);
  for (int i = 0; i < passes; ++i) {
    const double width = s.width * (i == 0 ? 1.0 : rng.Range(0.55, 0.85));
    const double alpha = i == 0 ? 1.0 : rng.Range(0.6, 0.9);
    StrokePass(c, rng, pts, closed, s, width, alpha);
  }
  ApplyGrain(c, s.grain);
}

void Line(Canvas& c, Rng& rng, Pt a, Pt b, const StrokeStyle& s) { Polyline(c, rng, {a, b}, false, s); }

void Ellipse(Canvas& c, Rng& rng, double cx, double cy, double rx, double ry, const StrokeStyle& s) {
  const int n = std::clamp(static_cast<int>((rx + ry) * 1.2), 16, 160);
  Polyline(c, rng, EllipsePoints(cx, cy, rx, ry, n, rng.Range(0, kTau)), true, s);
}

void Rect(Canvas& c, Rng& rng, double x, double y, double w, double h, const StrokeStyle& s) {
  Polyline(c, rng, {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, true, s);
}

void UnionOutline(Canvas& c, Rng& rng, const std::vector<Puff>& ovals, const StrokeStyle& s) {
  StrokeStyle open = s;
  open.overshoot = 0;  // no ends poking into the shape
  auto inside_other = [&](size_t self, Pt p) {
    for (size_t j = 0; j < ovals.size(); ++j) {
      if (j == self) continue;
      const Puff& o = ovals[j];
      const double dx = (p.x - o.cx) / o.rx, dy = (p.y - o.cy) / o.ry;
      if (dx * dx + dy * dy < 0.995) return true;
    }
    return false;
  };
  for (size_t i = 0; i < ovals.size(); ++i) {
    const Puff& o = ovals[i];
    const int n = std::clamp(static_cast<int>((o.rx + o.ry) * 1.5), 24, 240);
    std::vector<Pt> pts = EllipsePoints(o.cx, o.cy, o.rx, o.ry, n);
    // Start the walk at a hidden point so that a visible run is never split at the seam.
    size_t start = 0;
    while (start < pts.size() && !inside_other(i, pts[start])) ++start;
    if (start == pts.size()) {
      Polyline(c, rng, pts, true, s);
      continue;
    }
    std::vector<Pt> run;
    int visible = 0;
    for (size_t k = 0; k <= pts.size(); ++k) {
      const Pt& p = pts[(start + k) % pts.size()];
      run.push_back(p);  // runs start and end on the hidden neighbours, so outlines meet
      if (!inside_other(i, p)) {
        ++visible;
      } else {
        if (visible > 0) Polyline(c, rng, run, false, open);
        run.assign(1, p);
        visible = 0;
      }
    }
  }
}

// ---------------------------------------------------------------- fills

void FillPolygon(Canvas& c, Rng& rng, const std::vector<Pt>& pts, const FillStyle& f) {
  if (pts.size() < 3) return;
  cairo_t* cr = c.cr();
  SaveState save(cr);
  const std::vector<Pt> edge = f.edge_wobble > 0 ? Wobble(rng, pts, true, f.edge_wobble) : pts;
  AddPath(cr, edge, true);
  cairo_clip(cr);

  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const Pt& p : edge) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  if (f.opaque) {
    c.SetSource(f.color.WithAlpha(1.0));
    cairo_paint(cr);
  }
  cairo_push_group(cr);
  if (!f.opaque) {
    c.SetSource(f.color.WithAlpha(f.color.a * f.coverage));
    cairo_paint(cr);
  }
  // Hatching across the bounding box at the given angle.
  const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  const double radius = std::hypot(x1 - x0, y1 - y0) / 2 + 4;
  const double ux = std::cos(f.hatch_angle), uy = std::sin(f.hatch_angle);  // along the hatch
  const double vx = -uy, vy = ux;                                           // across
  const Rgba hatch = f.opaque ? f.color.Shade(f.hatch_shade) : f.color;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const double spacing = std::max(1.0, f.hatch_spacing);
  for (double d = -radius; d <= radius; d += spacing * rng.Range(0.75, 1.25)) {
    const double px = cx + vx * d, py = cy + vy * d;
    const double a0 = -radius + rng.Range(-3, 3), a1 = radius + rng.Range(-3, 3);
    const std::vector<Pt> line =
        Wobble(rng, {{px + ux * a0, py + uy * a0}, {px + ux * a1, py + uy * a1}}, false, 0.6, 4.0);
    c.SetSource(hatch.WithAlpha(f.hatch_alpha * rng.Range(0.6, 1.0)));
    cairo_set_line_width(cr, f.hatch_width * rng.Range(0.7, 1.2));
    AddPath(cr, line, false);
    cairo_stroke(cr);
  }
  ApplyGrain(c, f.grain);
}

void FillEllipse(Canvas& c, Rng& rng, double cx, double cy, double rx, double ry, const FillStyle& f) {
  const int n = std::clamp(static_cast<int>((rx + ry) * 1.2), 16, 160);
  FillPolygon(c, rng, EllipsePoints(cx, cy, rx, ry, n), f);
}

void FillRect(Canvas& c, Rng& rng, double x, double y, double w, double h, const FillStyle& f) {
  FillPolygon(c, rng, {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, f);
}

void Shape(Canvas& c, Rng& rng, const std::vector<Pt>& pts, const FillStyle& f, const StrokeStyle& s) {
  FillPolygon(c, rng, pts, f);
  Polyline(c, rng, pts, true, s);
}

// ---------------------------------------------------------------- paper

void PaperRect(Canvas& c, Rng& rng, double x, double y, double w, double h, const Rgba& base, double amount) {
  const int ix0 = std::max(0, static_cast<int>(std::floor(x)));
  const int iy0 = std::max(0, static_cast<int>(std::floor(y)));
  const int ix1 = std::min(c.width(), static_cast<int>(std::ceil(x + w)));
  const int iy1 = std::min(c.height(), static_cast<int>(std::ceil(y + h)));
  cairo_surface_t* s = c.surface();
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  // Low-frequency blotches from a coarse lattice, plus per-pixel tooth.
  const int g = 48;
  const int gw = (ix1 - ix0) / g + 2, gh = (iy1 - iy0) / g + 2;
  std::vector<double> lattice(static_cast<size_t>(gw) * gh);
  for (double& v : lattice) v = rng.Range(-1, 1);
  for (int py = iy0; py < iy1; ++py) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + py * stride);
    for (int px = ix0; px < ix1; ++px) {
      const double fx = static_cast<double>(px - ix0) / g, fy = static_cast<double>(py - iy0) / g;
      const int lx = static_cast<int>(fx), ly = static_cast<int>(fy);
      const double tx = fx - lx, ty = fy - ly;
      const double a = lattice[ly * gw + lx] + (lattice[ly * gw + lx + 1] - lattice[ly * gw + lx]) * tx;
      const double b =
          lattice[(ly + 1) * gw + lx] + (lattice[(ly + 1) * gw + lx + 1] - lattice[(ly + 1) * gw + lx]) * tx;
      const double blotch = a + (b - a) * ty;
      const double f = 1.0 + amount * (0.018 * blotch + 0.022 * (rng.Uniform() - 0.5));
      auto ch = [f](double v) { return static_cast<uint32_t>(std::clamp(v * f, 0.0, 1.0) * 255 + 0.5); };
      row[px] = 0xFF000000u | (ch(base.r) << 16) | (ch(base.g) << 8) | ch(base.b);
    }
  }
  cairo_surface_mark_dirty(s);
  if (amount <= 0) return;
  // Fibres: short faint curls, lighter and darker than the paper.
  cairo_t* cr = c.cr();
  SaveState save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  const int fibres = static_cast<int>(w * h / 2500.0 * amount);
  cairo_set_line_width(cr, 0.7);
  for (int i = 0; i < fibres; ++i) {
    const double fx = rng.Range(x, x + w), fy = rng.Range(y, y + h);
    const double ang = rng.Range(0, kTau), len = rng.Range(3, 10);
    const bool dark = rng.Chance(0.5);
    c.SetSource(dark ? base.Shade(0.9).WithAlpha(0.35) : base.Shade(1.3).WithAlpha(0.35));
    cairo_move_to(cr, fx, fy);
    cairo_curve_to(cr, fx + std::cos(ang) * len * 0.3 + rng.Range(-2, 2),
                   fy + std::sin(ang) * len * 0.3 + rng.Range(-2, 2), fx + std::cos(ang) * len * 0.7 + rng.Range(-2, 2),
                   fy + std::sin(ang) * len * 0.7 + rng.Range(-2, 2), fx + std::cos(ang) * len,
                   fy + std::sin(ang) * len);
    cairo_stroke(cr);
  }
}

void Paper(Canvas& c, Rng& rng, const Rgba& base, double amount) {
  PaperRect(c, rng, 0, 0, c.width(), c.height(), base, amount);
}

// ---------------------------------------------------------------- lettering

namespace {

struct Glyph {
  std::vector<std::vector<Pt>> strokes;
  double width = 6;
};

// Strokes on a grid where the cap height is 10 units; '|' separates strokes.
const std::pair<char, const char*> kGlyphStrokes[] = {
    {'A', "0,10 3,0 6,10|1,6.5 5,6.5"},
    {'B', "0,10 0,0 4,0 5.5,1 5.5,4 4,5 0,5|4,5 6,6 6,9 4.5,10 0,10"},
    {'C', "6,1.5 4.5,0 1.5,0 0,2 0,8 1.5,10 4.5,10 6,8.5"},
    {'D', "0,0 0,10 3.5,10 6,7.5 6,2.5 3.5,0 0,0"},
    {'E', "6,0 0,0 0,10 6,10|0,5 4.5,5"},
    {'F', "6,0 0,0 0,10|0,5 4.5,5"},
    {'G', "6,1.5 4.5,0 1.5,0 0,2 0,8 1.5,10 4.5,10 6,8.5 6,5.5 3.5,5.5"},
    {'H', "0,0 0,10|6,0 6,10|0,5 6,5"},
    {'I', "2,0 2,10|0,0 4,0|0,10 4,10"},
    {'J', "6,0 6,8 4.5,10 1.5,10 0,8"},
    {'K', "0,0 0,10|6,0 0,6|2,4.5 6,10"},
    {'L', "0,0 0,10 5.5,10"},
    {'M', "0,10 0,0 3.5,6 7,0 7,10"},
    {'N', "0,10 0,0 6,10 6,0"},
    {'O', "3,0 0.8,1 0,5 0.8,9 3,10 5.2,9 6,5 5.2,1 3,0"},
    {'P', "0,10 0,0 4.5,0 6,1.3 6,3.7 4.5,5 0,5"},
    {'Q', "3,0 0.8,1 0,5 0.8,9 3,10 5.2,9 6,5 5.2,1 3,0|3.8,7.5 6.5,10.5"},
    {'R', "0,10 0,0 4.5,0 6,1.3 6,3.7 4.5,5 0,5|3,5 6,10"},
    {'S', "6,1.5 4.5,0 1.5,0 0,1.7 0,3.5 1.5,4.8 4.5,5.2 6,6.5 6,8.5 4.5,10 1.5,10 0,8.5"},
    {'T', "0,0 6,0|3,0 3,10"},
    {'U', "0,0 0,8 1.5,10 4.5,10 6,8 6,0"},
    {'V', "0,0 3,10 6,0"},
    {'W', "0,0 2,10 4,3.5 6,10 8,0"},
    {'X', "0,0 6,10|6,0 0,10"},
    {'Y', "0,0 3,5 6,0|3,5 3,10"},
    {'Z', "0,0 6,0 0,10 6,10"},
    {'0', "2.75,0 0.7,1 0,5 0.7,9 2.75,10 4.8,9 5.5,5 4.8,1 2.75,0"},
    {'1', "1,2 3,0 3,10|1,10 5,10"},
    {'2', "0,2 1.5,0 4.5,0 6,1.5 6,3.5 0,10 6,10"},
    {'3', "0,1 1.5,0 4.5,0 6,1.5 6,3.5 4.5,5 2,5|4.5,5 6,6.5 6,8.5 4.5,10 1.5,10 0,9"},
    {'4', "4.5,10 4.5,0 0,7 6.5,7"},
    {'5', "6,0 0.5,0 0,4.5 3.5,4 5.5,5 6,7.5 5,9.5 3,10 0,9"},
    {'6', "5.5,0.5 3,0 1,1.5 0,5 0,8 1.5,10 4.5,10 6,8.5 6,6.5 4.5,5 1.5,5 0,6.5"},
    {'7', "0,0 6,0 2.5,10"},
    {'8', "3,5 1,4 0.5,2 1.5,0.3 3,0 4.5,0.3 5.5,2 5,4 3,5 0.7,6.3 0,8.2 1.3,9.7 3,10 4.7,9.7 6,8.2 5.3,6.3 3,5"},
    {'9', "6,3.5 4.5,5 1.5,5 0,3.5 0,1.5 1.5,0 4.5,0 6,1.5 6,5 5,8.5 3,10 0.5,9.5"},
    {'!', "1,0 1,7|1,9.6 1,10"},
    {'?', "0,2 1.5,0 4.5,0 6,1.5 6,3.5 3,5.5 3,7|3,9.6 3,10"},
    {'.', "1,9.6 1,10"},
    {',', "1.2,9.3 0.5,11"},
    {':', "1,3 1,3.4|1,9.6 1,10"},
    {';', "1,3 1,3.4|1.2,9.3 0.5,11"},
    {'-', "0.5,5.5 4.5,5.5"},
    {'+', "0,5 6,5|3,2 3,8"},
    {'/', "5,0 0,10"},
    {'\\', "0,0 5,10"},
    {'<', "5,1 0,5.5 5,10"},
    {'>', "0,1 5,5.5 0,10"},
    {'(', "3,0 1,2.5 0.5,5 1,7.5 3,10"},
    {')', "0.5,0 2.5,2.5 3,5 2.5,7.5 0.5,10"},
    {'=', "0,3.5 5,3.5|0,6.5 5,6.5"},
    {'%', "0,10 6,0|1,0.5 1,2.5|5,7.5 5,9.5"},
    {'\'', "1,0 1,3"},
    {'"', "0.5,0 0.5,3|2.5,0 2.5,3"},
    {'_', "0,10 6,10"},
    {'*', "3,2 3,8|0.5,3.5 5.5,6.5|5.5,3.5 0.5,6.5"},
    {'#', "2,1 1,9|5,1 4,9|0,3.5 6,3.5|0,6.5 6,6.5"},
    {'&', "6,10 1,3.5 1,1 2.5,0 4,1 4,3 0,6.5 0,8.5 1.5,10 3.5,10 6,6.5"},
};

// A glyph from its strokes' text: points "x,y" separated by spaces, strokes by '|'; its width is the
// rightmost point.
Glyph ParseGlyph(const char* p) {
  Glyph g;
  g.width = 0;
  std::vector<Pt> cur;
  while (*p) {
    if (*p == '|') {
      g.strokes.push_back(cur);
      cur.clear();
      ++p;
      continue;
    }
    if (*p == ' ') {
      ++p;
      continue;
    }
    char* end = nullptr;
    const double px = std::strtod(p, &end);
    p = end + 1;  // skip ','
    const double py = std::strtod(p, &end);
    p = end;
    cur.push_back(Pt{px, py});
    g.width = std::max(g.width, px);
  }
  if (!cur.empty()) g.strokes.push_back(cur);
  return g;
}

const std::map<char, Glyph>& Glyphs() {
  static const std::map<char, Glyph> glyphs = [] {
    std::map<char, Glyph> m;
    for (const auto& d : kGlyphStrokes) m[d.first] = ParseGlyph(d.second);
    m[' '] = Glyph{{}, 3.5};
    return m;
  }();
  return glyphs;
}

const Glyph& GlyphFor(char ch) {
  const auto& g = Glyphs();
  if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  auto it = g.find(ch);
  return it != g.end() ? it->second : g.at('?');
}

constexpr double kLetterGap = 2.2;  // units between letters

}  // namespace

double TextWidth(const std::string& line, double height) {
  const double unit = height / 10.0;
  double w = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\n') break;
    w += GlyphFor(line[i]).width + (i + 1 < line.size() ? kLetterGap : 0);
  }
  return w * unit;
}

double Text(Canvas& c, Rng& rng, const std::string& text, double x, double y, double height, const StrokeStyle& s) {
  const double unit = height / 10.0;
  double pen_x = x, pen_y = y, widest = 0;
  StrokeStyle ls = s;
  ls.overshoot = std::min(s.overshoot, unit * 0.6);
  for (char ch : text) {
    if (ch == '\n') {
      widest = std::max(widest, pen_x - x);
      pen_x = x;
      pen_y += height * 1.45;
      continue;
    }
    const Glyph& g = GlyphFor(ch);
    // A hand letters unevenly: small shifts, tilt and size changes per letter.
    const double dy = rng.Range(-0.04, 0.04) * height;
    const double tilt = rng.Range(-0.05, 0.05);
    const double sc = rng.Range(0.96, 1.04);
    for (const auto& stroke : g.strokes) {
      std::vector<Pt> pts;
      for (const Pt& p : stroke) {
        const double ux = p.x * unit * sc, uy = p.y * unit * sc;
        pts.push_back(Pt{pen_x + ux + (uy - height / 2) * tilt, pen_y + dy + uy});
      }
      if (pts.size() == 2 && std::hypot(pts[1].x - pts[0].x, pts[1].y - pts[0].y) < unit * 0.6) {
        // A dot: a short blob rather than a line.
        Polyline(c, rng, {pts[0], Pt{pts[0].x + 0.3, pts[0].y + 0.4}}, false, ls);
      } else {
        Polyline(c, rng, pts, false, ls);
      }
    }
    pen_x += (g.width + kLetterGap) * unit;
  }
  return std::max(widest, pen_x - x - kLetterGap * unit);
}

void TextCentered(Canvas& c, Rng& rng, const std::string& text, double cx, double y, double height,
                  const StrokeStyle& s) {
  size_t start = 0;
  double line_y = y;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    Text(c, rng, line, cx - TextWidth(line, height) / 2, line_y, height, s);
    line_y += height * 1.45;
    start = end + 1;
  }
}

}  // namespace crayon
}  // namespace assetgen
