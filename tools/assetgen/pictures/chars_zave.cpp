// The Zave sheet: a small round critter floating in a soap bubble. The figure is drawn in white and
// greys because the game tints it with the Zave's colour; the overlay (eye glints, blushing cheeks,
// a twinkle) and the bubble are not tinted. Layout:
//   y 0    figure waiting, 9 frames of 100 x 100
//   y 300  figure collected (cheering), 7 frames
//   y 600  overlay, 9 frames, in step with the waiting figure
//   y 700  bubble and its pop, 9 frames of 150 x 100 (frame 0 is also the whole bubble)
// The game places the figure at (x - 20, y - 28), the overlay 2 px higher and the bubble at
// (x - 40, y - 28), so the figure's centre (50, 52) sits in the middle of the bubble (70, 52).
#include "kit/figure.h"

namespace assetgen {
namespace chars {
namespace {

const Pt kCentre{50, 52};
const Rgba kLine = Rgba::Grey(0.25);
const Rgba kFur = Rgba::Grey(0.98);
const Rgba kFurShade = Rgba::Grey(0.82);

struct ZavePose {
  double bob = 0;               // vertical offset
  double squash = 0;            // + squash, - stretch
  double arm[2] = {-0.9, 0.9};  // arm directions from straight down
  double ear = 0;               // antenna sway
  bool happy_eyes = false;
  double blink = 1.0;  // 1 open, 0 closed
  double mouth_open = 0.0;
  Pt look{0.5, 0.3};
};

struct ZaveGeom {
  Pt c;
  double rx, ry;
};

ZaveGeom Geom(const ZavePose& p) {
  return ZaveGeom{kCentre + Pt{0, p.bob + 2.0 * p.squash}, 17.0 * (1 + 0.12 * p.squash), 16.0 * (1 - 0.12 * p.squash)};
}

Pt EyePos(const ZaveGeom& g, int e) { return g.c + Pt{(e == 0 ? -6.5 : 6.5) * g.rx / 17.0, -2.0}; }

void DrawFigure(Kit& k, const ZavePose& p) {
  const ZaveGeom g = Geom(p);
  // Antennae: two curved stalks with round knobs, swaying.
  for (int e = 0; e < 2; ++e) {
    const double s = e == 0 ? -1.0 : 1.0;
    const Pt base = g.c + Pt{s * 5.0, -g.ry + 3.0};
    const Pt tip = g.c + Pt{s * (9.0 + 0.6 * p.ear), -g.ry - 10.0 + 0.3 * std::fabs(p.ear)};
    const std::vector<Pt> stalk = Curve(base, LerpPt(base, tip, 0.5) + Pt{-s * 2.5, -1.0}, tip);
    k.Stroke(10 + e, stalk, false, kLine, 1.7);
    k.Disc(12 + e, tip, 2.9, 2.9, kFur, kLine, 1.3);
  }
  // Feet.
  for (int e = 0; e < 2; ++e) {
    const double s = e == 0 ? -1.0 : 1.0;
    k.Disc(20 + e, g.c + Pt{s * 7.5, g.ry - 1.0}, 5.5, 3.6, kFurShade, kLine, 1.4);
  }
  // Arms, little stubs.
  for (int e = 0; e < 2; ++e) {
    const double s = e == 0 ? -1.0 : 1.0;
    const Pt sh = g.c + Pt{s * (g.rx - 2.0), 3.0};
    const Pt hand = sh + Dir(p.arm[e]) * 9.0;
    k.Stroke(30 + e, {sh, LerpPt(sh, hand, 0.5) + Pt{0, 1}, hand}, false, kLine, 5.2);
    k.Stroke(32 + e, {sh, LerpPt(sh, hand, 0.5) + Pt{0, 1}, hand}, false, kFur, 3.0);
  }
  // Round body.
  const std::vector<Pt> body = Oval(g.c, g.rx, g.ry);
  k.Solid(40, body, kFur, 0.8);
  k.Solid(41, Oval(g.c + Pt{2.5, 7.0}, g.rx * 0.6, g.ry * 0.4), Rgba::Grey(0.9), 0.3);
  k.Stroke(42, body, true, kLine, 1.9);
  // Face: dark eyes and a mouth (the overlay adds the glints and cheeks).
  for (int e = 0; e < 2; ++e) {
    const Pt c = EyePos(g, e);
    if (p.happy_eyes) {
      k.Stroke(50 + e, Arc(c + Pt{0, 1.5}, 3.2, 3.0, kPi * 1.1, kPi * 1.9, 6), false, Rgba::Grey(0.12), 1.8);
    } else if (p.blink < 0.3) {
      k.Stroke(50 + e, Arc(c, 3.0, 1.2, kPi * 0.1, kPi * 0.9, 6), false, Rgba::Grey(0.12), 1.6);
    } else {
      cairo_t* cr = k.cr();
      SaveState save(cr);
      cairo_translate(cr, c.x + p.look.x, c.y + p.look.y);
      cairo_scale(cr, 2.6, 3.6 * p.blink);
      cairo_arc(cr, 0, 0, 1.0, 0, kTau);
      k.canvas().SetSource(Rgba::Grey(0.1));
      cairo_fill(cr);
    }
  }
  const Pt m = g.c + Pt{0.5, 5.5};
  if (p.mouth_open > 0) {
    std::vector<Pt> mouth = Curve(m + Pt{-4.5, -0.5}, m + Pt{0, 4.0 + 4.0 * p.mouth_open}, m + Pt{4.5, -0.5});
    k.Blob(60, mouth, Rgba::Grey(0.3), kLine, 1.2);
  } else {
    k.Stroke(61, Curve(m + Pt{-3.5, -0.5}, m + Pt{0, 2.8}, m + Pt{3.5, -0.5}), false, Rgba::Grey(0.15), 1.5);
  }
}

ZavePose Waiting(int i) {
  ZavePose p;
  const double ph = kTau * i / 9.0;
  p.bob = -2.5 * std::sin(ph);
  p.squash = 0.06 * std::cos(ph * 2);
  p.ear = 1.5 * std::sin(ph + 0.8);
  p.arm[0] = -0.8 - 0.2 * std::sin(ph);
  p.arm[1] = 2.3 + 0.55 * std::sin(ph * 2);  // a friendly wave
  p.blink = i == 6 ? 0.1 : 1.0;
  return p;
}

ZavePose Cheering(int i) {
  ZavePose p;
  const double ph = kTau * i / 7.0;
  p.bob = -5.0 * std::fabs(std::sin(ph / 2.0 * 2.0));
  p.squash = 0.18 * std::cos(ph);
  p.ear = 2.5 * std::sin(ph);
  p.arm[0] = -2.5 - 0.35 * std::sin(ph);
  p.arm[1] = 2.5 + 0.35 * std::sin(ph);
  p.happy_eyes = true;
  p.mouth_open = 0.6 + 0.4 * std::sin(ph);
  return p;
}

// The untinted overlay, drawn 2 px lower in its own frame so it lands on the figure.
void DrawOverlay(Kit& k, int i) {
  const ZavePose p = Waiting(i);
  const ZaveGeom g = Geom(p);
  const Pt down{0, 2};
  for (int e = 0; e < 2; ++e) {
    const Pt c = EyePos(g, e) + down;
    if (p.blink >= 0.3) {
      k.Dot(c + p.look + Pt{-0.9, -1.5}, 1.0, Rgba::Grey(1.0));
      k.Dot(c + p.look + Pt{0.8, 1.3}, 0.5, Rgba::Grey(1.0));
    }
    const Pt cheek = g.c + down + Pt{(e == 0 ? -11.0 : 11.0) * g.rx / 17.0, 4.5};
    k.Flat(Oval(cheek, 3.4, 2.1), Rgba{1.0, 0.45, 0.55, 0.55});
  }
  // A twinkle that travels round inside the bubble.
  const double a = kTau * i / 9.0 - 1.0;
  const Pt s = kCentre + down + Pt{24 * std::cos(a), -3 + 21 * std::sin(a)};
  const double r = 2.5 + 1.8 * std::fabs(std::sin(kPi * i / 4.5));
  k.Blob(80, Star(s, r, r * 0.38, 0.0), Rgba{1.0, 0.97, 0.7, 1}, Rgba{0.75, 0.6, 0.2, 1}, 0.8);
}

// Bubble frames: 0 whole, 1..2 wobble, 3 bursts, 4..8 droplets flying off and fading.
void DrawBubble(Kit& k, int i) {
  const Pt c{70, 52};
  const Rgba rim{0.92, 0.97, 1.0, 0.85};
  const Rgba tint{0.6, 0.78, 1.0, 0.5};
  const Rgba pink{1.0, 0.7, 0.9, 0.45};
  if (i <= 2) {
    const double rx = i == 1 ? 47.0 : (i == 2 ? 42.5 : 44.0);
    const double ry = i == 1 ? 41.0 : (i == 2 ? 46.5 : 44.0);
    k.Flat(Oval(c, rx, ry), Rgba{0.75, 0.88, 1.0, 0.12});
    k.Stroke(10, Oval(c, rx - 1.5, ry - 1.5), true, tint, 2.4);
    k.Stroke(11, Arc(c, rx - 3.5, ry - 3.5, 0.2, 1.6, 12), false, pink, 2.2);
    k.Stroke(12, Oval(c, rx, ry), true, rim, 1.6);
    // Window highlight and a glint.
    k.Stroke(13, Arc(c, rx * 0.72, ry * 0.72, kPi * 1.08, kPi * 1.42, 10), false, Rgba{1, 1, 1, 0.95}, 3.2);
    k.Dot(c + Pt{rx * 0.45, -ry * 0.55}, 2.2, Rgba{1, 1, 1, 0.9});
    return;
  }
  // Burst: the rim breaks into arcs that fly outwards and shrink to droplets.
  const double t = (i - 3) / 5.0;  // 0 .. 1
  const double R = 44.0 + 22.0 * EaseOut(t);
  const double fade = 1.0 - 0.45 * t;
  WithAlpha(k.cr(), fade, [&] {
    for (int s = 0; s < 10; ++s) {
      const double a0 = kTau * s / 10.0 + 0.15;
      const double span = 0.42 * (1.0 - t) + 0.02;
      const double rx = R, ry = R * (0.86 - 0.2 * t);
      if (t < 0.5) {
        k.Stroke(20 + s, Arc(c, rx, ry, a0, a0 + span, 5), false, rim, 2.2 - 1.4 * t);
        k.Stroke(40 + s, Arc(c, rx - 2.0, ry - 2.0, a0, a0 + span * 0.8, 4), false, tint, 1.6);
      }
      const double da = a0 + span + 0.14;
      const Pt drop{c.x + (rx + 3) * std::cos(da), c.y + (ry + 3) * std::sin(da)};
      const double dr = 3.2 * (1.0 - 0.4 * t);
      k.Blob(60 + s, Oval(drop, dr, dr), Rgba{0.85, 0.93, 1.0, 1.0}, Rgba{0.45, 0.6, 0.8, 1.0}, 0.8);
    }
    // Pop lines.
    if (t < 0.7) {
      for (int s = 0; s < 8; ++s) {
        const double a = kTau * s / 8.0;
        const Pt d{std::cos(a), std::sin(a) * 0.75};
        k.Seg(80 + s, c + d * (R * 0.55), c + d * (R * 0.75), Rgba{0.5, 0.65, 0.85, 0.9}, 1.4);
      }
    }
  });
}

// The figure is modelled small and drawn enlarged about its centre.
constexpr double kScale = 1.3;

template <class Fn>
void Enlarged(cairo_t* cr, Pt about, Fn fn) {
  SaveState save(cr);
  cairo_translate(cr, about.x, about.y);
  cairo_scale(cr, kScale, kScale);
  cairo_translate(cr, -about.x, -about.y);
  fn();
}

void DrawZaveSheet(Asset& asset) {
  Kit k(asset.canvas, "zave");
  cairo_t* cr = k.cr();
  DrawStrip(asset, 0, 0, 100, 100, 9, "figure waiting",
            [&](int i) { Enlarged(cr, kCentre, [&] { DrawFigure(k, Waiting(i)); }); });
  DrawStrip(asset, 0, 300, 100, 100, 7, "figure collected",
            [&](int i) { Enlarged(cr, kCentre, [&] { DrawFigure(k, Cheering(i)); }); });
  DrawStrip(asset, 0, 600, 100, 100, 9, "overlay", [&](int i) {
    Enlarged(cr, kCentre + Pt{0, 2}, [&] { DrawOverlay(k, i); });
  });
  DrawStrip(asset, 0, 700, 150, 100, 9, "bubble / pop", [&](int i) { DrawBubble(k, i); });
}

}  // namespace

static AssetRegistrar zave_sheet("zave_sprite_sheet.png", 1350, 800, &DrawZaveSheet);

}  // namespace chars
}  // namespace assetgen
