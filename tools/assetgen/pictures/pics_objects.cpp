// Level objects: break blocks, the cannon, conveyor belts and the drawn-block looks.
#include <cmath>

#include "kit/registry.h"
#include "pictures/art.h"

namespace assetgen {
namespace {

using namespace art;

// Four wear stages of a soft clay block, 32 x 32 each, in the upper half of a 128 x 64 sheet.
PQ_ASSET("break_block_sprite_sheet.png", 128, 64) {
  Canvas& c = asset.canvas;
  const Rgba clay = Rgba::Hex(0xFFC08850), dark = Rgba::Hex(0xFF7A4A22);
  for (int n = 0; n < 4; ++n) {
    Rng rng(SeedFor("break_block") + n);
    const double ox = n * 32;
    SaveState save(c.cr());
    cairo_rectangle(c.cr(), ox, 0, 32, 32);
    cairo_clip(c.cr());
    // The block loses its top as it is dug.
    const double top = n * 6.0;
    std::vector<Pt> body = {{ox + 1, top + 1}, {ox + 31, top + 1}, {ox + 31, 31}, {ox + 1, 31}};
    if (n > 0) {
      body = {{ox + 1, top + 2}};
      for (int i = 1; i < 8; ++i) body.push_back(Pt{ox + 1 + i * 30.0 / 8, top + 1 + rng.Range(0, 3 + n)});
      body.push_back(Pt{ox + 31, top + 2});
      body.push_back(Pt{ox + 31, 31});
      body.push_back(Pt{ox + 1, 31});
    }
    crayon::FillStyle f = Wax(clay);
    f.opaque = true;
    f.hatch_shade = 0.82;
    crayon::FillPolygon(c, rng, body, f);
    // Dots of grit and the dig marks.
    for (int i = 0; i < 6; ++i)
      crayon::FillEllipse(c, rng, ox + rng.Range(5, 27), rng.Range(top + 6, 28), 1.2, 1.0, Wax(dark));
    for (int k = 0; k < n * 2; ++k) {
      const double x = ox + rng.Range(6, 26), y = rng.Range(top + 4, 26);
      crayon::Polyline(c, rng, {{x, y}, {x + rng.Range(-5, 5), y + 4}, {x + rng.Range(-4, 4), y + 8}}, false,
                       Ink(1.4, dark));
    }
    crayon::Polyline(c, rng, body, true, Ink(2.4, Rgba::Hex(0xFF4A2A14)));
    if (n == 0) {
      // An intact block shows a little pick mark: "dig here".
      crayon::Line(c, rng, Pt{ox + 10, 12}, Pt{ox + 22, 20}, Ink(1.6, dark));
      crayon::Line(c, rng, Pt{ox + 22, 12}, Pt{ox + 10, 20}, Ink(1.6, dark));
    }
    asset.Cut(static_cast<int>(ox), 0, 32, 32, std::to_string(n));
  }
}

// The cannon, 128 x 75 frames, firing towards the top of the frame: frame 0 idle, then 22 firing
// frames (row 0 from x 128, rows 75 and 150).
// Smoke puffs rising and fading after the shot.
void CannonSmoke(Canvas& c, Rng& rng, double cx, double oy, int f) {
  if (f < 2) return;
  for (int i = 0; i < 4; ++i) {
    const double age = (f - 2) / 19.0;
    const double r = 4 + age * 10 + i * 1.5;
    const double x = cx + (i - 1.5) * (6 + age * 10), y = oy + 18 - age * 14 - i * 1.5;
    crayon::FillEllipse(c, rng, x, y, r, r * 0.85, Wax(Rgba::Grey(0.92, 0.9 * (1 - age))));
  }
}

// Base: a snowy wooden carriage with two wheels, which turn a little as the cannon recoils.
void CannonCarriage(Canvas& c, Rng& rng, double cx, double oy, int f) {
  const double t = f < 0 ? 0 : f / 21.0;
  const Rgba wood = Rgba::Hex(0xFF9A6434);
  crayon::Shape(c, rng, {{cx - 34, oy + 60}, {cx - 26, oy + 44}, {cx + 26, oy + 44}, {cx + 34, oy + 60}}, Wax(wood),
                Ink(2.4));
  for (int s = -1; s <= 1; s += 2) {
    crayon::FillEllipse(c, rng, cx + s * 24, oy + 62, 11, 11, Wax(Rgba::Hex(0xFF5A3A1E)));
    crayon::Ellipse(c, rng, cx + s * 24, oy + 62, 11, 11, Ink(2.4));
    const double a = f < 0 ? 0 : t * 1.2 * s;
    for (int k = 0; k < 2; ++k) {
      const double aa = a + k * kPi / 2;
      crayon::Line(c, rng, Pt{cx + s * 24 - std::cos(aa) * 9, oy + 62 - std::sin(aa) * 9},
                   Pt{cx + s * 24 + std::cos(aa) * 9, oy + 62 + std::sin(aa) * 9}, Ink(1.6, Rgba::Hex(0xFFC89A5A)));
    }
  }
}

const Rgba kIron = Rgba::Hex(0xFF4E5464);

// Barrel: an iron tube tapering from a rounded breech up to the muzzle, held between the carriage
// cheeks by a trunnion; a red band round the middle.
void CannonBarrel(Canvas& c, Rng& rng, double cx, double top, double bottom) {
  std::vector<Pt> barrel = {{cx - 8.5, top + 7}, {cx - 13, bottom - 6}};
  for (int i = 0; i <= 10; ++i) {
    const double a = kPi - i * kPi / 10;
    barrel.push_back(Pt{cx + std::cos(a) * 13, bottom - 6 + std::sin(a) * 9});
  }
  barrel.push_back(Pt{cx + 13, bottom - 6});
  barrel.push_back(Pt{cx + 8.5, top + 7});
  crayon::FillPolygon(c, rng, barrel, Wax(kIron));
  crayon::Line(c, rng, Pt{cx - 5, top + 9}, Pt{cx - 8, bottom - 6}, Ink(2.2, Rgba::Hex(0xFF9AA4B8)));
  crayon::Polyline(c, rng, barrel, true, Ink(2.6));
  const double band = top + 20;
  crayon::Shape(c, rng, {{cx - 10.5, band}, {cx + 10.5, band}, {cx + 11.5, band + 5}, {cx - 11.5, band + 5}},
                Wax(CrayonRed()), Ink(1.6));
  crayon::Shape(c, rng, {{cx - 13, bottom - 10}, {cx + 13, bottom - 10}, {cx + 13, bottom - 6}, {cx - 13, bottom - 6}},
                Wax(kIron.Shade(0.8)), Ink(1.6));
  crayon::FillEllipse(c, rng, cx, bottom + 4.5, 4, 3.5, Wax(kIron.Shade(0.8)));
  crayon::Ellipse(c, rng, cx, bottom + 4.5, 4, 3.5, Ink(1.8));
}

// Muzzle: a wider lip ring and the dark bore inside it.
void CannonMuzzle(Canvas& c, Rng& rng, double cx, double top) {
  const std::vector<Pt> lip = {{cx - 12, top + 7}, {cx - 12.5, top + 1}, {cx + 12.5, top + 1}, {cx + 12, top + 7}};
  crayon::Shape(c, rng, lip, Wax(kIron.Shade(1.15)), Ink(2.2));
  crayon::FillEllipse(c, rng, cx, top + 1.5, 11, 3.6, Wax(kIron.Shade(1.2)));
  crayon::FillEllipse(c, rng, cx, top + 1.5, 7.5, 2.6, Wax(Rgba::Hex(0xFF111217)));
  crayon::Ellipse(c, rng, cx, top + 1.5, 11, 3.6, Ink(1.8));
}

// Muzzle flash in the first frames.
void MuzzleFlash(Canvas& c, Rng& rng, double cx, double top, int f) {
  if (f < 0 || f >= 6) return;
  const double s = f < 2 ? 0.6 + f * 0.4 : 1.4 - (f - 2) * 0.3;
  std::vector<Pt> flash;
  for (int i = 0; i < 12; ++i) {
    const double a = -kPi + i * kPi / 11, r = (i % 2 ? 5 : 10) * s;  // stays below the frame top
    flash.push_back(Pt{cx + std::cos(a) * r * 1.6, top + 1 + std::sin(a) * r});
  }
  crayon::FillPolygon(c, rng, flash, Wax(CrayonYellow()));
  crayon::Polyline(c, rng, flash, true, Ink(1.8, CrayonOrange()));
}

// The cannon, 128 x 75 frames, firing towards the top of the frame: frame 0 idle, then 22 firing
// frames (row 0 from x 128, rows 75 and 150).
void DrawCannonFrame(Canvas& c, Rng& rng, double ox, double oy, int f) {
  // f: -1 idle, 0..21 firing.
  // Recoil: the barrel drops quickly, then creeps back.
  double recoil = 0;
  if (f >= 0) recoil = f < 3 ? f * 2.5 : std::max(0.0, 7.5 * (1 - (f - 3) / 12.0));
  const double cx = ox + 64;
  SaveState save(c.cr());
  cairo_rectangle(c.cr(), ox, oy, 128, 75);
  cairo_clip(c.cr());
  CannonSmoke(c, rng, cx, oy, f);
  CannonCarriage(c, rng, cx, oy, f);
  const double top = oy + 10 + recoil, bottom = oy + 52;
  CannonBarrel(c, rng, cx, top, bottom);
  CannonMuzzle(c, rng, cx, top);
  // Trunnion pins on the carriage cheeks.
  for (int s = -1; s <= 1; s += 2) {
    crayon::FillEllipse(c, rng, cx + s * 14, oy + 44 + recoil * 0.3, 3.5, 3.5, Wax(kIron.Shade(0.7)));
    crayon::Ellipse(c, rng, cx + s * 14, oy + 44 + recoil * 0.3, 3.5, 3.5, Ink(1.6));
  }
  MuzzleFlash(c, rng, cx, top, f);
  // Snow on the carriage.
  crayon::FillEllipse(c, rng, cx - 22, oy + 45, 8, 2.5, Wax(Rgba::Hex(0xFFFFFFFF)));
  crayon::FillEllipse(c, rng, cx + 20, oy + 45, 9, 2.5, Wax(Rgba::Hex(0xFFFFFFFF)));
}

PQ_ASSET("cannon_sprite_sheet.png", 1024, 225) {
  Canvas& c = asset.canvas;
  Rng rng0(SeedFor("cannon-idle"));
  DrawCannonFrame(c, rng0, 0, 0, -1);
  asset.Cut(0, 0, 128, 75, "idle");
  for (int f = 0; f < 22; ++f) {
    double x, y;
    if (f < 7) {
      x = 128 + f * 128, y = 0;
    } else if (f < 15) {
      x = (f - 7) * 128, y = 75;
    } else {
      x = (f - 15) * 128, y = 150;
    }
    Rng rng(SeedFor("cannon") + f);
    DrawCannonFrame(c, rng, x, y, f);
    asset.Cut(static_cast<int>(x), static_cast<int>(y), 128, 75, f == 0 ? "fire" : "");
  }
}

// Conveyor belts: rows left end / middle / right end, moving right (rows 0-2) and left (3-5),
// 8 frames of 32 x 32 each. The treads step one pixel a frame, a full tread spacing in 8 frames.
void DrawBeltPiece(Canvas& c, Rng& rng, double ox, double oy, int piece, int dir, int frame) {
  cairo_t* cr = c.cr();
  SaveState save(cr);
  cairo_rectangle(cr, ox, oy, 32, 32);
  cairo_clip(cr);
  const Rgba rubber = Rgba::Hex(0xFF3A3A44), frame_col = Rgba::Hex(0xFFE0A030);
  const double r = 15.5;
  // Outline of the belt: rounded at the ends.
  std::vector<Pt> shape;
  const double l = piece == 0 ? ox + r + 0.5 : ox - 4, rr = piece == 2 ? ox + 31.5 - r : ox + 36;
  for (int i = 0; i <= 10; ++i) {
    const double a = -kPi / 2 + kPi * i / 10;  // right side, top to bottom
    shape.push_back(piece == 2 ? Pt{rr + r * std::cos(a), oy + 16 + r * std::sin(a)}
                               : Pt{rr, oy + 16 + r * std::sin(a)});
  }
  for (int i = 0; i <= 10; ++i) {
    const double a = kPi / 2 + kPi * i / 10;  // left side, bottom to top
    shape.push_back(piece == 0 ? Pt{l + r * std::cos(a), oy + 16 + r * std::sin(a)} : Pt{l, oy + 16 + r * std::sin(a)});
  }
  crayon::FillStyle f = Wax(rubber);
  f.opaque = true;
  crayon::FillPolygon(c, rng, shape, f);
  // Inner frame between the belt runs.
  const double il = piece == 0 ? ox + 12 : ox - 4, ir = piece == 2 ? ox + 20 : ox + 36;
  crayon::FillStyle inner = Wax(frame_col);
  inner.opaque = true;
  crayon::FillPolygon(c, rng, {{il, oy + 8}, {ir, oy + 8}, {ir, oy + 24}, {il, oy + 24}}, inner);
  // Treads: short light bars on the top run (moving with the belt) and the bottom run (opposite).
  const double shift = dir * frame;
  cairo_save(cr);
  crayon::AddPath(cr, shape, true);
  cairo_clip(cr);
  for (double x = -16; x < 48; x += 8) {
    const double tx = ox + std::fmod(x + shift + 64, 64) - 16;
    crayon::Line(c, rng, Pt{tx, oy + 2}, Pt{tx + 3, oy + 5}, Ink(2.2, Rgba::Hex(0xFFB8B8C4)));
    const double bx = ox + std::fmod(x - shift + 64, 64) - 16;
    crayon::Line(c, rng, Pt{bx + 3, oy + 27}, Pt{bx, oy + 30}, Ink(2.2, Rgba::Hex(0xFF8A8A96)));
  }
  cairo_restore(cr);
  // Rollers: the end pieces show one turning with the belt; the middle a small idler.
  auto roller = [&](double cx, double rad) {
    crayon::FillEllipse(c, rng, cx, oy + 16, rad, rad, Wax(Rgba::Hex(0xFFB0B4C0)));
    crayon::Ellipse(c, rng, cx, oy + 16, rad, rad, Ink(1.6));
    const double a = dir * frame * kPi / 16;  // a quarter turn in 8 frames (the cross repeats)
    for (int k = 0; k < 2; ++k) {
      const double aa = a + k * kPi / 2;
      crayon::Line(c, rng, Pt{cx - std::cos(aa) * (rad - 1), oy + 16 - std::sin(aa) * (rad - 1)},
                   Pt{cx + std::cos(aa) * (rad - 1), oy + 16 + std::sin(aa) * (rad - 1)},
                   Ink(1.4, Rgba::Hex(0xFF505460)));
    }
  };
  if (piece == 0) roller(ox + 15.5, 7);
  if (piece == 2) roller(ox + 16.5, 7);
  if (piece == 1) roller(ox + 16, 4.5);
  crayon::Polyline(c, rng, shape, piece == 0 || piece == 2, Ink(2.4, Rgba::Hex(0xFF16161C)));
  // Direction chevron on the frame.
  if (piece == 1) {
    const double cx = ox + 26;
    crayon::Polyline(c, rng, {{cx - dir * 3, oy + 12.5}, {cx + dir * 1, oy + 16}, {cx - dir * 3, oy + 19.5}}, false,
                     Ink(1.6, Rgba::Hex(0xFF7A4A10)));
  }
}

PQ_ASSET("conveyor_belt_tiles.png", 256, 192) {
  for (int row = 0; row < 6; ++row) {
    const int dir = row < 3 ? 1 : -1, piece = row % 3;
    for (int f = 0; f < 8; ++f) {
      // The same seed for every frame, so only the motion changes.
      Rng rng(SeedFor("conveyor") + piece * 3 + (dir > 0 ? 0 : 1));
      DrawBeltPiece(asset.canvas, rng, f * 32, row * 32, piece, dir, f);
    }
    const char* names[6] = {"left end >", "middle >", "right end >", "left end <", "middle <", "right end <"};
    asset.Strip(0, row * 32, 32, 32, 8, names[row]);
  }
}

// Drawn blocks: twelve looks of 40 x 40 (the block's 32-px cell plus 4 px all round), white and
// greys for the crayon's tint. Row 0: strokes running up and down; row 1: strokes running across.
PQ_ASSET("draw_block.png", 240, 80) {
  Canvas& c = asset.canvas;
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < 6; ++i) {
      Rng rng(SeedFor("draw_block") + row * 16 + i);
      const double ox = i * 40, oy = row * 40;
      SaveState save(c.cr());
      cairo_rectangle(c.cr(), ox, oy, 40, 40);
      cairo_clip(c.cr());
      // Base coat over the cell, a little ragged past its edges.
      const std::vector<Pt> cell = {{ox + 4, oy + 4}, {ox + 36, oy + 4}, {ox + 36, oy + 36}, {ox + 4, oy + 36}};
      crayon::FillStyle base = Wax(Rgba::Grey(0.97));
      base.edge_wobble = 1.2;
      base.hatch_angle = row == 0 ? kPi / 2 + rng.Range(-0.25, 0.25) : rng.Range(-0.25, 0.25);
      base.hatch_spacing = 2.6;
      base.hatch_alpha = 0.9;
      base.coverage = 0.85;
      crayon::FillPolygon(c, rng, cell, base);
      // Scribble strokes in the stroke direction, overrunning the cell like a quick crayon fill.
      const int strokes = rng.Int(5, 8);
      for (int k = 0; k < strokes; ++k) {
        const double p = 5 + k * 30.0 / strokes + rng.Range(-1, 1);
        const double a = rng.Range(1, 4), b = rng.Range(36, 39);
        const Pt s0 = row == 0 ? Pt{ox + p, oy + a} : Pt{ox + a, oy + p};
        const Pt s1 = row == 0 ? Pt{ox + p + rng.Range(-3, 3), oy + b} : Pt{ox + b, oy + p + rng.Range(-3, 3)};
        crayon::Line(c, rng, s0, s1, Ink(rng.Range(2.5, 3.8), Rgba::Grey(rng.Range(0.78, 0.9))));
      }
      crayon::Polyline(c, rng, cell, true, Ink(2.2, Rgba::Grey(0.42)));
      asset.Cut(static_cast<int>(ox), static_cast<int>(oy), 40, 40, std::to_string(row == 0 ? 5 : 4));
    }
  }
}

}  // namespace
}  // namespace assetgen
