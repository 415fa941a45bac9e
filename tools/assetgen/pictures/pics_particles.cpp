// Particle pictures, white so the effects' colours tint them; drawn centred on the spawn point
// at their full (power-of-two) size.
#include <algorithm>
#include <cmath>

#include "kit/registry.h"
#include "pictures/art.h"

namespace assetgen {
namespace {

using namespace art;

// White with only the alpha shaped, so a tinted particle shows exactly its tint: black reads as a
// dark glow, a colour keeps its hue. An opaque heart (out to `heart` of the body's radius), so the tint
// is not mixed with what lies behind; a smooth fall to the body's edge, which wobbles like a crayon
// blot; and beyond it a faint aura (peak alpha `aura`) out to the picture's edge. Overlapping glows
// merge into one soft light.
struct Glow {
  double cx, cy, rx, ry;  // the body
  double heart, aura;
};

void SoftGlow(Asset& asset, const Glow& g) {
  Canvas& c = asset.canvas;
  const double p1 = asset.rng.Range(0, 2 * kPi), p2 = asset.rng.Range(0, 2 * kPi);
  const double reach = std::min(c.width() * 0.5 / g.rx, c.height() * 0.5 / g.ry);  // aura edge, in body radii
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      const double dx = (x + 0.5 - g.cx) / g.rx, dy = (y + 0.5 - g.cy) / g.ry;
      const double a = std::atan2(dy, dx);
      const double t = std::hypot(dx, dy) / (1.0 + 0.06 * std::sin(3 * a + p1) + 0.04 * std::sin(5 * a + p2));
      const double wax = 1.0 - 0.08 * asset.rng.Uniform();
      double alpha = 0;
      if (t < g.heart) {
        alpha = 1.0;
      } else if (t < 1.0) {
        const double u = (t - g.heart) / (1.0 - g.heart);
        alpha = (1.0 - u) * (1.0 - u) * (1.0 + 2.0 * u) * wax;  // smoothstep down to the body's edge
      }
      if (t < reach) {
        const double v = 1.0 - t / reach;
        alpha = std::max(alpha, g.aura * v * v);
      }
      const uint32_t a8 = static_cast<uint32_t>(std::lround(255.0 * alpha));
      c.SetArgb(x, y, (a8 << 24) | 0x00FFFFFFu);
    }
}

// A soft round glow with a wide aura: the door and power-up glows, death bursts and the credits
// fireworks, whose particles fly out in a few clumps that the auras join into one burst.
PQ_ASSET("particle01.png", 64, 64) {
  SoftGlow(asset, Glow{32, 32, 15, 15, 0.45, 0.3});
  asset.Cut(0, 0, 64, 64);
}

// A wisp of flame or trail: a small soft oval glow, a little taller than wide.
PQ_ASSET("particle02.png", 16, 16) {
  SoftGlow(asset, Glow{8, 9.5, 5.5, 6.5, 0.45, 0.0});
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
  crayon::Polyline(c, asset.rng, star, true, Ink(1.5, Rgba::Grey(1.0)));
  crayon::FillEllipse(c, asset.rng, 16, 16, 3.5, 3.5, Wax(Rgba::Grey(1.0)));
  asset.Cut(0, 0, 32, 32);
}

}  // namespace
}  // namespace assetgen
