// Level-play overlays: the cursor, the HUD sheet (strip, life icon, gauge cap), the crayon gauge
// bar, the pause layer and the loading picture.
#include <cmath>

#include "kit/registry.h"
#include "pictures/art.h"

namespace assetgen {
namespace {

using namespace art;

// Left half: the drawing cursor, a crayon tip at the top-left hot spot, white so the player's
// colour tints it. Right half: the no-draw mark, laid over the left half where drawing is refused.
PQ_ASSET("newer_cursor.png", 64, 32) {
  Canvas& c = asset.canvas;
  CrayonStick(c, asset.rng, Pt{1.5, 1.5}, Pt{24, 27}, 9, Rgba::Grey(0.97), 2.2);
  // The no-draw mark: a red ring with a bar, beside the tip, never tinted.
  const double cx = 32 + 20, cy = 19, r = 8.5;
  crayon::Ellipse(c, asset.rng, cx, cy, r + 1.2, r + 1.2, Ink(2.0, Rgba::Hex(0xFFFFFFFF)));
  crayon::Ellipse(c, asset.rng, cx, cy, r, r, Ink(3.2, Rgba::Hex(0xFFD8201A)));
  crayon::Line(c, asset.rng, Pt{cx - r * 0.7, cy + r * 0.7}, Pt{cx + r * 0.7, cy - r * 0.7},
               Ink(3.2, Rgba::Hex(0xFFD8201A)));
  asset.Cut(0, 0, 32, 32, "cursor");
  asset.Cut(32, 0, 32, 32, "no-draw");
}

// Draws one part of a sheet, clipped to its rectangle.
void InRect(Asset& asset, double x, double y, double w, double h, void (*draw)(Canvas&, Rng&)) {
  SaveState save(asset.canvas.cr());
  cairo_rectangle(asset.canvas.cr(), x, y, w, h);
  cairo_clip(asset.canvas.cr());
  draw(asset.canvas, asset.rng);
}

// Strip: a near-black crayon band, opaque wherever a text sits, with a wavy orange underline. The game
// draws it at 60 % alpha, so even over a white sky the band behind the white HUD texts stays dark enough.
void HudStrip(Canvas& c, Rng& rng) {
  std::vector<Pt> band = {{0, 0}, {1024, 0}};
  for (double x = 1024; x >= 0; x -= 16) band.push_back(Pt{x, 41 + 2.0 * std::sin(x * 0.045)});
  crayon::FillPolygon(c, rng, band, [] {
    crayon::FillStyle f = Wax(Rgba::Hex(0xFF0C1020));
    f.opaque = true;
    f.hatch_angle = 0.25;
    f.hatch_shade = 1.6;
    f.hatch_alpha = 0.35;
    return f;
  }());
  std::vector<Pt> line;
  for (double x = -4; x <= 1028; x += 8) line.push_back(Pt{x, 42 + 2.0 * std::sin(x * 0.045)});
  crayon::Polyline(c, rng, line, false, Ink(3.5, CrayonOrange()));
  // Little separators between the HUD fields.
  for (double x : {100.0, 232.0, 392.0, 560.0})
    crayon::Line(c, rng, Pt{x, 9}, Pt{x + 1, 35}, Ink(2.0, Rgba::Hex(0xFF5C6A9C)));
}

// Life icon: the crayon buddy's head, white and greys for the player's tint.
void HudLife(Canvas& c, Rng& rng) {
  const double x = 17;
  const std::vector<Pt> head = {{x - 10, 81}, {x - 10, 62}, {x - 4, 52}, {x + 4, 52}, {x + 10, 62}, {x + 10, 81}};
  crayon::FillPolygon(c, rng, head, Wax(Rgba::Grey(0.96)));
  crayon::FillPolygon(c, rng, {{x - 10, 74}, {x + 10, 74}, {x + 10, 81}, {x - 10, 81}}, Wax(Rgba::Grey(0.78)));
  crayon::Polyline(c, rng, head, false, Ink(2.0));
  crayon::Line(c, rng, Pt{x - 9, 62}, Pt{x + 9, 62}, Ink(1.4));
  for (int s = -1; s <= 1; s += 2) {
    crayon::FillEllipse(c, rng, x + s * 3.6, 67, 1.6, 2.1, Wax(InkDark()));
  }
  crayon::Polyline(c, rng, {{x - 3, 71}, {x, 72.5}, {x + 3, 71}}, false, Ink(1.2));
}

// Gauge cap: a crayon-shaped frame around the bar. Texture (0, 83) is screen (570, 1), so
// the bar (screen 600-727, 5-36) lies at texture x 30-157, rows 87-118; inside stays clear.
void HudGaugeCap(Canvas& c, Rng& rng) {
  const double top = 85.5, bottom = 120.5, left = 29, right = 158;
  // Tip: a wax cone pointing left.
  const std::vector<Pt> cone = {{4, (top + bottom) / 2 - 3}, {left, top}, {left, bottom}, {4, (top + bottom) / 2 + 3}};
  crayon::FillPolygon(c, rng, cone, Wax(Rgba::Hex(0xFFE8E2D4)));
  crayon::Polyline(c, rng, cone, true, Ink(2.6));
  // End: the paper wrapper's folded end, wide enough to carry the "INK" label inside the strip.
  const double mid = (top + bottom) / 2;
  const std::vector<Pt> end = {
      {right, top - 2}, {right + 32, top - 2}, {right + 37, mid}, {right + 32, bottom + 2}, {right, bottom + 2}};
  crayon::FillPolygon(c, rng, end, Wax(Rgba::Hex(0xFFC8B898)));
  crayon::Polyline(c, rng, end, true, Ink(2.6));
  crayon::Line(c, rng, Pt{right + 5, top}, Pt{right + 5, bottom}, Ink(1.6, Rgba::Hex(0xFF8A7A5A)));
  const double label_h = 10, label_x = right + 5 + (32 - crayon::TextWidth("INK", label_h)) / 2;
  crayon::Text(c, rng, "INK", label_x, mid - label_h / 2, label_h, Ink(1.8, Rgba::Hex(0xFF26305E)));
  // The frame's long sides.
  crayon::Line(c, rng, Pt{left, top}, Pt{right, top}, Ink(2.8));
  crayon::Line(c, rng, Pt{left, bottom}, Pt{right, bottom}, Ink(2.8));
}

// 1024 x 1024, cut by fractions: strip rows 0-47, life icon 34 x 33 at (0, 50), gauge cap
// 199 x 130 at (0, 83). The cap is drawn at screen (570, 1), over the gauge bar at (600, 5).
PQ_ASSET("hud.png", 1024, 1024) {
  InRect(asset, 0, 0, 1024, 48, HudStrip);
  InRect(asset, 0, 50, 34, 32, HudLife);
  asset.Cut(0, 50, 34, 33, "life");
  InRect(asset, 0, 84, 199, 128, HudGaugeCap);
  asset.Cut(0, 83, 200, 131, "cap");
  asset.Cut(0, 0, 1024, 48, "strip");
}

// The crayon meter bar, 128 x 32 at screen (600, 5); it shrinks towards its left edge. White
// wax so the player's colour shows.
PQ_ASSET("crayongauge.png", 128, 32) {
  Canvas& c = asset.canvas;
  crayon::FillStyle f = Wax(Rgba::Grey(1.0));
  f.hatch_shade = 0.86;
  f.opaque = true;
  f.hatch_angle = 0.2;
  f.hatch_spacing = 3.0;
  crayon::FillRect(c, asset.rng, 0, 3, 128, 27, f);
  // A highlight and a shade line give the stick its roundness.
  crayon::Line(c, asset.rng, Pt{2, 9}, Pt{126, 9}, Ink(3.0, Rgba::Grey(1.0).WithAlpha(0.9)));
  crayon::Line(c, asset.rng, Pt{2, 25}, Pt{126, 25}, Ink(3.0, Rgba::Grey(0.72)));
  asset.Cut(0, 0, 128, 32, "bar");
}

// Over the paused level: a dark translucent wash, darker behind the menu, so the world still
// shows and the white "PAUSE" and level texts read.
PQ_ASSET("pauselayer.png", 800, 600) {
  Canvas& c = asset.canvas;
  Rng& rng = asset.rng;
  c.Clear(Rgba::Hex(0xFF1C1634).WithAlpha(0.42));
  crayon::FillStyle wash = Scribble(Rgba::Hex(0xFF2E2450), 0.5);
  wash.coverage = 0.0;
  wash.hatch_alpha = 0.35;
  wash.hatch_spacing = 7;
  crayon::FillRect(c, rng, 0, 0, 800, 600, wash);
  // The menu board.
  const std::vector<Pt> board = crayon::RoundRectPoints(190, 118, 420, 352, 22);
  crayon::FillStyle panel = Wax(Rgba::Hex(0xFF241C48));
  panel.coverage = 0.72;
  panel.hatch_alpha = 0.3;
  crayon::FillPolygon(c, rng, board, panel);
  crayon::Polyline(c, rng, board, true, Ink(4.0, Rgba::Hex(0xFFF6CE2E)));
  crayon::Polyline(c, rng, crayon::RoundRectPoints(198, 126, 404, 336, 18), true,
                   Ink(2.0, Rgba::Hex(0xFFF08A24).WithAlpha(0.8)));
  for (int i = 0; i < 6; ++i) Star(c, rng, 215 + 370 * (i % 2), 145 + (i / 2) * 150, 7, CrayonYellow(), 1.5);
}

// Shown alone over black while a screen or level loads.
PQ_ASSET("loading.png", 800, 600) {
  Canvas& c = asset.canvas;
  Rng& rng = asset.rng;
  crayon::Paper(c, rng, PaperCream());
  // A crayon drawing a long wavy line across the page.
  std::vector<Pt> line;
  for (double x = 60; x <= 560; x += 10) line.push_back(Pt{x, 400 + 18 * std::sin(x * 0.03)});
  crayon::Polyline(c, rng, line, false, Ink(9, CrayonBlue()));
  CrayonStick(c, rng, Pt{566, 394}, Pt{690, 250}, 34, CrayonBlue(), 3.5);
  crayon::TextCentered(c, rng, "LOADING...", 400, 200, 64, Ink(7, CrayonRed()));
  const Rgba dots[3] = {CrayonYellow(), CrayonGreen(), CrayonPurple()};
  for (int i = 0; i < 3; ++i) Star(c, rng, 250 + i * 150, 510, 16, dots[i], 2.5);
  Buddy(c, rng, 130, 520, 110, Rgba::Hex(0xFFF2F2F2), 3);
}

}  // namespace
}  // namespace assetgen
