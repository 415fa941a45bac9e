// Level backgrounds (<world>_sky.png, opaque, power-of-two so they scroll by their true size)
// and the ending's two meadow pictures, which are one 2048-px scene cut in halves so that they
// repeat without a seam.
#include <cmath>

#include "kit/registry.h"
#include "pictures/art.h"
#include "pictures/scenery.h"
#include "pictures/worlds.h"

namespace assetgen {
namespace {

using namespace art;
using scenery::Hills;

// `base` is the y of the foot and every size is a share of `h`. With h 100 the trunk runs from
// base - 45 to base and the crown from base - 95 to base - 35, so the crown hides the top 10 px of
// the trunk.
void Tree(Canvas& c, Rng& rng, double x, double base, double h, const Rgba& leaf) {
  crayon::FillRect(c, rng, x - h * 0.06, base - h * 0.45, h * 0.12, h * 0.45, Wax(Rgba::Hex(0xFF8A5A2E)));
  crayon::FillEllipse(c, rng, x, base - h * 0.65, h * 0.3, h * 0.3, Wax(leaf));
  crayon::Ellipse(c, rng, x, base - h * 0.65, h * 0.3, h * 0.3, Ink(2.2, leaf.Shade(0.55)));
}

// Paints only down to `height`, which may be less than the canvas: the meadow passes 716 and fills
// the rest itself. A `period` of 0 means the scene need not repeat. Layers go from back to front,
// so the order of the blocks decides what covers what.
void GrassScene(Canvas& c, Rng& rng, const WorldLook& w, double width, double height, double period,
                bool distant_peaks = false) {
  scenery::Sky(c, rng, 0, 0, width, height, w.sky_top, w.sky_bottom);
  // The repeating meadow, with its period of 2048, gets no sun.
  if (period == 0) Sun(c, rng, width * 0.8, height * 0.14, 46);
  // Counts follow the width, rounded down: 3 clouds at 1024 px, 7 at 2048.
  for (int i = 0; i < static_cast<int>(width / 260); ++i)
    Cloud(c, rng, rng.Range(60, width - 60), rng.Range(height * 0.08, height * 0.4), rng.Range(110, 190));
  if (distant_peaks) {
    // Far away, the snowy peaks of the later worlds.
    for (int i = 0; i < 3; ++i) {
      const double x = width * (0.5 + i * 0.12), h = height * (0.16 + 0.04 * (i % 2));
      // The peaks are drawn before both rows of hills, which then paint over their feet.
      const double base = height * 0.62;
      crayon::Shape(c, rng, {{x - 90, base}, {x, base - h}, {x + 90, base}}, Wax(Rgba::Hex(0xFFB4C4DC)),
                    Ink(2.5, Rgba::Hex(0xFF5A6A90)));
      // A quarter of the way down, the flank is 90 * 0.25 = 22.5 px from the middle, so 22 keeps
      // the snow just inside the slopes.
      crayon::FillPolygon(c, rng, {{x - 22, base - h + h * 0.25}, {x, base - h}, {x + 22, base - h + h * 0.25}},
                          Wax(Rgba::Hex(0xFFFFFFFF)));
    }
  }
  Hills far{height * 0.58, height * 0.06, period, 3, w.hills_far, w.hills_far.Shade(0.75), 2.5};
  scenery::DrawHills(c, rng, far, 0, width, height);
  Hills near{height * 0.72, height * 0.05, period, 4, w.hills_near, w.hills_near.Shade(0.7), 3};
  // Copied before DrawHills is handed the generator, so that HillY starts from the same state as
  // the drawing and the trees can stand on the drawn line. The copy must stay directly above that
  // call.
  Rng near_rng = rng;
  scenery::DrawHills(c, rng, near, 0, width, height);
  for (int i = 0; i < static_cast<int>(width / 180); ++i) {
    const double x = rng.Range(40, width - 40);
    // The extra 6 px sink the foot below the hill line, so no sky shows under the trunk.
    Tree(c, rng, x, scenery::HillY(near, near_rng, x) + 6, rng.Range(60, 110), w.cap_dark);
  }
  for (int i = 0; i < static_cast<int>(width / 12); ++i) {
    // Flowers stay in the lowest fifth and end 8 px above `height`, which keeps them off the path
    // when the meadow is drawn.
    const double x = rng.Range(10, width - 10), y = rng.Range(height * 0.8, height - 8);
    const Rgba cols[3] = {CrayonPink(), CrayonYellow(), Rgba::Hex(0xFFFFFFFF)};
    crayon::FillEllipse(c, rng, x, y, 2.5, 2.5, Wax(cols[rng.Int(0, 2)]));
  }
}

void DesertScene(Canvas& c, Rng& rng, const WorldLook& w, double width, double height) {
  scenery::Sky(c, rng, 0, 0, width, height, w.sky_top, w.sky_bottom);
  Sun(c, rng, width * 0.25, height * 0.18, 70);
  // Mesas far away.
  for (int i = 0; i < 3; ++i) {
    // At least 120 px wide and inset by 20 on both sides, a mesa keeps a flat top of 80 px or
    // more. The widest, 220 px from x = width - 200, runs past the right edge.
    const double x = rng.Range(80, width - 200), top = height * rng.Range(0.42, 0.5), wd = rng.Range(120, 220);
    crayon::Shape(c, rng, {{x, height * 0.62}, {x + 20, top}, {x + wd - 20, top}, {x + wd, height * 0.62}},
                  Wax(Rgba::Hex(0xFFD68A5A)), Ink(2.5, Rgba::Hex(0xFFA0603A)));
  }
  Hills dunes{height * 0.62, height * 0.04, 0, 2, w.hills_far, w.hills_far.Shade(0.8), 2.5};
  scenery::DrawHills(c, rng, dunes, 0, width, height);
  Hills near{height * 0.76, height * 0.05, 0, 3, w.hills_near, w.hills_near.Shade(0.75), 3};
  // Same rule as in GrassScene: the state from before the near hills are drawn is what HillY needs
  // to place the cacti.
  Rng near_rng = rng;
  scenery::DrawHills(c, rng, near, 0, width, height);
  for (int i = 0; i < 5; ++i) {
    const double x = rng.Range(60, width - 60), base = scenery::HillY(near, near_rng, x) + 10, h = rng.Range(50, 90);
    const Rgba cactus = Rgba::Hex(0xFF4E9A44);
    crayon::Shape(c, rng, crayon::RoundRectPoints(x - h * 0.1, base - h, h * 0.2, h, h * 0.1), Wax(cactus), Ink(2.2));
    crayon::Shape(c, rng, crayon::RoundRectPoints(x - h * 0.35, base - h * 0.75, h * 0.14, h * 0.4, h * 0.07),
                  Wax(cactus), Ink(2.0));
    crayon::Shape(c, rng, crayon::RoundRectPoints(x + h * 0.21, base - h * 0.85, h * 0.14, h * 0.4, h * 0.07),
                  Wax(cactus), Ink(2.0));
  }
}

void SnowScene(Canvas& c, Rng& rng, const WorldLook& w, double width, double height) {
  scenery::Sky(c, rng, 0, 0, width, height, w.sky_top, w.sky_bottom);
  for (int i = 0; i < 5; ++i) {
    // Mountains may start left of the picture and run off its right side, so the range doesn't
    // stop short of the edges.
    const double x = rng.Range(-50, width - 100), h = rng.Range(height * 0.25, height * 0.4), wd = rng.Range(260, 420);
    const double base = height * 0.66;
    const std::vector<Pt> m = {{x, base}, {x + wd / 2, base - h}, {x + wd, base}};
    crayon::Shape(c, rng, m, Wax(Rgba::Hex(0xFF9AAACC)), Ink(2.5, Rgba::Hex(0xFF5A6A90)));
    const double cap = h * 0.3;
    // The snow's side corners lie exactly on the slopes: with wd 400 and h 300, cap is 90 and the
    // half width there is 200 * 90 / 300 = 60. The last two points lift and drop the lower edge to
    // make it ragged.
    crayon::FillPolygon(c, rng,
                        {{x + wd / 2 - wd / 2 * cap / h, base - h + cap},
                         {x + wd / 2, base - h},
                         {x + wd / 2 + wd / 2 * cap / h, base - h + cap},
                         {x + wd / 2 + 10, base - h + cap * 0.8},
                         {x + wd / 2 - 8, base - h + cap * 1.1}},
                        Wax(Rgba::Hex(0xFFFFFFFF)));
  }
  Hills far{height * 0.68, height * 0.03, 0, 2, w.hills_far, w.hills_far.Shade(0.85), 2.5};
  scenery::DrawHills(c, rng, far, 0, width, height);
  Hills near{height * 0.8, height * 0.04, 0, 3, w.hills_near, Rgba::Hex(0xFF9AB0CC), 3};
  Rng near_rng = rng;
  scenery::DrawHills(c, rng, near, 0, width, height);
  for (int i = 0; i < 6; ++i) {
    const double x = rng.Range(40, width - 40), base = scenery::HillY(near, near_rng, x) + 8, h = rng.Range(60, 100);
    for (int k = 0; k < 3; ++k) {
      // Tiers are stacked from the bottom up. With h 100 they start 25, 47 and 69 px above base
      // and are 35 px tall, so each upper one overlaps the one below by 13 px.
      const double wd = h * (0.45 - k * 0.1), y = base - h * 0.25 - k * h * 0.22;
      crayon::Shape(c, rng, {{x - wd, y}, {x, y - h * 0.35}, {x + wd, y}}, Wax(Rgba::Hex(0xFF2E6A50)),
                    Ink(2.0, Rgba::Hex(0xFF1C4030)));
      crayon::FillEllipse(c, rng, x, y - h * 0.3, wd * 0.4, 3, Wax(Rgba::Hex(0xFFFFFFFF)));
    }
  }
  // One flake per 9000 square pixels, 116 in a 1024 px picture, drawn last so that snow falls in
  // front of everything.
  for (int i = 0; i < static_cast<int>(width * height / 9000); ++i)
    crayon::FillEllipse(c, rng, rng.Range(0, width), rng.Range(0, height), 2.2, 2.2, Wax(Rgba::Hex(0xFFFFFFFF)));
}

// A sign post standing on the hub's floor (y 448), wood like the signs' own posts.
void HubPost(Canvas& c, Rng& rng, double x, double top) {
  // Four px below the floor line, so the foot overlaps the floor instead of ending on it.
  const double floor = 452;
  crayon::FillRect(c, rng, x - 6, top, 12, floor - top, Wax(Rgba::Hex(0xFFC08A50)));
  crayon::Line(c, rng, Pt{x - 6, top}, Pt{x - 6, floor}, Ink(2.4));
  crayon::Line(c, rng, Pt{x + 6, top}, Pt{x + 6, floor}, Ink(2.4));
}

void HubScene(Canvas& c, Rng& rng, const WorldLook& w, double width, double height) {
  // A cosy playroom wall: striped wallpaper, a window and framed crayon drawings, laid out (the picture is
  // the world, 1:1) in the wall left free by the hub's signs; the signs' posts run down to the floor.
  crayon::PaperRect(c, rng, 0, 0, width, height, w.sky_bottom);
  for (double x = 0; x < width; x += 64) {
    // Stripes are 32 px wide with 32 px of bare paper between them; the halved coverage keeps them
    // faint.
    crayon::FillStyle stripe = Scribble(w.sky_top, 1.5);
    stripe.coverage = 0.5;
    crayon::FillRect(c, rng, x, 0, 32, height * 0.75, stripe);
  }
  crayon::FillRect(c, rng, 0, height * 0.75, width, height * 0.25, Wax(w.hills_far));
  crayon::Line(c, rng, Pt{0, height * 0.75}, Pt{width, height * 0.75}, Ink(5, w.hills_near.Shade(0.6)));
  // These four numbers place both the panel and its sash bars, so the window can be moved here
  // alone, though the cloud has its own offsets. The bars come after the cloud, to pass in front
  // of it.
  const double wx = 610, wy = 40, ww = 150, wh = 180;
  Panel(c, rng, wx, wy, ww, wh, SkyBlue());
  Cloud(c, rng, wx + 60, wy + 55, 80);
  const Rgba sash = Rgba::Hex(0xFF8A5A2E);
  crayon::Line(c, rng, Pt{wx + ww / 2, wy}, Pt{wx + ww / 2, wy + wh}, Ink(5, sash));
  crayon::Line(c, rng, Pt{wx, wy + wh / 2}, Pt{wx + ww, wy + wh / 2}, Ink(5, sash));
  FramedStar(c, rng, 60, 36, 100, 80, CrayonRed());
  FramedStar(c, rng, 200, 80, 100, 80, CrayonGreen());
  FramedStar(c, rng, 478, 36, 100, 80, CrayonBlue());
  FramedStar(c, rng, 490, 150, 80, 72, CrayonYellow());
  // Under the four door signs (boards at y 256) and the file sign between them (at y 128).
  for (const double x : {96.0, 288.0, 512.0, 704.0}) HubPost(c, rng, x, 380);
  // Halfway between the posts at 288 and 512, and taller: 202 px against their 72.
  HubPost(c, rng, 400, 250);
}

void TutorialScene(Canvas& c, Rng& rng, const WorldLook& w, double width, double height) {
  // A notebook page: ruled lines, a red margin and doodles in pencil.
  crayon::PaperRect(c, rng, 0, 0, width, height, w.sky_top);
  for (double y = 60; y < height; y += 32)
    crayon::Line(c, rng, Pt{0, y}, Pt{width, y}, Ink(1.6, Rgba::Hex(0xFF9DB6D8)));
  crayon::Line(c, rng, Pt{90, 0}, Pt{90, height}, Ink(2.2, Rgba::Hex(0xFFE07A7A)));
  for (int i = 0; i < 6; ++i) {
    // An arrow reaches 40 px left of x, so starting at 140 keeps doodles right of the red margin
    // at 90.
    const double x = rng.Range(140, width - 100), y = rng.Range(80, height - 100);
    switch (i % 3) {
      case 0:
        Star(c, rng, x, y, 26, w.sky_top, 2.2);
        break;
      case 1:
        crayon::Ellipse(c, rng, x, y, 30, 22, Ink(2.2, Rgba::Hex(0xFF8A8E98)));
        break;
      case 2:
        Arrow(c, rng, Pt{x - 40, y}, Pt{x + 40, y - 20}, Ink(2.2, Rgba::Hex(0xFF8A8E98)));
        break;
    }
  }
  // Punched holes in the margin, at y 80 to 960. The count and spacing are fixed and suit a page
  // 1024 px tall.
  for (int i = 0; i < 12; ++i) crayon::FillEllipse(c, rng, 45, 80 + i * 80, 9, 9, Wax(Rgba::Hex(0xFFD8D4CC)));
}

void ArenaScene(Canvas& c, Rng& rng, const WorldLook& w, double width, double height) {
  scenery::Sky(c, rng, 0, 0, width, height, w.sky_top, w.sky_bottom);
  for (int i = 0; i < static_cast<int>(width * height / 20000); ++i)
    Star(c, rng, rng.Range(0, width), rng.Range(0, height * 0.6), rng.Range(3, 8), CrayonYellow(), 0);
  // Drawn after the stars so that it covers those behind it.
  crayon::FillEllipse(c, rng, width * 0.8, height * 0.12, 60, 60, Wax(Rgba::Hex(0xFFFFF4C8)));
  Hills far{height * 0.62, height * 0.05, 0, 3, w.hills_far, w.hills_far.Shade(0.7), 3};
  scenery::DrawHills(c, rng, far, 0, width, height);
  Hills near{height * 0.78, height * 0.04, 0, 4, w.hills_near, w.hills_near.Shade(0.65), 3};
  // Nothing stands on these hills, so no copy of the generator is kept.
  scenery::DrawHills(c, rng, near, 0, width, height);
}

void OverworldScene(Canvas& c, Rng& rng, const WorldLook& w, double width, double height) {
  GrassScene(c, rng, w, width, height, 0, true);
}

// Picks the scene by the world's key. A key not named here falls through to the overworld scene
// without any error, so a new world needs its own branch.
void DrawSky(Asset& a, const WorldLook& w) {
  Canvas& c = a.canvas;
  const double width = c.width(), height = c.height();
  if (w.key == "grass")
    GrassScene(c, a.rng, w, width, height, 0);
  else if (w.key == "desert")
    DesertScene(c, a.rng, w, width, height);
  else if (w.key == "snow")
    SnowScene(c, a.rng, w, width, height);
  else if (w.key == "hub")
    HubScene(c, a.rng, w, width, height);
  else if (w.key == "tutorial")
    TutorialScene(c, a.rng, w, width, height);
  else if (w.key == "arena")
    ArenaScene(c, a.rng, w, width, height);
  else
    OverworldScene(c, a.rng, w, width, height);
  a.Cut(0, 0, c.width(), c.height());
}

// The ending's meadow: 2048 x 1024, periodic; the crayon walks on the path at row 716.
void DrawMeadowHalf(Asset& a, int half) {
  Canvas scene(2048, 1024);
  // Each half paints the whole scene anew, so both must make the same random draws. The fixed seed
  // name ensures that; with `a.rng` the halves could differ and no longer meet at the cut.
  Rng rng(SeedFor("grassy_background"));
  const WorldLook& w = World("grass");
  GrassScene(scene, rng, w, 2048, 716, 2048);
  // The path the crayon walks on, flat at row 716, and the meadow below it.
  crayon::FillStyle path = Wax(Rgba::Hex(0xFFD8B47A));
  path.opaque = true;
  // Bands and edges run 8 px past both sides, so their rough ends fall outside the picture.
  crayon::FillRect(scene, rng, -8, 716, 2064, 40, path);
  crayon::FillStyle meadow = Wax(w.cap);
  meadow.opaque = true;
  crayon::FillRect(scene, rng, -8, 756, 2064, 280, meadow);
  crayon::StrokeStyle edge = Ink(3, w.outline);
  // A straight edge is at the same height on both sides of the seam.
  edge.wobble = 0;
  crayon::Line(scene, rng, Pt{-8, 716}, Pt{2056, 716}, edge);
  crayon::Line(scene, rng, Pt{-8, 756}, Pt{2056, 756}, Ink(2.5, w.cap_dark));
  for (int i = 0; i < 260; ++i) {
    // Blades are at most 12 px tall, so from y 770 they reach up to 758 and stay below the path's
    // lower edge at 756.
    const double x = rng.Range(0, 2048), y = rng.Range(770, 1020);
    for (int k = 0; k < 2; ++k) {  // drawn at x and x - 2048 so tufts cross the seam
      const double xx = x - k * 2048;
      crayon::Line(scene, rng, Pt{xx, y}, Pt{xx + rng.Range(-3, 3), y - rng.Range(6, 12)}, Ink(2, w.cap_dark));
    }
  }
  // Half 0 shows columns 0 to 1023; half 1 shifts the scene left by 1024 to show the rest.
  a.canvas.Blit(scene, -1024.0 * half, 0);
  a.Cut(0, 256, 1024, 600, "on screen");
}

// The value is unused beyond this: initialising it runs the registrations at program start-up.
const bool registered = [] {
  for (const WorldLook& w : Worlds()) {
    const int size = w.key == "arena" ? 2048 : 1024;
    // `w` is captured by value because the drawing function outlives the loop.
    RegisterAsset(w.key + "_sky.png", size, size, [w](Asset& a) { DrawSky(a, w); });
  }
  RegisterAsset("grassy_background.png", 1024, 1024, [](Asset& a) { DrawMeadowHalf(a, 0); });
  RegisterAsset("grassy_background2.png", 1024, 1024, [](Asset& a) { DrawMeadowHalf(a, 1); });
  return true;
}();

}  // namespace
}  // namespace assetgen
