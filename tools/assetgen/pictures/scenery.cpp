/*
 * Paints a hand-coloured sky and rolling hill bands through cairo and the crayon kit. A band's
 * line is its base plus four sines whose frequencies, phases and strengths are drawn from the Rng,
 * so the state of the Rng at the call decides the landscape. DrawHills and HillY share that maths,
 * and they agree only when HillY gets a copy of the Rng taken just before DrawHills ran.
 */
#include "pictures/scenery.h"

#include <cmath>

namespace assetgen {
namespace scenery {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Waves {
  double freq[4], phase[4], amp[4];
  Waves(const Hills& h, Rng& rng) {
    for (int i = 0; i < 4; ++i) {
      if (h.period > 0) {
        // A whole number of cycles per period makes the line meet itself at the seam. With waves =
        // 3 the four counts are at least 2, 4, 5 and 7, and the random draw may add one to each.
        const int k = (i + 1) * h.waves / 2 + rng.Int(0, 1) + 1;
        freq[i] = 2 * kPi * k / h.period;
      } else {
        freq[i] = 2 * kPi / (rng.Range(300, 700) / (i + 1));
      }
      phase[i] = rng.Range(0, 2 * kPi);
      amp[i] = h.amplitude * (i == 0 ? 0.55 : 0.45 / i) * rng.Range(0.7, 1.2);
    }
  }
  double operator()(double x) const {
    double y = 0;
    for (int i = 0; i < 4; ++i) y += amp[i] * std::sin(freq[i] * x + phase[i]);
    return y;
  }
};

}  // namespace

void Sky(Canvas& c, Rng& rng, double x, double y, double w, double h, const Rgba& top, const Rgba& bottom) {
  cairo_t* cr = c.cr();
  SaveState save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  // Long, loose strokes across the sky, as if coloured in by hand.
  cairo_push_group(cr);
  for (double sy = y; sy < y + h; sy += rng.Range(5, 9)) {
    const double t = (sy - y) / h;
    const Rgba col = top.Mix(bottom, t).Shade(rng.Chance(0.5) ? 0.94 : 1.06);
    c.SetSource(col.WithAlpha(0.5));
    cairo_set_line_width(cr, rng.Range(3, 6));
    // Strokes begin up to 60 px left of the rectangle and run at least 20 px past its right side,
    // so the clip hides their ends.
    const double sx = x + rng.Range(-60, 0);
    cairo_move_to(cr, sx, sy);
    for (double px = sx; px < x + w + 60; px += 40) cairo_line_to(cr, px, sy + rng.Range(-1.5, 1.5));
    cairo_stroke(cr);
  }
  crayon::ApplyGrain(c, 0.6);
}

void DrawHills(Canvas& c, Rng& rng, const Hills& hills, double x0, double w, double bottom) {
  // Must stay the first use of rng here, or HillY's copy would draw other waves.
  Waves waves(hills, rng);
  std::vector<Pt> line;
  for (double x = x0 - 8; x <= x0 + w + 8; x += 8) line.push_back(Pt{x, hills.base + waves(x)});
  std::vector<Pt> poly = line;
  poly.push_back(Pt{x0 + w + 8, bottom + 8});
  poly.push_back(Pt{x0 - 8, bottom + 8});
  crayon::FillStyle f;
  f.color = hills.fill;
  f.opaque = true;
  f.hatch_shade = 0.9;
  f.hatch_spacing = 5;
  f.hatch_width = 3;
  f.hatch_angle = 0.5;
  f.grain = 0.5;
  crayon::FillPolygon(c, rng, poly, f);
  crayon::StrokeStyle s;
  s.color = hills.outline;
  s.width = hills.outline_width;
  s.wobble = hills.period > 0 ? 0.0 : 0.8;  // periodic scenes keep their seams exact
  s.passes = 1;
  s.grain = 0.4;
  crayon::Polyline(c, rng, line, false, s);
}

double HillY(const Hills& hills, Rng rng, double x) {
  Waves waves(hills, rng);
  return hills.base + waves(x);
}

}  // namespace scenery
}  // namespace assetgen
