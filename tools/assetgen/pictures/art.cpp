#include "pictures/art.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace art {

using crayon::FillStyle;
using crayon::StrokeStyle;

StrokeStyle Ink(double width, const Rgba& col) {
  StrokeStyle s;
  s.color = col;
  s.width = width;
  s.wobble = 0.7;
  s.grain = 0.4;
  s.passes = 2;
  return s;
}

FillStyle Wax(const Rgba& col) {
  FillStyle f;
  f.color = col;
  f.coverage = 0.92;
  f.hatch_spacing = 3.0;
  f.hatch_alpha = 0.55;
  f.grain = 0.35;
  return f;
}

FillStyle Scribble(const Rgba& col, double angle) {
  FillStyle f;
  f.color = col;
  f.coverage = 0.45;
  f.hatch_angle = angle;
  f.hatch_spacing = 4.0;
  f.hatch_width = 2.6;
  f.hatch_alpha = 0.8;
  f.grain = 0.5;
  return f;
}

namespace {
Pt Add(Pt a, Pt b) { return Pt{a.x + b.x, a.y + b.y}; }
Pt Mul(Pt a, double s) { return Pt{a.x * s, a.y * s}; }
}  // namespace

void CrayonStick(Canvas& c, Rng& rng, Pt tip, Pt tail, double th, const Rgba& col, double outline) {
  const double dx = tail.x - tip.x, dy = tail.y - tip.y, len = std::hypot(dx, dy);
  const Pt u{dx / len, dy / len}, n{-u.y, u.x};
  const double cone = th * 1.3;
  auto at = [&](double along, double across) { return Add(Add(tip, Mul(u, along)), Mul(n, across)); };
  const std::vector<Pt> body = {at(cone, -th / 2), at(len, -th / 2), at(len, th / 2), at(cone, th / 2)};
  const std::vector<Pt> point = {at(th * 0.15, -th * 0.12), at(cone, -th / 2), at(cone, th / 2),
                                 at(th * 0.15, th * 0.12)};
  crayon::FillPolygon(c, rng, point, Wax(col.Shade(1.1)));
  crayon::FillPolygon(c, rng, body, Wax(col));
  // Wrapper: a paler band with zigzag edges and the darker stripes.
  const double w0 = cone + (len - cone) * 0.25, w1 = len - th * 0.4;
  crayon::FillPolygon(c, rng, {at(w0, -th / 2), at(w1, -th / 2), at(w1, th / 2), at(w0, th / 2)}, Wax(col.Shade(0.78)));
  const StrokeStyle stripe = Ink(th * 0.12, col.Shade(0.45));
  crayon::Line(c, rng, at(w0 + th * 0.3, -th / 2), at(w0 + th * 0.3, th / 2), stripe);
  crayon::Line(c, rng, at(w1 - th * 0.3, -th / 2), at(w1 - th * 0.3, th / 2), stripe);
  const StrokeStyle ink = Ink(outline);
  crayon::Polyline(c, rng,
                   {at(th * 0.15, -th * 0.12), at(cone, -th / 2), at(len, -th / 2), at(len, th / 2), at(cone, th / 2),
                    at(th * 0.15, th * 0.12)},
                   true, ink);
  crayon::Line(c, rng, at(cone, -th / 2), at(cone, th / 2), Ink(outline * 0.7));
}

void Buddy(Canvas& c, Rng& rng, double x, double base, double h, const Rgba& col, int pose, int facing) {
  const double bw = h * 0.3;    // body width
  const double leg = h * 0.16;  // leg length
  const double body_bottom = base - leg;
  const double body_top = base - h * 0.72;
  const double tip_top = base - h;
  const double lw = std::max(1.5, h * 0.035);
  const StrokeStyle ink = Ink(lw);
  // Legs.
  const double stride = pose == 1 ? bw * 0.35 : pose == 2 ? bw * 0.15 : 0;
  crayon::Line(c, rng, Pt{x - bw * 0.22, body_bottom}, Pt{x - bw * 0.22 - stride, base - (pose == 2 ? leg * 0.3 : 0)},
               ink);
  crayon::Line(c, rng, Pt{x + bw * 0.22, body_bottom}, Pt{x + bw * 0.22 + stride, base}, ink);
  crayon::FillEllipse(c, rng, x - bw * 0.22 - stride + facing * bw * 0.08, base - (pose == 2 ? leg * 0.3 : 0),
                      bw * 0.16, bw * 0.09, Wax(InkDark()));
  crayon::FillEllipse(c, rng, x + bw * 0.22 + stride + facing * bw * 0.08, base, bw * 0.16, bw * 0.09, Wax(InkDark()));
  // Arms.
  const double shoulder = body_top + (body_bottom - body_top) * 0.35;
  if (pose == 2) {
    crayon::Line(c, rng, Pt{x - bw / 2, shoulder}, Pt{x - bw * 1.05, shoulder - h * 0.2}, ink);
    crayon::Line(c, rng, Pt{x + bw / 2, shoulder}, Pt{x + bw * 1.05, shoulder - h * 0.2}, ink);
  } else if (pose == 3) {
    crayon::Line(c, rng, Pt{x - bw / 2, shoulder}, Pt{x - bw * 0.95, shoulder + h * 0.14}, ink);
    crayon::Polyline(
        c, rng, {{x + bw / 2, shoulder}, {x + bw * 0.95, shoulder - h * 0.06}, {x + bw * 1.05, shoulder - h * 0.22}},
        false, ink);
  } else {
    const double swing = pose == 1 ? h * 0.06 : 0;
    crayon::Line(c, rng, Pt{x - bw / 2, shoulder}, Pt{x - bw * 0.9 - swing * facing, shoulder + h * 0.15}, ink);
    crayon::Line(c, rng, Pt{x + bw / 2, shoulder}, Pt{x + bw * 0.9 + swing * facing, shoulder + h * 0.15}, ink);
  }
  // Body, tip and wrapper.
  const std::vector<Pt> body = {
      {x - bw / 2, body_top}, {x + bw / 2, body_top}, {x + bw / 2, body_bottom}, {x - bw / 2, body_bottom}};
  const std::vector<Pt> tip = {{x - bw / 2, body_top},
                               {x - bw * 0.18, tip_top + h * 0.03},
                               {x + bw * 0.18, tip_top + h * 0.03},
                               {x + bw / 2, body_top}};
  crayon::FillPolygon(c, rng, tip, Wax(col.Shade(1.08)));
  crayon::FillPolygon(c, rng, body, Wax(col));
  const double wrap_top = body_top + (body_bottom - body_top) * 0.55;
  crayon::FillPolygon(
      c, rng, {{x - bw / 2, wrap_top}, {x + bw / 2, wrap_top}, {x + bw / 2, body_bottom}, {x - bw / 2, body_bottom}},
      Wax(col.Shade(0.8)));
  std::vector<Pt> zig;
  for (int i = 0; i <= 6; ++i) zig.push_back(Pt{x - bw / 2 + bw * i / 6.0, wrap_top + (i % 2 ? 2.0 : -1.0) * lw * 0.6});
  crayon::Polyline(c, rng, zig, false, Ink(lw * 0.7, col.Shade(0.45)));
  crayon::Polyline(c, rng,
                   {{x - bw / 2, body_bottom},
                    {x - bw / 2, body_top},
                    {x - bw * 0.18, tip_top + h * 0.03},
                    {x + bw * 0.18, tip_top + h * 0.03},
                    {x + bw / 2, body_top},
                    {x + bw / 2, body_bottom}},
                   true, ink);
  crayon::Line(c, rng, Pt{x - bw / 2, body_top}, Pt{x + bw / 2, body_top}, Ink(lw * 0.7));
  // Face.
  const double ey = body_top + (wrap_top - body_top) * 0.38, ex = x + facing * bw * 0.08;
  for (int s = -1; s <= 1; s += 2) {
    crayon::FillEllipse(c, rng, ex + s * bw * 0.17, ey, bw * 0.1, bw * 0.14, Wax(Rgba::Hex(0xFFFFFFFF)));
    crayon::FillEllipse(c, rng, ex + s * bw * 0.17 + facing * bw * 0.03, ey + bw * 0.02, bw * 0.05, bw * 0.07,
                        Wax(InkDark()));
  }
  const double my = ey + bw * 0.3;
  const double curve = pose == 4 ? -bw * 0.1 : bw * 0.1;  // a frown when sad
  crayon::Polyline(c, rng, {{ex - bw * 0.14, my}, {ex, my + curve}, {ex + bw * 0.14, my}}, false, Ink(lw * 0.7));
}

void Key(Canvas& c, Rng& rng, double x, double y, double w, double h, const std::string& label, double text_h) {
  crayon::FillPolygon(c, rng, crayon::RoundRectPoints(x + 2, y + 3, w, h, 6), Wax(Rgba::Hex(0xFF8A8478)));
  crayon::FillPolygon(c, rng, crayon::RoundRectPoints(x, y, w, h, 6), Wax(Rgba::Hex(0xFFFBF8EE)));
  crayon::Polyline(c, rng, crayon::RoundRectPoints(x, y, w, h, 6), true, Ink(2.2));
  if (text_h <= 0) text_h = std::min(h * 0.5, 18.0);
  const double tw = crayon::TextWidth(label, text_h);
  crayon::Text(c, rng, label, x + (w - tw) / 2, y + (h - text_h) / 2, text_h, Ink(std::max(1.6, text_h * 0.13)));
}

void Mouse(Canvas& c, Rng& rng, double x, double y, double s) {
  const std::vector<Pt> body = crayon::RoundRectPoints(x, y, 40 * s, 60 * s, 19 * s);
  crayon::FillPolygon(c, rng, body, Wax(Rgba::Hex(0xFFFBF8EE)));
  crayon::FillPolygon(
      c, rng, {{x + 3 * s, y + 3 * s}, {x + 20 * s, y + 1 * s}, {x + 20 * s, y + 24 * s}, {x + 1 * s, y + 24 * s}},
      Wax(CrayonRed()));
  crayon::Polyline(c, rng, body, true, Ink(2.2));
  crayon::Line(c, rng, Pt{x + 20 * s, y}, Pt{x + 20 * s, y + 24 * s}, Ink(1.8));
  crayon::Line(c, rng, Pt{x, y + 24 * s}, Pt{x + 40 * s, y + 24 * s}, Ink(1.8));
  crayon::Polyline(c, rng, {{x + 20 * s, y}, {x + 22 * s, y - 10 * s}, {x + 30 * s, y - 16 * s}}, false, Ink(1.8));
}

void Arrow(Canvas& c, Rng& rng, Pt from, Pt to, const StrokeStyle& s, double head) {
  crayon::Line(c, rng, from, to, s);
  const double a = std::atan2(to.y - from.y, to.x - from.x);
  const Pt l{to.x - head * std::cos(a - 0.55), to.y - head * std::sin(a - 0.55)};
  const Pt r{to.x - head * std::cos(a + 0.55), to.y - head * std::sin(a + 0.55)};
  crayon::Polyline(c, rng, {l, to, r}, false, s);
}

void Star(Canvas& c, Rng& rng, double cx, double cy, double r, const Rgba& fill, double outline) {
  std::vector<Pt> p;
  for (int i = 0; i < 10; ++i) {
    const double a = -kPi / 2 + i * kPi / 5, rr = i % 2 ? r * 0.45 : r;
    p.push_back(Pt{cx + rr * std::cos(a), cy + rr * std::sin(a)});
  }
  crayon::FillPolygon(c, rng, p, Wax(fill));
  if (outline > 0) crayon::Polyline(c, rng, p, true, Ink(outline));
}

void Panel(Canvas& c, Rng& rng, double x, double y, double w, double h, const Rgba& fill, const Rgba& edge,
           double radius) {
  const std::vector<Pt> pts = crayon::RoundRectPoints(x, y, w, h, radius);
  crayon::FillPolygon(c, rng, pts, Wax(fill));
  crayon::Polyline(c, rng, pts, true, Ink(3.0, edge));
}

void FramedStar(Canvas& c, Rng& rng, double x, double y, double w, double h, const Rgba& star) {
  const double border = std::min(w, h) * 0.11;
  crayon::FillStyle wood = Wax(Rgba::Hex(0xFFB57A42));
  wood.opaque = true;
  crayon::FillRect(c, rng, x, y, w, h, wood);
  crayon::FillStyle mat = Wax(Rgba::Hex(0xFFFBF6EA));
  mat.opaque = true;
  crayon::FillRect(c, rng, x + border, y + border, w - 2 * border, h - 2 * border, mat);
  crayon::Rect(c, rng, x + border, y + border, w - 2 * border, h - 2 * border, Ink(1.6, Rgba::Hex(0xFF7A4E26)));
  crayon::Rect(c, rng, x, y, w, h, Ink(2.4));
  Star(c, rng, x + w / 2, y + h / 2 + 1, std::min(w, h) * 0.3, star, 1.8);
}

void Sun(Canvas& c, Rng& rng, double cx, double cy, double r) {
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6 + rng.Range(-0.08, 0.08);
    crayon::Line(c, rng, Pt{cx + std::cos(a) * r * 1.2, cy + std::sin(a) * r * 1.2},
                 Pt{cx + std::cos(a) * r * 1.6, cy + std::sin(a) * r * 1.6}, Ink(r * 0.12, CrayonOrange()));
  }
  crayon::FillEllipse(c, rng, cx, cy, r, r, Wax(CrayonYellow()));
  crayon::Ellipse(c, rng, cx, cy, r, r, Ink(r * 0.1, CrayonOrange()));
}

void Cloud(Canvas& c, Rng& rng, double cx, double cy, double w, const Rgba& fill) {
  const int n = 4;
  std::vector<Pt> centres;
  for (int i = 0; i < n; ++i) {
    const double t = (i + 0.5) / n;
    centres.push_back(Pt{cx - w / 2 + w * t, cy - std::sin(t * kPi) * w * 0.12});
  }
  const double r = w / n * 0.75;
  const StrokeStyle edge = Ink(std::max(1.5, w * 0.02), Rgba::Hex(0xFF8EA6C4));
  std::vector<crayon::Puff> puffs;
  for (const Pt& p : centres) puffs.push_back({p.x, p.y, r, r * 0.85});
  puffs.push_back({cx, cy + r * 0.3, w * 0.45, r * 0.6});
  for (const crayon::Puff& p : puffs) crayon::FillEllipse(c, rng, p.cx, p.cy, p.rx, p.ry, Wax(fill));
  crayon::UnionOutline(c, rng, puffs, edge);
}

void Bebo(Canvas& c, Rng& rng, double cx, double cy, double r, const Rgba& col) {
  // The same critter as the Zave sprite: round body, knobbed antennae, stub feet and arms.
  const StrokeStyle line = Ink(std::max(1.4, r * 0.1));
  for (int s = -1; s <= 1; s += 2) {
    const Pt base{cx + s * r * 0.3, cy - r * 0.75};
    const Pt tip{cx + s * r * 0.55, cy - r * 1.55};
    crayon::Polyline(c, rng, {base, {cx + s * r * 0.3, cy - r * 1.2}, tip}, false, line);
    crayon::FillEllipse(c, rng, tip.x, tip.y, r * 0.18, r * 0.18, Wax(col.Shade(1.1)));
    crayon::Ellipse(c, rng, tip.x, tip.y, r * 0.18, r * 0.18, Ink(std::max(1.0, r * 0.07)));
    crayon::FillEllipse(c, rng, cx + s * r * 0.45, cy + r * 0.9, r * 0.32, r * 0.2, Wax(col.Shade(0.8)));
    crayon::Ellipse(c, rng, cx + s * r * 0.45, cy + r * 0.9, r * 0.32, r * 0.2, Ink(std::max(1.0, r * 0.07)));
    crayon::Line(c, rng, Pt{cx + s * r * 0.9, cy + r * 0.15}, Pt{cx + s * r * 1.25, cy + r * 0.45},
                 Ink(std::max(1.6, r * 0.16)));
  }
  crayon::FillEllipse(c, rng, cx, cy, r, r * 0.94, Wax(col));
  crayon::Ellipse(c, rng, cx, cy, r, r * 0.94, line);
  for (int s = -1; s <= 1; s += 2) {
    crayon::FillEllipse(c, rng, cx + s * r * 0.38, cy - r * 0.12, r * 0.15, r * 0.21, Wax(InkDark()));
    crayon::FillEllipse(c, rng, cx + s * r * 0.38 - r * 0.05, cy - r * 0.2, r * 0.06, r * 0.06,
                        Wax(Rgba::Hex(0xFFFFFFFF)));
    crayon::FillEllipse(c, rng, cx + s * r * 0.62, cy + r * 0.22, r * 0.17, r * 0.1, Wax(Rgba::Hex(0xFFFF8CA0)));
  }
  crayon::Polyline(c, rng, {{cx - r * 0.22, cy + r * 0.3}, {cx, cy + r * 0.45}, {cx + r * 0.22, cy + r * 0.3}}, false,
                   Ink(std::max(1.2, r * 0.08)));
}

namespace {

// The pen's body units (barrel 18 wide, feet to cap top 68) placed and scaled, and its colours.
struct PenBody {
  PenBody(double at_x, double base, double h, const Rgba& colour, int facing)
      : x(at_x),
        k(h / 68.0),
        f(facing),
        hip(base - 9 * (h / 68.0)),
        col(colour),
        dark(colour.r + colour.g + colour.b < 0.9),
        line(dark ? Rgba::Grey(0.03) : colour.Shade(0.3)),
        band(dark ? Rgba::Grey(0.78) : Rgba{0.95, 0.85, 0.8, 1}),
        limb(Rgba::Grey(dark ? 0.1 : 0.16)) {}
  Pt at(double u, double v) const { return Pt{x + u * k, hip - v * k}; }
  std::vector<Pt> poly(std::initializer_list<Pt> body) const {
    std::vector<Pt> out;
    for (const Pt& p : body) out.push_back(at(p.x, p.y));
    return out;
  }
  StrokeStyle ink() const { return Ink(std::max(1.3, 1.6 * k), line); }

  double x, k, f, hip;
  Rgba col;
  bool dark;
  Rgba line, band, limb;
};

void PenLegs(Canvas& c, Rng& rng, const PenBody& p) {
  for (int s = -1; s <= 1; s += 2) {
    const Pt foot = p.at(s * 4.5 + p.f * 1.0, -8.0);
    crayon::Polyline(c, rng, {p.at(s * 4.0, 1.0), p.at(s * 4.8, -4.0), foot}, false,
                     Ink(std::max(1.4, 2.3 * p.k), p.limb));
    crayon::FillEllipse(c, rng, foot.x + p.f * 1.6 * p.k, foot.y, 3.9 * p.k, 2.3 * p.k, Wax(Rgba::Grey(0.24)));
    crayon::Ellipse(c, rng, foot.x + p.f * 1.6 * p.k, foot.y, 3.9 * p.k, 2.3 * p.k, Ink(std::max(1.0, p.k), p.line));
  }
}

// Grip, barrel and its hatched shading on the back.
void PenBarrel(Canvas& c, Rng& rng, const PenBody& p) {
  const double f = p.f;
  FillStyle wax = Wax(p.col);
  wax.hatch_alpha = 0.75;
  const std::vector<Pt> grip = p.poly({{-7.5, 9}, {-7.5, 2}, {-5.5, 0}, {5.5, 0}, {7.5, 2}, {7.5, 9}});
  crayon::FillPolygon(c, rng, grip, Wax(Rgba::Grey(p.dark ? 0.38 : 0.3)));
  for (int r = 0; r < 3; ++r)
    crayon::Line(c, rng, p.at(-7.2, 2.5 + 2.2 * r), p.at(7.2, 2.5 + 2.2 * r), Ink(std::max(0.8, 0.8 * p.k), p.limb));
  crayon::Polyline(c, rng, grip, true, p.ink());
  const std::vector<Pt> barrel = p.poly({{-9, 40}, {-9, 8}, {9, 8}, {9, 40}});
  crayon::FillPolygon(c, rng, barrel, wax);
  crayon::FillPolygon(
      c, rng, p.poly({{-f * 6.2 - 2.8, 39.5}, {-f * 6.2 - 2.8, 8.5}, {-f * 6.2 + 2.8, 8.5}, {-f * 6.2 + 2.8, 39.5}}),
      Wax(p.col.Shade(0.72)));
  crayon::Polyline(c, rng, barrel, true, p.ink());
}

// Face: white eyes looking ahead, angry brows, a frown.
void PenFace(Canvas& c, Rng& rng, const PenBody& p) {
  const double f = p.f, k = p.k;
  for (int s = -1; s <= 1; s += 2) {
    const Pt e = p.at(f * 3.0 + s * 3.3 * 0.8, 27.5);
    crayon::FillEllipse(c, rng, e.x, e.y, 2.3 * k, 3.4 * k, Wax(Rgba::Hex(0xFFFFFFFF)));
    crayon::FillEllipse(c, rng, e.x + f * 0.7 * k, e.y, 1.2 * k, 1.5 * k, Wax(Rgba::Grey(0.05)));
    crayon::Line(c, rng, p.at(f * 3.0 + s * 3.3 * 0.8 - 2.8 * 0.8, 32.3 + s * 0.9 * 0.8),
                 p.at(f * 3.0 + s * 3.3 * 0.8 + 2.8 * 0.8, 32.3 - s * 0.9 * 0.8),
                 Ink(std::max(1.2, 1.6 * k), p.dark ? Rgba::Grey(0.8) : p.line));
  }
  crayon::Polyline(c, rng, {p.at(f * 3.5 - 2.8, 19.2), p.at(f * 3.5, 21.0), p.at(f * 3.5 + 2.8, 19.2)}, false,
                   Ink(std::max(1.0, 1.2 * k), p.band));
}

// Cap with its clip on the back and the pale band at its mouth.
void PenCap(Canvas& c, Rng& rng, const PenBody& p) {
  const double f = p.f;
  const std::vector<Pt> clip = p.poly({{-f * 9, 55}, {-f * 12.5, 55}, {-f * 12.5, 40}, {-f * 11, 37}, {-f * 9, 39}});
  crayon::FillPolygon(c, rng, clip, Wax(Rgba::Grey(0.75)));
  crayon::Polyline(c, rng, clip, true, Ink(std::max(1.0, 1.1 * p.k), p.line));
  std::vector<Pt> cap = p.poly({{-10, 34}, {10, 34}, {10, 53}});
  for (int i = 0; i <= 8; ++i) {
    const double a = kPi * i / 8.0;
    cap.push_back(p.at(10 * std::cos(a), 54 + 4.5 * std::sin(a)));
  }
  cap.push_back(p.at(-10, 53));
  crayon::FillPolygon(c, rng, cap, Wax(p.col.Shade(0.9)));
  crayon::FillPolygon(c, rng, p.poly({{-10, 34}, {10, 34}, {10, 37}, {-10, 37}}), Wax(p.band));
  crayon::Polyline(c, rng, cap, true, p.ink());
}

// The front arm, hanging or reaching up to hold a Bebo, with a white glove.
void PenFrontArm(Canvas& c, Rng& rng, const PenBody& p, bool carrying) {
  const double f = p.f, k = p.k;
  const Pt sh = p.at(f * 8.5, 17.0), hand = carrying ? p.at(f * 12.5, 34.0) : p.at(f * 14.0, 8.0);
  const Pt elbow = carrying ? p.at(f * 14.5, 25.0) : p.at(f * 12.5, 13.5);
  crayon::Polyline(c, rng, {sh, elbow, hand}, false, Ink(std::max(1.4, 2.2 * k), p.limb));
  crayon::FillEllipse(c, rng, hand.x, hand.y, 2.3 * k, 2.3 * k, Wax(Rgba::Grey(0.97)));
  crayon::Ellipse(c, rng, hand.x, hand.y, 2.3 * k, 2.3 * k, Ink(std::max(1.0, k), p.line));
}

}  // namespace

void Pen(Canvas& c, Rng& rng, double x, double base, double h, const Rgba& col, int facing, bool carrying) {
  // The pen enemy of the sprites: coloured barrel and cap with a pale band, grey grip, white
  // eyes under angry brows, dark limbs with white gloves and shoes.
  const PenBody p(x, base, h, col, facing);
  PenLegs(c, rng, p);
  PenBarrel(c, rng, p);
  PenFace(c, rng, p);
  PenCap(c, rng, p);
  PenFrontArm(c, rng, p, carrying);
}

}  // namespace art
}  // namespace assetgen
