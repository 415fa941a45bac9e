// Particle pictures, white so the effects' colours tint them; drawn centred on the spawn point
// at their full (power-of-two) size.
#include <cmath>

#include "kit/registry.h"
#include "pictures/art.h"

namespace assetgen {
namespace {

using namespace art;

// A soft round crayon dab: death bursts, door glows and the credits fireworks.
PQ_ASSET("particle01.png", 32, 32) {
  Canvas& c = asset.canvas;
  cairo_t* cr = c.cr();
  cairo_pattern_t* g = cairo_pattern_create_radial(16, 16, 0, 16, 16, 14);
  cairo_pattern_add_color_stop_rgba(g, 0.0, 1, 1, 1, 1.0);
  cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 1, 1, 0.85);
  cairo_pattern_add_color_stop_rgba(g, 1.0, 1, 1, 1, 0.0);
  cairo_push_group(cr);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  crayon::ApplyGrain(c, 0.55);
  cairo_pattern_destroy(g);
  crayon::FillEllipse(c, asset.rng, 16, 16, 6, 6, Wax(Rgba::Grey(1.0)));
  asset.Cut(0, 0, 32, 32);
}

// A wisp of flame or trail: a short tapering stroke, pointing up.
PQ_ASSET("particle02.png", 16, 16) {
  Canvas& c = asset.canvas;
  const std::vector<Pt> flame = {{8, 1}, {11.5, 6}, {13, 11}, {10.5, 15}, {5.5, 15}, {3, 11}, {4.5, 6}};
  crayon::FillStyle f = Wax(Rgba::Grey(1.0));
  f.coverage = 0.85;
  crayon::FillPolygon(c, asset.rng, flame, f);
  crayon::FillEllipse(c, asset.rng, 8, 11, 3, 3.2, Wax(Rgba::Grey(1.0)));
  asset.Cut(0, 0, 16, 16);
}

// A four-point sparkle: the Bebo burst at the HUD counter; its tips stay 3 px clear of the frame
// edge so that the crayon outline is never cut square.
PQ_ASSET("particle03.png", 32, 32) {
  Canvas& c = asset.canvas;
  std::vector<Pt> star;
  for (int i = 0; i < 8; ++i) {
    const double a = -kPi / 2 + i * kPi / 4, r = i % 2 ? 4.0 : 12.0;
    star.push_back(Pt{16 + r * std::cos(a), 16 + r * std::sin(a)});
  }
  crayon::FillPolygon(c, asset.rng, star, Wax(Rgba::Grey(1.0)));
  crayon::Polyline(c, asset.rng, star, true, Ink(1.5, Rgba::Grey(0.75)));
  crayon::FillEllipse(c, asset.rng, 16, 16, 3.5, 3.5, Wax(Rgba::Grey(1.0)));
  asset.Cut(0, 0, 32, 32);
}

}  // namespace
}  // namespace assetgen
