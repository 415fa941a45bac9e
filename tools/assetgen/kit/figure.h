// Shared pieces of the character sheets (player, pens, spider, plane, chalk, Zave): point maths,
// a 2-D affine map for posing a figure, a strip walker that clips and offsets each frame, and a
// small "kit" of crayon strokes whose randomness is seeded per body part, so that the same part
// wobbles the same way in every frame and an animation does not boil.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "kit/crayon.h"
#include "kit/registry.h"

namespace assetgen {
namespace chars {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTau = 2.0 * kPi;

inline Pt operator+(Pt a, Pt b) { return Pt{a.x + b.x, a.y + b.y}; }
inline Pt operator-(Pt a, Pt b) { return Pt{a.x - b.x, a.y - b.y}; }
inline Pt operator*(Pt a, double s) { return Pt{a.x * s, a.y * s}; }
inline double Length(Pt a) { return std::hypot(a.x, a.y); }
inline Pt LerpPt(Pt a, Pt b, double t) { return Pt{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
inline double Lerp(double a, double b, double t) { return a + (b - a) * t; }
inline double Clamp01(double t) { return std::clamp(t, 0.0, 1.0); }
// Smooth ease in and out over 0..1.
inline double Ease(double t) {
  t = Clamp01(t);
  return t * t * (3.0 - 2.0 * t);
}
// Ease-in (accelerating), as a fall under gravity.
inline double EaseIn(double t) {
  t = Clamp01(t);
  return t * t;
}
inline double EaseOut(double t) {
  t = Clamp01(t);
  return 1.0 - (1.0 - t) * (1.0 - t);
}
// Direction at screen angle a, measured from straight down, turning towards +x.
inline Pt Dir(double a) { return Pt{std::sin(a), std::cos(a)}; }
// Rotates p about c by a radians (clockwise on screen for positive a, y grows downwards).
inline Pt RotateAbout(Pt p, Pt c, double a) {
  const double s = std::sin(a), co = std::cos(a);
  const Pt d = p - c;
  return Pt{c.x + d.x * co - d.y * s, c.y + d.x * s + d.y * co};
}

// x' = m0 x + m1 y + m2, y' = m3 x + m4 y + m5.
struct Affine {
  double m[6] = {1, 0, 0, 0, 1, 0};

  static Affine Translate(double x, double y) { return Affine{{1, 0, x, 0, 1, y}}; }
  static Affine Scale(double sx, double sy) { return Affine{{sx, 0, 0, 0, sy, 0}}; }
  // Clockwise on screen for positive a.
  static Affine Rotate(double a) {
    const double s = std::sin(a), c = std::cos(a);
    return Affine{{c, -s, 0, s, c, 0}};
  }
  // this after o: (this * o)(p) = this(o(p)).
  Affine operator*(const Affine& o) const {
    Affine r;
    r.m[0] = m[0] * o.m[0] + m[1] * o.m[3];
    r.m[1] = m[0] * o.m[1] + m[1] * o.m[4];
    r.m[2] = m[0] * o.m[2] + m[1] * o.m[5] + m[2];
    r.m[3] = m[3] * o.m[0] + m[4] * o.m[3];
    r.m[4] = m[3] * o.m[1] + m[4] * o.m[4];
    r.m[5] = m[3] * o.m[2] + m[4] * o.m[5] + m[5];
    return r;
  }
  Pt operator()(Pt p) const { return Pt{m[0] * p.x + m[1] * p.y + m[2], m[3] * p.x + m[4] * p.y + m[5]}; }
  Pt operator()(double x, double y) const { return (*this)(Pt{x, y}); }
  std::vector<Pt> operator()(const std::vector<Pt>& pts) const {
    std::vector<Pt> out;
    out.reserve(pts.size());
    for (const Pt& p : pts) out.push_back((*this)(p));
    return out;
  }
  // Mean scale, for line widths and radii that follow the map.
  double Scale() const { return std::sqrt(std::fabs(m[0] * m[4] - m[1] * m[3])); }
};

// Points of a closed ellipse, rotated by `angle`.
inline std::vector<Pt> Oval(Pt c, double rx, double ry, double angle = 0.0, int n = 0) {
  if (n <= 0) n = std::clamp(static_cast<int>((rx + ry) * 1.6), 12, 96);
  std::vector<Pt> p;
  p.reserve(n);
  for (int i = 0; i < n; ++i) {
    const double a = kTau * i / n;
    p.push_back(RotateAbout(Pt{c.x + rx * std::cos(a), c.y + ry * std::sin(a)}, c, angle));
  }
  return p;
}

// An arc of an ellipse from angle a0 to a1 (radians, 0 = +x, growing clockwise on screen).
inline std::vector<Pt> Arc(Pt c, double rx, double ry, double a0, double a1, int n = 12) {
  std::vector<Pt> p;
  for (int i = 0; i <= n; ++i) {
    const double a = a0 + (a1 - a0) * i / n;
    p.push_back(Pt{c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
  }
  return p;
}

// Quadratic Bezier a -> b with control k, as a polyline.
inline std::vector<Pt> Curve(Pt a, Pt k, Pt b, int n = 10) {
  std::vector<Pt> p;
  for (int i = 0; i <= n; ++i) {
    const double t = static_cast<double>(i) / n, u = 1 - t;
    p.push_back(Pt{u * u * a.x + 2 * u * t * k.x + t * t * b.x, u * u * a.y + 2 * u * t * k.y + t * t * b.y});
  }
  return p;
}

// The knee or elbow of a two-bone limb from a to b with bone lengths l1, l2; `side` (+1 / -1)
// picks which side of the line a-b the joint bends to (+1 = left of the direction a->b on screen).
inline Pt Joint(Pt a, Pt b, double l1, double l2, double side) {
  const Pt d = b - a;
  double dist = Length(d);
  if (dist < 1e-6) return a + Pt{0, l1};
  dist = std::min(dist, l1 + l2 - 1e-3);
  const double x = (dist * dist + l1 * l1 - l2 * l2) / (2 * dist);
  const double h = std::sqrt(std::max(0.0, l1 * l1 - x * x));
  const Pt u = d * (1.0 / Length(d));
  const Pt n{u.y * side, -u.x * side};
  return a + u * x + n * h;
}

// Runs `draw(i)` for each frame of a strip with the cairo clip set to that frame and the origin
// moved to its top-left corner, and records the strip for the contact sheet.
template <class Fn>
void DrawStrip(Asset& asset, int x, int y, int fw, int fh, int frames, const std::string& label, Fn draw) {
  asset.Strip(x, y, fw, fh, frames, label);
  cairo_t* cr = asset.canvas.cr();
  for (int i = 0; i < frames; ++i) {
    SaveState save(cr);
    cairo_rectangle(cr, x + i * fw, y, fw, fh);
    cairo_clip(cr);
    cairo_translate(cr, x + i * fw, y);
    draw(i);
  }
}

// Crayon strokes and fills for figures. Every call names a part number; the part's randomness
// is the same in every frame, so outlines and hatching move with the figure instead of boiling.
class Kit {
 public:
  Kit(Canvas& canvas, const std::string& figure) : c_(canvas), seed_(SeedFor(figure)) {}

  Canvas& canvas() { return c_; }
  cairo_t* cr() { return c_.cr(); }

  Rng PartRng(int part) const { return Rng(seed_ ^ (0x9E3779B97F4A7C15ull * static_cast<uint64_t>(part + 1))); }

  crayon::StrokeStyle Line(const Rgba& color, double width) const {
    crayon::StrokeStyle s;
    s.color = color;
    s.width = width;
    s.wobble = std::min(0.6, 0.2 + width * 0.15);
    s.grain = 0.18;
    s.passes = 2;
    s.overshoot = 0.4;
    return s;
  }
  crayon::FillStyle Fill(const Rgba& color, double angle = 0.9) const {
    crayon::FillStyle f;
    f.color = color;
    f.opaque = true;
    f.hatch_angle = angle;
    f.hatch_spacing = 2.6;
    f.hatch_width = 1.3;
    f.hatch_alpha = 0.55;
    f.hatch_shade = 0.9;
    f.grain = 0.45;
    return f;
  }

  // Filled shape with a crayon outline.
  void Blob(int part, const std::vector<Pt>& pts, const Rgba& fill, const Rgba& line, double width,
            double hatch_angle = 0.9) {
    Rng r = PartRng(part);
    crayon::FillPolygon(c_, r, pts, Fill(fill, hatch_angle));
    if (width > 0) crayon::Polyline(c_, r, pts, true, Line(line, width));
  }
  // Filled shape without outline.
  void Solid(int part, const std::vector<Pt>& pts, const Rgba& fill, double hatch_angle = 0.9) {
    Rng r = PartRng(part);
    crayon::FillPolygon(c_, r, pts, Fill(fill, hatch_angle));
  }
  // Plain flat fill (no hatching), for small details and translucent washes.
  void Flat(const std::vector<Pt>& pts, const Rgba& fill) {
    if (pts.size() < 3) return;
    cairo_t* cr = c_.cr();
    SaveState save(cr);
    crayon::AddPath(cr, pts, true);
    c_.SetSource(fill);
    cairo_fill(cr);
  }
  void Stroke(int part, const std::vector<Pt>& pts, bool closed, const Rgba& color, double width) {
    Rng r = PartRng(part);
    crayon::Polyline(c_, r, pts, closed, Line(color, width));
  }
  void Seg(int part, Pt a, Pt b, const Rgba& color, double width) { Stroke(part, {a, b}, false, color, width); }
  // A limb: a dark tube with a lighter core.
  void Tube(int part, const std::vector<Pt>& pts, double width, const Rgba& line, const Rgba& core) {
    Stroke(part, pts, false, line, width);
    if (width > 2.6) Stroke(part + 1000, pts, false, core, width - 2.2);
  }
  // Smooth dot (no crayon noise): pupils, highlights.
  void Dot(Pt c, double r, const Rgba& color) {
    cairo_t* cr = c_.cr();
    SaveState save(cr);
    c_.SetSource(color);
    cairo_arc(cr, c.x, c.y, r, 0, kTau);
    cairo_fill(cr);
  }
  void Disc(int part, Pt c, double rx, double ry, const Rgba& fill, const Rgba& line, double width,
            double angle = 0.0) {
    Blob(part, Oval(c, rx, ry, angle), fill, line, width);
  }

 private:
  Canvas& c_;
  uint64_t seed_;
};

// Draws everything `fn` paints at `alpha` (a translucent ghost, a fading puff).
template <class Fn>
void WithAlpha(cairo_t* cr, double alpha, Fn fn) {
  cairo_push_group(cr);
  fn();
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, Clamp01(alpha));
}

// A little five-pointed star, as used for dizziness and sparkles.
inline std::vector<Pt> Star(Pt c, double r_out, double r_in, double angle) {
  std::vector<Pt> p;
  for (int i = 0; i < 10; ++i) {
    const double a = angle - kPi / 2 + kPi * i / 5;
    const double r = (i % 2 == 0) ? r_out : r_in;
    p.push_back(Pt{c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return p;
}

}  // namespace chars
}  // namespace assetgen
