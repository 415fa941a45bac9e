// One 512x512 tileset per world: 16 x 16 cells of 32 x 32, tile type t in column t % 16, row t / 16.
//
// Every cell whose type collides paints exactly the solid area of its collision shape opaque and
// leaves the rest transparent, so what the player sees is what the player stands on. Collision
// edges get their rims: a surface band (grass, sand, snow, ...) below top edges, a shaded band
// above undersides and a darker band beside walls. Fills are 32-px periodic, so pieces join
// without seams in any arrangement.
//
// Materials: the one-cell runs and columns with the conveyor-shaped pieces (160-167, 176-181)
// and the first block kit (192-197, 208-211) use the world's block material (stone, brick, ice,
// planks or eraser); every other cell the world's ground.
//
// Cells of the empty shape are decoration (drawn, never solid):
//   100 ground interior        116 ground interior with a pebble
//   182 block interior         183 block interior, cracked
//   198 back wall (dark)       199 back wall, cracked
//   107 tuft   108 flower   109 rock   110 bush   111 mushroom / cactus / snowman / marks
//   119 fence post left  120 fence middle  121 fence post right
//   122 arrow sign right   123 arrow sign left   124 sparkle
//   125 cloud left   126 cloud right   127 hanging vine / icicles (for ceilings)
//   200 ladder   201 rope   202 lamp   203 crate   204 shell / bone   205 puddle
//   206 grass fringe (blades rising from the cell bottom, for the foreground above a floor)
//   207 grass fringe, sparse   212 ground interior with roots   213 ground interior with a gem
//   214 back wall with a window   215 block interior, mossy
//   216 ground interior with pebbles   217 ground interior with a long root
//   218 ground interior with a fossil (shell, bone or ice crystal)   219 ground interior, damp patch
//   220 block interior, weathered   221 block interior, chipped
//   228 229 / 244 245 (the hub only) a framed drawing, 2 x 2 cells, hung in the hub's foreground
// All other empty-shape cells are left transparent.
//
// Variant floor tops share the plain top's shape (type 3): 226 carries small flowers (or the
// world's equivalent) in its surface band and a pebble below, 227 roots hanging from the band.
// Details keep 2 px clear of the cell border, so variants join their neighbours seamlessly.
#include <cmath>
#include <memory>

#include "kit/registry.h"
#include "levelsrc/tiles.h"
#include "pictures/art.h"
#include "pictures/tile_shapes.h"
#include "pictures/worlds.h"

namespace assetgen {
namespace {

constexpr int kCell = 32;
constexpr double kPi = 3.14159265358979323846;

using crayon::FillStyle;
using crayon::StrokeStyle;

// Draws a stroke nine times, shifted by the cell period, so a 32x32 canvas tiles seamlessly.
void PeriodicPolyline(Canvas& c, Rng& rng, const std::vector<Pt>& pts, bool closed, const StrokeStyle& s) {
  const Rng start = rng;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      Rng r = start;
      std::vector<Pt> shifted = pts;
      for (Pt& p : shifted) p.x += dx * kCell, p.y += dy * kCell;
      crayon::Polyline(c, r, shifted, closed, s);
    }
  rng.Fork();
}

void PeriodicBlob(Canvas& c, double x, double y, double rx, double ry, const Rgba& col) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      c.SetSource(col);
      cairo_save(c.cr());
      cairo_translate(c.cr(), x + dx * kCell, y + dy * kCell);
      cairo_scale(c.cr(), rx, ry);
      cairo_arc(c.cr(), 0, 0, 1, 0, 2 * kPi);
      cairo_restore(c.cr());
      cairo_fill(c.cr());
    }
}

StrokeStyle Soft(const Rgba& col, double width, double grain = 0.5) {
  StrokeStyle s;
  s.color = col;
  s.width = width;
  s.wobble = 0.5;
  s.grain = grain;
  s.passes = 1;
  s.overshoot = 0;
  return s;
}

// The world's ground, as a 32-px periodic texture.
std::unique_ptr<Canvas> MakeGroundFill(Rng& rng, const WorldLook& w) {
  auto c = std::make_unique<Canvas>(kCell, kCell);
  c->Clear(w.ground);
  if (w.cap_kind == CapKind::kPencil) {
    // Notebook paper: ruled lines and a margin-free grain.
    for (int y = 4; y < kCell; y += 8)
      PeriodicPolyline(*c, rng, {{0, y + 0.5}, {32, y + 0.5}}, false,
                       Soft(Rgba::Hex(0xFF9DB6D8).WithAlpha(0.8), 1.2, 0.3));
  } else if (w.cap_kind == CapKind::kCandy && w.key == "hub") {
    // Cardboard: faint corrugation.
    for (int x = 2; x < kCell; x += 6)
      PeriodicPolyline(*c, rng, {{x + 0.0, 0}, {x + 0.0, 32}}, false, Soft(w.ground_dark.WithAlpha(0.35), 2.0));
  } else if (w.key == "overworld") {
    // Meadow loam with rounded cobbles bedded in it.
    const Pt stones[5] = {{5, 6}, {20, 4}, {13, 17}, {28, 20}, {6, 27}};
    for (const Pt& st : stones) {
      const double rx = rng.Range(3.2, 4.4), ry = rng.Range(2.4, 3.2);
      PeriodicBlob(*c, st.x, st.y, rx, ry, w.ground.Mix(Rgba::Hex(0xFFD8CCB4), 0.45));
      PeriodicPolyline(*c, rng, crayon::EllipsePoints(st.x, st.y, rx, ry, 14), true, Soft(w.ground_dark, 1.1, 0.3));
    }
  } else {
    for (int i = 0; i < 9; ++i) {
      const double x = rng.Range(0, 32), y = rng.Range(0, 32), len = rng.Range(5, 10);
      PeriodicPolyline(*c, rng, {{x, y}, {x + len * 0.75, y + len * 0.66}}, false,
                       Soft(w.ground_dark.WithAlpha(rng.Range(0.25, 0.45)), rng.Range(1.6, 2.6)));
    }
  }
  for (int i = 0; i < 5; ++i)
    PeriodicBlob(*c, rng.Range(0, 32), rng.Range(0, 32), rng.Range(0.8, 1.8), rng.Range(0.7, 1.4),
                 (rng.Chance(0.5) ? w.ground_dark : w.ground.Shade(1.25)).WithAlpha(0.55));
  return c;
}

// The world's block material, as a 32-px periodic texture.
std::unique_ptr<Canvas> MakeBlockFill(Rng& rng, const WorldLook& w) {
  auto c = std::make_unique<Canvas>(kCell, kCell);
  c->Clear(w.block);
  const StrokeStyle mortar = Soft(w.block_dark, 1.6, 0.35);
  switch (w.block_kind) {
    case BlockKind::kStone:
    case BlockKind::kBrick: {
      const int rows = w.block_kind == BlockKind::kStone ? 2 : 4;
      const double rh = 32.0 / rows, bw = w.block_kind == BlockKind::kStone ? 16.0 : 10.67;
      for (int r = 0; r < rows; ++r) {
        const double y = r * rh, off = (r % 2) * bw / 2;
        const int bricks = static_cast<int>(std::round(32 / bw));
        for (int b = 0; b < bricks; ++b) {
          const double x = off + b * bw;
          const Rgba shade = w.block.Shade(rng.Range(0.88, 1.12));
          for (int dx = -1; dx <= 1; ++dx) {
            c->SetSource(shade);
            cairo_rectangle(c->cr(), x + dx * 32 + 1, y + 1, bw - 2, rh - 2);
            cairo_fill(c->cr());
          }
          PeriodicPolyline(*c, rng, {{x, y}, {x, y + rh}}, false, mortar);
        }
        PeriodicPolyline(*c, rng, {{0, y}, {32, y}}, false, mortar);
      }
      break;
    }
    case BlockKind::kIce:
      for (int i = 0; i < 3; ++i) {
        const double x = rng.Range(0, 32);
        PeriodicPolyline(*c, rng, {{x, 0}, {x + 10, 32}}, false, Soft(Rgba::Hex(0xFFFFFFFF).WithAlpha(0.55), 2.2, 0.4));
      }
      PeriodicPolyline(*c, rng, {{4, 20}, {10, 16}, {15, 22}}, false, Soft(w.block_dark.WithAlpha(0.6), 1.0));
      break;
    case BlockKind::kPlank:
      for (int r = 0; r < 4; ++r) {
        const double y = r * 8.0;
        PeriodicPolyline(*c, rng, {{0, y}, {32, y}}, false, mortar);
        PeriodicPolyline(*c, rng, {{rng.Range(0, 8), y + 4}, {rng.Range(14, 28), y + 4.5}}, false,
                         Soft(w.block_dark.WithAlpha(0.35), 1.0));
        const double seam = rng.Range(4, 28);
        PeriodicPolyline(*c, rng, {{seam, y}, {seam, y + 8}}, false, mortar);
      }
      break;
    case BlockKind::kEraser:
      for (int i = 0; i < 6; ++i) {
        const double x = rng.Range(0, 32), y = rng.Range(0, 32);
        PeriodicPolyline(*c, rng, {{x, y}, {x + 8, y + 2}}, false, Soft(w.block_dark.WithAlpha(0.3), 2.5));
      }
      break;
  }
  return c;
}

// Smooth wave that is zero at both cell borders, so bands line up with their neighbours.
struct BorderWave {
  double amp[3];
  explicit BorderWave(Rng& rng, double a) {
    for (double& v : amp) v = rng.Range(-a, a);
  }
  double operator()(double x) const {
    double v = 0;
    for (int k = 0; k < 3; ++k) v += amp[k] * std::sin((k + 1) * kPi * x / kCell) * (k == 0 ? 0.4 : 1.0);
    return v;
  }
};

// Line y at x through an edge's two points (not vertical).
double LineY(const TileEdge& e, double x) { return e.a.y + (e.b.y - e.a.y) * (x - e.a.x) / (e.b.x - e.a.x); }

void ClipToShape(cairo_t* cr, const TileShape& s) {
  crayon::AddPath(cr, s.solid, true);
  cairo_clip(cr);
}

// A band hanging below (or, for undersides, standing above) a non-vertical edge.
std::vector<Pt> BandBelow(const TileEdge& e, double thickness, const BorderWave& wave, double dir) {
  std::vector<Pt> band;
  for (double x = -2; x <= 34.01; x += 2) band.push_back(Pt{x, LineY(e, x) - dir * 0.5});
  for (double x = 34; x >= -2.01; x -= 2) band.push_back(Pt{x, LineY(e, x) + dir * (thickness + wave(x))});
  return band;
}

// The surface band of a top edge: how thick it hangs and how much its lower border waves.
struct CapBand {
  double thickness, wave_amp;
};

CapBand BandOf(CapKind kind) {
  switch (kind) {
    case CapKind::kSnow:
      return {9, 2.2};
    case CapKind::kSand:
      return {6, 0.8};
    case CapKind::kPencil:
      return {4, 0.4};
    case CapKind::kCandy:
      return {6, 0.3};
    case CapKind::kGrass:
      break;
  }
  return {7, 1.2};
}

// Clover turf: trefoils and a few daisies instead of long blades.
void CloverTurf(Canvas& c, Rng& rng, const TileEdge& e, const WorldLook& w, double thickness) {
  cairo_t* cr = c.cr();
  for (double x = 1; x < 32; x += rng.Range(3.2, 4.4)) {
    const double y = LineY(e, x) + rng.Range(2.2, thickness - 1.5);
    for (int l = 0; l < 3; ++l) {
      const double a = l * 2 * kPi / 3 + rng.Range(-0.3, 0.3);
      c.SetSource(l == 0 ? w.cap_light : w.cap_dark);
      cairo_arc(cr, x + std::cos(a) * 1.3, y + std::sin(a) * 1.3, 1.2, 0, 2 * kPi);
      cairo_fill(cr);
    }
  }
  for (double x = rng.Range(4, 9); x < 29; x += rng.Range(9, 14)) {
    const double y = LineY(e, x) + rng.Range(2.5, thickness - 2.0);
    c.SetSource(Rgba::Hex(0xFFFFFFFF));
    cairo_arc(cr, x, y, 1.5, 0, 2 * kPi);
    cairo_fill(cr);
    c.SetSource(Rgba::Hex(0xFFFFD23A));
    cairo_arc(cr, x, y, 0.6, 0, 2 * kPi);
    cairo_fill(cr);
  }
}

void GrassBlades(Canvas& c, Rng& rng, const TileEdge& e, const WorldLook& w, double thickness, const BorderWave& wave) {
  for (double x = -1; x < 33; x += rng.Range(1.6, 2.6)) {
    const double y = LineY(e, x) + thickness + wave(x) + 1;
    const double h = rng.Range(4, thickness + 1);
    crayon::Line(c, rng, Pt{x, y}, Pt{x + rng.Range(-1.5, 1.5), y - h},
                 Soft(rng.Chance(0.5) ? w.cap_dark : w.cap_light, 1.3, 0.3));
  }
}

void SandGrains(Canvas& c, Rng& rng, const TileEdge& e, const WorldLook& w, double thickness) {
  for (int i = 0; i < 14; ++i) {
    const double x = rng.Range(0, 32), y = LineY(e, x) + rng.Range(1, thickness);
    c.SetSource((rng.Chance(0.5) ? w.cap_dark : w.cap_light).WithAlpha(0.8));
    cairo_arc(c.cr(), x, y, rng.Range(0.5, 0.9), 0, 2 * kPi);
    cairo_fill(c.cr());
  }
}

void CandyStripes(Canvas& c, const TileEdge& e, const WorldLook& w, double thickness) {
  for (double x = -8; x < 40; x += 8) {
    std::vector<Pt> stripe = {{x, LineY(e, x) - 1},
                              {x + 4, LineY(e, x + 4) - 1},
                              {x + 1, LineY(e, x + 1) + thickness + 1},
                              {x - 3, LineY(e, x - 3) + thickness + 1}};
    c.SetSource(w.cap_light);
    crayon::AddPath(c.cr(), stripe, true);
    cairo_fill(c.cr());
  }
}

// The band's line at `offset` below its lower border, as points every 2 px across the cell.
std::vector<Pt> BandLine(const TileEdge& e, double thickness, const BorderWave& wave, double offset) {
  std::vector<Pt> line;
  for (double x = -2; x <= 34.01; x += 2) line.push_back(Pt{x, LineY(e, x) + thickness + wave(x) + offset});
  return line;
}

// The texture inside the surface band: grass, sand, snow, ruled pencil or candy stripes.
void CapTexture(Canvas& c, Rng& rng, const TileEdge& e, const WorldLook& w, double thickness, const BorderWave& wave) {
  switch (w.cap_kind) {
    case CapKind::kGrass:
      if (w.key == "overworld") {
        CloverTurf(c, rng, e, w, thickness);
      } else {
        GrassBlades(c, rng, e, w, thickness, wave);
      }
      break;
    case CapKind::kSand:
      SandGrains(c, rng, e, w, thickness);
      break;
    case CapKind::kSnow:
      crayon::Polyline(c, rng, BandLine(e, thickness, wave, -2.5), false, Soft(w.cap_dark, 2.5, 0.4));
      break;
    case CapKind::kPencil:
      for (double x = -2; x < 34; x += 3)
        crayon::Line(c, rng, Pt{x, LineY(e, x) + thickness + 1}, Pt{x + 3, LineY(e, x + 3) - 1},
                     Soft(w.cap_dark, 1.0, 0.5));
      break;
    case CapKind::kCandy:
      CandyStripes(c, e, w, thickness);
      break;
  }
}

void DrawTopCap(Canvas& c, Rng& rng, const TileEdge& e, const WorldLook& w, bool block_material) {
  cairo_t* cr = c.cr();
  if (block_material) {
    const BorderWave wave(rng, 0.3);
    c.SetSource(w.block.Shade(1.25));
    crayon::AddPath(cr, BandBelow(e, 4, wave, 1), true);
    cairo_fill(cr);
    return;
  }
  const CapBand cap = BandOf(w.cap_kind);
  const BorderWave wave(rng, cap.wave_amp);
  SaveState save(cr);
  crayon::AddPath(cr, BandBelow(e, cap.thickness, wave, 1), true);
  cairo_clip_preserve(cr);
  c.SetSource(w.cap);
  cairo_fill(cr);
  CapTexture(c, rng, e, w, cap.thickness, wave);
  // The band's lower border, a little darker.
  crayon::Polyline(c, rng, BandLine(e, cap.thickness, wave, 0), false, Soft(w.cap_dark.WithAlpha(0.8), 1.2, 0.4));
}

void DrawUnderside(Canvas& c, Rng& rng, const TileEdge& e, const Rgba& dark) {
  const BorderWave wave(rng, 0.6);
  c.SetSource(dark.WithAlpha(0.55));
  crayon::AddPath(c.cr(), BandBelow(e, 4, wave, -1), true);
  cairo_fill(c.cr());
}

void DrawWallRim(Canvas& c, const TileEdge& e, const Rgba& dark) {
  const double x = e.a.x;
  const double w = 4;
  c.SetSource(dark.WithAlpha(0.45));
  if (e.role == EdgeRole::kLeftWall)
    cairo_rectangle(c.cr(), x, -1, w, 34);
  else
    cairo_rectangle(c.cr(), x - w, -1, w, 34);
  cairo_fill(c.cr());
}

void DrawEdgeLine(Canvas& c, Rng& rng, const TileEdge& e, const Rgba& outline) {
  // Extend past the cell so the line runs on into the neighbour without a gap.
  const double dx = e.b.x - e.a.x, dy = e.b.y - e.a.y, len = std::hypot(dx, dy);
  const Pt a{e.a.x - dx / len * 6, e.a.y - dy / len * 6}, b{e.b.x + dx / len * 6, e.b.y + dy / len * 6};
  StrokeStyle s = Soft(outline, 3.2, 0.35);
  s.wobble = 0.35;
  crayon::Line(c, rng, a, b, s);
}

void PaintPattern(Canvas& c, const Canvas& fill) {
  cairo_pattern_t* p = cairo_pattern_create_for_surface(fill.surface());
  cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(p, CAIRO_FILTER_NEAREST);
  cairo_set_source(c.cr(), p);
  cairo_paint(c.cr());
  cairo_pattern_destroy(p);
}

void DrawSolidCell(Canvas& c, Rng& rng, const TileShape& shape, const WorldLook& w, bool block_material,
                   const Canvas& fill) {
  cairo_t* cr = c.cr();
  SaveState save(cr);
  ClipToShape(cr, shape);
  PaintPattern(c, fill);
  const Rgba dark = block_material ? w.block_dark : w.ground_dark;
  for (const TileEdge& e : shape.edges) {
    if (e.role == EdgeRole::kLeftWall || e.role == EdgeRole::kRightWall) DrawWallRim(c, e, dark);
  }
  for (const TileEdge& e : shape.edges) {
    if (e.role == EdgeRole::kBottom) DrawUnderside(c, rng, e, dark);
  }
  for (const TileEdge& e : shape.edges) {
    if (e.role == EdgeRole::kTop) DrawTopCap(c, rng, e, w, block_material);
  }
  for (const TileEdge& e : shape.edges) DrawEdgeLine(c, rng, e, w.outline);
}

// ------------------------------------------------------------------ decorations

StrokeStyle Ink(const WorldLook& w, double width = 2.0) { return Soft(w.outline, width, 0.4); }

FillStyle Wax(const Rgba& col) {
  FillStyle f;
  f.color = col;
  f.coverage = 0.95;
  f.hatch_spacing = 2.5;
  f.hatch_alpha = 0.5;
  f.grain = 0.3;
  return f;
}

void Tuft(Canvas& c, Rng& rng, const WorldLook& w, double x, double base, int blades, double height) {
  for (int i = 0; i < blades; ++i) {
    const double bx = x + i * 2.2 + rng.Range(-0.6, 0.6);
    const double lean = (i - blades / 2.0) * 1.3;
    crayon::Polyline(
        c, rng, {{bx, base}, {bx + lean * 0.5, base - height * 0.6}, {bx + lean, base - height * rng.Range(0.8, 1.1)}},
        false, Soft(rng.Chance(0.5) ? w.cap : w.cap_dark, 1.6, 0.3));
  }
}

void Flower(Canvas& c, Rng& rng, const WorldLook& w, double x, double base, const Rgba& petal) {
  crayon::Line(c, rng, Pt{x, base}, Pt{x, base - 14}, Soft(w.cap_dark, 1.6));
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * kPi / 5;
    crayon::FillEllipse(c, rng, x + std::cos(a) * 3.2, base - 17 + std::sin(a) * 3.2, 2.4, 2.4, Wax(petal));
  }
  crayon::FillEllipse(c, rng, x, base - 17, 1.8, 1.8, Wax(Rgba::Hex(0xFFFFD23A)));
}

void Rock(Canvas& c, Rng& rng, const WorldLook& w, double cx, double base, double rx, double ry) {
  std::vector<Pt> r = crayon::EllipsePoints(cx, base - ry, rx, ry, 14);
  for (Pt& p : r) p.y = std::min(p.y, base);
  crayon::Shape(c, rng, r, Wax(w.block), Ink(w, 1.6));
}

void Cloud(Canvas& c, Rng& rng, double cx, double cy, bool left) {
  FillStyle f = Wax(Rgba::Hex(0xFFFFFFFF));
  const StrokeStyle s = Soft(Rgba::Hex(0xFF9AB0C8), 1.6);
  const double dir = left ? 1 : -1;
  const std::vector<crayon::Puff> puffs = {
      {cx + dir * 6, cy - 2, 9, 8}, {cx - dir * 4, cy - 6, 9, 8}, {cx - dir * 14, cy, 9, 8}};
  for (const crayon::Puff& b : puffs) crayon::FillEllipse(c, rng, b.cx, b.cy, b.rx, b.ry, f);
  crayon::UnionOutline(c, rng, puffs, s);
}

void Fence(Canvas& c, Rng& rng, const WorldLook& w, bool left_post, bool right_post) {
  const Rgba wood = Rgba::Hex(0xFFC79A5E);
  const StrokeStyle ink = Ink(w, 1.6);
  auto post = [&](double x) {
    std::vector<Pt> p = {{x - 3, 32}, {x - 3, 10}, {x, 7}, {x + 3, 10}, {x + 3, 32}};
    crayon::Shape(c, rng, p, Wax(wood), ink);
  };
  const double x0 = left_post ? 6 : 0, x1 = right_post ? 26 : 32;
  crayon::FillRect(c, rng, x0, 14, x1 - x0, 4, Wax(wood));
  crayon::FillRect(c, rng, x0, 23, x1 - x0, 4, Wax(wood));
  crayon::Line(c, rng, Pt{x0, 14}, Pt{x1, 14}, ink);
  crayon::Line(c, rng, Pt{x0, 18}, Pt{x1, 18}, ink);
  crayon::Line(c, rng, Pt{x0, 23}, Pt{x1, 23}, ink);
  crayon::Line(c, rng, Pt{x0, 27}, Pt{x1, 27}, ink);
  if (left_post) post(6);
  if (right_post) post(26);
  if (!left_post && !right_post) post(16);
}

void ArrowSign(Canvas& c, Rng& rng, const WorldLook& w, bool right) {
  const Rgba wood = Rgba::Hex(0xFFC79A5E);
  crayon::FillRect(c, rng, 14, 14, 4, 18, Wax(wood.Shade(0.85)));
  crayon::Rect(c, rng, 14, 14, 4, 18, Ink(w, 1.4));
  std::vector<Pt> board = right ? std::vector<Pt>{{3, 5}, {22, 5}, {29, 11}, {22, 17}, {3, 17}}
                                : std::vector<Pt>{{29, 5}, {10, 5}, {3, 11}, {10, 17}, {29, 17}};
  crayon::Shape(c, rng, board, Wax(wood), Ink(w, 1.6));
  const double d = right ? 1 : -1;
  crayon::Line(c, rng, Pt{16 - d * 8, 11}, Pt{16 + d * 6, 11}, Soft(Rgba::Hex(0xFFC0302A), 2.0));
  crayon::Polyline(c, rng, {{16 + d * 2, 8}, {16 + d * 6, 11}, {16 + d * 2, 14}}, false,
                   Soft(Rgba::Hex(0xFFC0302A), 2.0));
}

void Sparkle(Canvas& c, Rng& rng, double cx, double cy, double r, const Rgba& col) {
  const StrokeStyle s = Soft(col, 2.2, 0.3);
  crayon::Line(c, rng, Pt{cx - r, cy}, Pt{cx + r, cy}, s);
  crayon::Line(c, rng, Pt{cx, cy - r}, Pt{cx, cy + r}, s);
  crayon::Line(c, rng, Pt{cx - r * 0.5, cy - r * 0.5}, Pt{cx + r * 0.5, cy + r * 0.5}, Soft(col, 1.4, 0.3));
  crayon::Line(c, rng, Pt{cx - r * 0.5, cy + r * 0.5}, Pt{cx + r * 0.5, cy - r * 0.5}, Soft(col, 1.4, 0.3));
}

void Fringe(Canvas& c, Rng& rng, const WorldLook& w, double spacing) {
  if (w.cap_kind == CapKind::kSnow) {
    for (double x = 2; x < 32; x += spacing * 2.5) crayon::FillEllipse(c, rng, x, 31, spacing * 1.4, 3.5, Wax(w.cap));
    return;
  }
  for (double x = 1; x < 32; x += spacing * rng.Range(0.8, 1.2)) {
    const double h = rng.Range(4, 9);
    crayon::Polyline(c, rng, {{x, 32.5}, {x + rng.Range(-1, 1), 32 - h * 0.6}, {x + rng.Range(-2.5, 2.5), 32 - h}},
                     false, Soft(rng.Chance(0.5) ? w.cap : w.cap_dark, 1.6, 0.3));
  }
}

Rgba Accent(const WorldLook& w) {
  return w.key == "desert" ? Rgba::Hex(0xFFE0483A) : w.key == "snow" ? Rgba::Hex(0xFF6A8CE0) : Rgba::Hex(0xFFE04A8A);
}

// A small embedded stone, fully inside the cell.
void Pebble(Canvas& c, Rng& rng, const WorldLook& w, double cx, double cy, double r) {
  crayon::Shape(c, rng, crayon::EllipsePoints(cx, cy, r, r * 0.7, 12), Wax(w.block.Mix(w.ground, 0.3)), Ink(w, 1.2));
}

// Roots hanging down from the surface band.
void Roots(Canvas& c, Rng& rng, const WorldLook& w, double x, double y0, double len) {
  const StrokeStyle root = Soft(w.ground_dark.Shade(0.75), 1.6);
  crayon::Polyline(c, rng, {{x, y0}, {x - 2, y0 + len * 0.4}, {x + 1, y0 + len * 0.75}, {x - 1, y0 + len}}, false,
                   root);
  crayon::Polyline(c, rng, {{x - 2, y0 + len * 0.4}, {x + 5, y0 + len * 0.6}, {x + 7, y0 + len * 0.85}}, false,
                   Soft(w.ground_dark.Shade(0.75), 1.1));
}

// The details of the variant floor tops (226, 227), drawn over a finished plain top cell.
void DrawTopVariant(Canvas& c, Rng& rng, int type, const WorldLook& w) {
  cairo_t* cr = c.cr();
  SaveState save(cr);
  cairo_rectangle(cr, 2, 2, kCell - 4, kCell - 4);
  cairo_clip(cr);
  if (type == tiles::kTopFlowers) {
    // Surface band: flowers, shells, ice glints, doodled stars or sprinkles.
    for (int i = 0; i < 3; ++i) {
      const double x = 6 + i * 10 + rng.Range(-1.5, 1.5), y = rng.Range(3.0, 4.5);
      switch (w.cap_kind) {
        case CapKind::kGrass:
          for (int p = 0; p < 5; ++p) {
            const double a = p * 2 * kPi / 5;
            c.SetSource(i == 1 ? Rgba::Hex(0xFFFFFFFF) : Accent(w));
            cairo_arc(cr, x + std::cos(a) * 1.6, y + std::sin(a) * 1.6, 1.2, 0, 2 * kPi);
            cairo_fill(cr);
          }
          c.SetSource(Rgba::Hex(0xFFFFD23A));
          cairo_arc(cr, x, y, 0.9, 0, 2 * kPi);
          cairo_fill(cr);
          break;
        case CapKind::kSand:
          crayon::Shape(c, rng, {{x - 2.5, y + 1.5}, {x, y - 1.5}, {x + 2.5, y + 1.5}}, Wax(Rgba::Hex(0xFFF4C8B0)),
                        Ink(w, 0.9));
          break;
        case CapKind::kSnow:
          crayon::Line(c, rng, Pt{x - 2, y}, Pt{x + 2, y}, Soft(Rgba::Hex(0xFF9CC4F0), 1.0));
          crayon::Line(c, rng, Pt{x, y - 2}, Pt{x, y + 2}, Soft(Rgba::Hex(0xFF9CC4F0), 1.0));
          break;
        case CapKind::kPencil:
          crayon::Polyline(
              c, rng,
              {{x - 2, y + 1}, {x, y - 1.5}, {x + 2, y + 1}, {x - 2.2, y - 0.5}, {x + 2.2, y - 0.5}, {x - 2, y + 1}},
              false, Soft(Accent(w), 0.9));
          break;
        case CapKind::kCandy:
          crayon::Line(c, rng, Pt{x - 1.5, y + 1}, Pt{x + 1.5, y - 1},
                       Soft(i == 1 ? Rgba::Hex(0xFF6AC0F0) : Rgba::Hex(0xFFFFFFFF), 1.4));
          break;
      }
    }
    Pebble(c, rng, w, 21, 21, 3.4);
    Pebble(c, rng, w, 9, 25, 2.2);
  } else {
    Roots(c, rng, w, 9, 8, 16);
    Roots(c, rng, w, 24, 9, 11);
  }
}

// What a decoration drawer is given: the cell's canvas (clipped to the cell), its randomness, the world
// and the world's two fills.
struct Deco {
  Canvas& c;
  Rng& rng;
  int type;
  const WorldLook& w;
  const Canvas& ground;
  const Canvas& block;
};

void GroundRoots(const Deco& d) {
  PaintPattern(d.c, d.ground);
  crayon::Polyline(d.c, d.rng, {{4, 0}, {8, 10}, {6, 18}, {12, 28}}, false, Soft(d.w.ground_dark.Shade(0.8), 1.8));
  crayon::Polyline(d.c, d.rng, {{8, 10}, {16, 14}, {22, 22}}, false, Soft(d.w.ground_dark.Shade(0.8), 1.3));
}

void GroundPebbles(const Deco& d) {
  PaintPattern(d.c, d.ground);
  Pebble(d.c, d.rng, d.w, 9, 10, 3.2);
  Pebble(d.c, d.rng, d.w, 20, 16, 4.0);
  Pebble(d.c, d.rng, d.w, 12, 24, 2.4);
}

void GroundLongRoot(const Deco& d) {
  PaintPattern(d.c, d.ground);
  const Rgba root = d.w.ground_dark.Shade(0.75);
  crayon::Polyline(d.c, d.rng, {{3, 18}, {10, 15}, {18, 17}, {25, 13}, {29, 14}}, false, Soft(root, 1.8));
  crayon::Polyline(d.c, d.rng, {{10, 15}, {13, 8}, {12, 4}}, false, Soft(root, 1.2));
  crayon::Polyline(d.c, d.rng, {{18, 17}, {20, 24}, {17, 28}}, false, Soft(root, 1.2));
}

// A bone in the desert and the arena, an ice crystal in the snow, a shell elsewhere.
void GroundFossil(const Deco& d) {
  Canvas& c = d.c;
  Rng& rng = d.rng;
  PaintPattern(c, d.ground);
  if (d.w.key == "desert" || d.w.key == "arena") {
    crayon::Line(c, rng, Pt{9, 20}, Pt{23, 13}, Soft(Rgba::Hex(0xFFF4EEE0), 2.6));
    for (const Pt& knob : {Pt{8, 18}, Pt{9.5, 22}, Pt{22, 11}, Pt{24.5, 14.5}})
      crayon::FillEllipse(c, rng, knob.x, knob.y, 2.0, 2.0, Wax(Rgba::Hex(0xFFF4EEE0)));
  } else if (d.w.key == "snow") {
    for (int i = 0; i < 3; ++i) {
      const double a = i * kPi / 3;
      crayon::Line(c, rng, Pt{16 - std::cos(a) * 7, 16 - std::sin(a) * 7},
                   Pt{16 + std::cos(a) * 7, 16 + std::sin(a) * 7}, Soft(Rgba::Hex(0xFFD8F0FF), 1.6));
    }
  } else {
    std::vector<Pt> spiral;
    for (int i = 0; i <= 20; ++i) {
      const double t = i / 20.0, a = t * 3.2 * kPi;
      spiral.push_back(Pt{16 + std::cos(a) * 7 * (1 - t * 0.85), 16 + std::sin(a) * 6 * (1 - t * 0.85)});
    }
    crayon::Shape(c, rng, crayon::EllipsePoints(16, 16, 7.5, 6.5, 16), Wax(d.w.ground.Shade(1.2)), Ink(d.w, 1.2));
    crayon::Polyline(c, rng, spiral, false, Soft(d.w.ground_dark, 1.1));
  }
}

void GroundDamp(const Deco& d) {
  PaintPattern(d.c, d.ground);
  crayon::FillEllipse(d.c, d.rng, 16, 17, 10, 7, Wax(d.w.ground_dark.Shade(0.85).WithAlpha(0.8)));
  for (int i = 0; i < 6; ++i)
    crayon::FillEllipse(d.c, d.rng, d.rng.Range(7, 25), d.rng.Range(11, 23), 0.9, 0.9, Wax(d.w.ground.Shade(1.3)));
}

void BlockWeathered(const Deco& d) {
  Canvas& c = d.c;
  Rng& rng = d.rng;
  const WorldLook& w = d.w;
  PaintPattern(c, d.block);
  crayon::Polyline(c, rng, {{4, 8}, {9, 11}, {13, 9}, {16, 13}}, false, Soft(w.block_dark.Shade(0.8), 1.6));
  crayon::Polyline(c, rng, {{17, 24}, {22, 20}, {27, 23}}, false, Soft(w.block_dark.Shade(0.8), 1.6));
  crayon::FillEllipse(c, rng, 10, 22, 3, 2.2, Wax(w.block_dark.Shade(0.8)));
  for (int i = 0; i < 8; ++i)
    PeriodicBlob(c, rng.Range(4, 28), rng.Range(4, 28), 0.8, 0.8, w.block.Shade(i % 2 ? 1.3 : 0.7).WithAlpha(0.8));
}

void BlockChipped(const Deco& d) {
  PaintPattern(d.c, d.block);
  crayon::Shape(d.c, d.rng, {{18, 6}, {25, 8}, {23, 13}, {19, 12}}, Wax(d.w.block_dark), Ink(d.w, 1.2));
  crayon::Polyline(d.c, d.rng, {{19, 12}, {16, 17}, {17, 22}}, false, Soft(d.w.block_dark, 1.2));
}

void BlockMossy(const Deco& d) {
  PaintPattern(d.c, d.block);
  for (int i = 0; i < 5; ++i)
    crayon::FillEllipse(d.c, d.rng, d.rng.Range(3, 29), d.rng.Range(2, 12), 4, 2.5, Wax(Rgba::Hex(0xFF5FA040)));
}

// The dark back wall, plain, cracked or with a lit window.
void BackWall(const Deco& d) {
  Canvas& c = d.c;
  Rng& rng = d.rng;
  c.SetSource(d.w.ground.Shade(0.55));
  cairo_paint(c.cr());
  FillStyle f;
  f.color = d.w.ground_dark.Shade(0.6);
  f.coverage = 0.0;
  f.hatch_angle = 2.2;
  f.hatch_spacing = 4;
  f.hatch_alpha = 0.5;
  crayon::FillRect(c, rng, 0, 0, 32, 32, f);
  if (d.type == tiles::kBackWallCracked)
    crayon::Polyline(c, rng, {{20, 2}, {14, 12}, {18, 20}, {12, 30}}, false, Soft(d.w.outline, 1.5));
  if (d.type == tiles::kBackWallWindow) {
    crayon::FillRect(c, rng, 8, 6, 16, 16, Wax(Rgba::Hex(0xFFF8E08A)));
    crayon::Rect(c, rng, 8, 6, 16, 16, Ink(d.w, 1.8));
    crayon::Line(c, rng, Pt{16, 6}, Pt{16, 22}, Ink(d.w, 1.4));
    crayon::Line(c, rng, Pt{8, 14}, Pt{24, 14}, Ink(d.w, 1.4));
  }
}

void Bush(const Deco& d) {
  const bool snow = d.w.cap_kind == CapKind::kSnow;
  const Rgba leaf = snow ? Rgba::Hex(0xFF3C7A5A) : d.w.cap_dark;
  std::vector<Pt> bush = {{2, 32}, {3, 22}, {8, 14}, {16, 11}, {24, 14}, {29, 22}, {30, 32}};
  crayon::Shape(d.c, d.rng, bush, Wax(leaf), Ink(d.w, 1.6));
  if (snow) crayon::FillEllipse(d.c, d.rng, 16, 14, 9, 3.5, Wax(d.w.cap));
}

void Cactus(Canvas& c, Rng& rng, const WorldLook& w) {
  const Rgba cactus = Rgba::Hex(0xFF4E9A44);
  crayon::Shape(c, rng, crayon::RoundRectPoints(12, 6, 8, 26, 4), Wax(cactus), Ink(w, 1.6));
  crayon::Shape(c, rng, {{12, 20}, {6, 20}, {5, 12}, {8, 12}, {9, 17}, {12, 17}}, Wax(cactus), Ink(w, 1.4));
  crayon::Shape(c, rng, {{20, 16}, {26, 16}, {27, 9}, {24, 9}, {23, 13}, {20, 13}}, Wax(cactus), Ink(w, 1.4));
}

void Snowman(Canvas& c, Rng& rng, const WorldLook& w) {
  crayon::Shape(c, rng, crayon::EllipsePoints(16, 24, 8, 7.5, 24), Wax(Rgba::Hex(0xFFFFFFFF)), Ink(w, 1.5));
  crayon::Shape(c, rng, crayon::EllipsePoints(16, 12, 5.5, 5.5, 20), Wax(Rgba::Hex(0xFFFFFFFF)), Ink(w, 1.5));
  crayon::Shape(c, rng, {{16, 12}, {22, 13}, {16, 14}}, Wax(Rgba::Hex(0xFFF08A2A)), Soft(Rgba::Hex(0xFFB05A10), 1.0));
  c.SetSource(w.outline);
  cairo_arc(c.cr(), 14, 10, 0.9, 0, 2 * kPi);
  cairo_fill(c.cr());
}

void Mushroom(Canvas& c, Rng& rng, const WorldLook& w) {
  crayon::Shape(c, rng, {{4, 18}, {8, 10}, {16, 7}, {24, 10}, {28, 18}}, Wax(Rgba::Hex(0xFFE0403A)), Ink(w, 1.5));
  crayon::Shape(c, rng, {{13, 18}, {19, 18}, {18, 32}, {14, 32}}, Wax(Rgba::Hex(0xFFF6EEDC)), Ink(w, 1.4));
  crayon::FillEllipse(c, rng, 11, 13, 1.8, 1.5, Wax(Rgba::Hex(0xFFFFFFFF)));
  crayon::FillEllipse(c, rng, 20, 12, 1.8, 1.5, Wax(Rgba::Hex(0xFFFFFFFF)));
}

void Oddity(const Deco& d) {
  if (d.w.key == "desert") {
    Cactus(d.c, d.rng, d.w);
  } else if (d.w.key == "snow") {
    Snowman(d.c, d.rng, d.w);
  } else {
    Mushroom(d.c, d.rng, d.w);
  }
}

// Icicles in the snow, a hanging vine elsewhere.
void Hanging(const Deco& d) {
  Canvas& c = d.c;
  Rng& rng = d.rng;
  if (d.w.cap_kind == CapKind::kSnow) {
    for (double x = 4; x < 30; x += 7) {
      const double len = rng.Range(10, 24);
      crayon::Shape(c, rng, {{x - 3, 0}, {x + 3, 0}, {x, len}}, Wax(Rgba::Hex(0xFFD8F0FF)), Soft(d.w.cap_dark, 1.2));
    }
    return;
  }
  crayon::Polyline(c, rng, {{10, 0}, {12, 10}, {9, 20}, {12, 30}}, false, Soft(d.w.cap_dark, 2.2));
  crayon::Polyline(c, rng, {{22, 0}, {20, 8}, {23, 16}}, false, Soft(d.w.cap_dark, 2.0));
  for (int i = 0; i < 5; ++i)
    crayon::FillEllipse(c, rng, rng.Chance(0.5) ? 11 : 21, rng.Range(4, 24), 2.6, 1.6, Wax(d.w.cap));
}

void Ladder(const Deco& d) {
  const StrokeStyle rail = Soft(Rgba::Hex(0xFF8A5A2E), 2.6);
  crayon::Line(d.c, d.rng, Pt{8, -2}, Pt{8, 34}, rail);
  crayon::Line(d.c, d.rng, Pt{24, -2}, Pt{24, 34}, rail);
  for (int y = 4; y < 32; y += 9)
    crayon::Line(d.c, d.rng, Pt{8, y + 0.0}, Pt{24, y + 0.0}, Soft(Rgba::Hex(0xFFA8743E), 2.2));
}

void Lamp(const Deco& d) {
  crayon::Line(d.c, d.rng, Pt{16, 32}, Pt{16, 14}, Soft(Rgba::Hex(0xFF6A6A6A), 2.4));
  crayon::FillEllipse(d.c, d.rng, 16, 10, 6, 6, Wax(Rgba::Hex(0xFFFFE070)));
  crayon::Ellipse(d.c, d.rng, 16, 10, 6, 6, Ink(d.w, 1.5));
}

void Crate(const Deco& d) {
  crayon::FillRect(d.c, d.rng, 3, 5, 26, 27, Wax(Rgba::Hex(0xFFC8904E)));
  crayon::Rect(d.c, d.rng, 3, 5, 26, 27, Ink(d.w, 1.8));
  crayon::Line(d.c, d.rng, Pt{4, 6}, Pt{28, 31}, Ink(d.w, 1.5));
  crayon::Line(d.c, d.rng, Pt{28, 6}, Pt{4, 31}, Ink(d.w, 1.5));
}

// A bone in the desert and the arena, a shell elsewhere.
void Shell(const Deco& d) {
  if (d.w.key == "desert" || d.w.key == "arena") {
    crayon::Line(d.c, d.rng, Pt{7, 26}, Pt{25, 22}, Soft(Rgba::Hex(0xFFF4EEE0), 3.0));
    crayon::FillEllipse(d.c, d.rng, 7, 26, 3, 3, Wax(Rgba::Hex(0xFFF4EEE0)));
    crayon::FillEllipse(d.c, d.rng, 25, 22, 3, 3, Wax(Rgba::Hex(0xFFF4EEE0)));
  } else {
    crayon::Shape(d.c, d.rng, {{8, 30}, {16, 16}, {24, 30}}, Wax(Rgba::Hex(0xFFF4C8B0)), Ink(d.w, 1.4));
  }
}

// The hub's framed drawing over four cells, top-left cell 228: each cell draws the whole frame, shifted.
// Its frame and mat are opaque, for it hangs where the tutorial sign's picture corner shows as a flat box.
constexpr int kHubPicture = 228;
void HubPicture(const Deco& d) {
  if (d.w.key != "hub") return;
  const int part = d.type - kHubPicture;
  Rng rng(SeedFor("hub_picture"));
  cairo_translate(d.c.cr(), -32.0 * (part % 16), -32.0 * (part / 16));
  art::FramedStar(d.c, rng, 2, 2, 60, 58, art::CrayonPurple());
}

struct Decoration {
  int type;
  void (*draw)(const Deco&);
};

// Every decoration cell; other cells of the empty shape are spare and stay transparent.
const Decoration kDecorations[] = {
    {tiles::kGroundInterior, [](const Deco& d) { PaintPattern(d.c, d.ground); }},
    {tiles::kGroundRock,
     [](const Deco& d) {
       PaintPattern(d.c, d.ground);
       Rock(d.c, d.rng, d.w, 15, 22, 6, 4);
     }},
    {tiles::kGroundRoots, GroundRoots},
    {tiles::kGroundGem,
     [](const Deco& d) {
       PaintPattern(d.c, d.ground);
       crayon::Shape(d.c, d.rng, {{16, 9}, {22, 15}, {16, 23}, {10, 15}}, Wax(Rgba::Hex(0xFF5AD0E8)), Ink(d.w, 1.4));
     }},
    {tiles::kGroundPebbles, GroundPebbles},
    {tiles::kGroundLongRoot, GroundLongRoot},
    {tiles::kGroundFossil, GroundFossil},
    {tiles::kGroundDamp, GroundDamp},
    {tiles::kBlockWeathered, BlockWeathered},
    {tiles::kBlockChipped, BlockChipped},
    {tiles::kBlockInterior, [](const Deco& d) { PaintPattern(d.c, d.block); }},
    {tiles::kBlockCracked,
     [](const Deco& d) {
       PaintPattern(d.c, d.block);
       crayon::Polyline(d.c, d.rng, {{6, 4}, {12, 12}, {10, 18}, {18, 26}}, false, Soft(d.w.block_dark, 1.5));
     }},
    {tiles::kBlockMossy, BlockMossy},
    {tiles::kBackWall, BackWall},
    {tiles::kBackWallCracked, BackWall},
    {tiles::kBackWallWindow, BackWall},
    {tiles::kTuft, [](const Deco& d) { Tuft(d.c, d.rng, d.w, 10, 32, 6, 10); }},
    {tiles::kFlower,
     [](const Deco& d) {
       Flower(d.c, d.rng, d.w, 16, 32, Accent(d.w));
       Tuft(d.c, d.rng, d.w, 9, 32, 3, 6);
     }},
    {tiles::kRock, [](const Deco& d) { Rock(d.c, d.rng, d.w, 16, 32, 10, 7); }},
    {tiles::kBush, Bush},
    {tiles::kOddity, Oddity},
    {tiles::kFenceLeft, [](const Deco& d) { Fence(d.c, d.rng, d.w, true, false); }},
    {tiles::kFenceMiddle, [](const Deco& d) { Fence(d.c, d.rng, d.w, false, false); }},
    {tiles::kFenceRight, [](const Deco& d) { Fence(d.c, d.rng, d.w, false, true); }},
    {tiles::kArrowRight, [](const Deco& d) { ArrowSign(d.c, d.rng, d.w, true); }},
    {tiles::kArrowLeft, [](const Deco& d) { ArrowSign(d.c, d.rng, d.w, false); }},
    {tiles::kSparkle, [](const Deco& d) { Sparkle(d.c, d.rng, 16, 16, 9, Rgba::Hex(0xFFFFD23A)); }},
    {tiles::kCloudLeft, [](const Deco& d) { Cloud(d.c, d.rng, 20, 18, true); }},
    {tiles::kCloudRight, [](const Deco& d) { Cloud(d.c, d.rng, 12, 18, false); }},
    {tiles::kHanging, Hanging},
    {tiles::kLadder, Ladder},
    {tiles::kRope,
     [](const Deco& d) {
       crayon::Polyline(d.c, d.rng, {{16, -2}, {15, 10}, {17, 22}, {16, 34}}, false, Soft(Rgba::Hex(0xFFB88C4E), 3.0));
     }},
    {tiles::kLamp, Lamp},
    {tiles::kCrate, Crate},
    {tiles::kShell, Shell},
    {tiles::kPuddle, [](const Deco& d) { crayon::FillEllipse(d.c, d.rng, 16, 29, 13, 3, Wax(Rgba::Hex(0xFF6AA8E0))); }},
    {tiles::kFringe, [](const Deco& d) { Fringe(d.c, d.rng, d.w, 2.0); }},
    {tiles::kFringeSparse, [](const Deco& d) { Fringe(d.c, d.rng, d.w, 4.5); }},
    {kHubPicture, HubPicture},
    {kHubPicture + 1, HubPicture},
    {kHubPicture + 16, HubPicture},
    {kHubPicture + 17, HubPicture},
};

void DrawDecoration(Canvas& c, Rng& rng, int type, const WorldLook& w, const Canvas& ground, const Canvas& block) {
  for (const Decoration& deco : kDecorations) {
    if (deco.type != type) continue;
    SaveState save(c.cr());
    cairo_rectangle(c.cr(), 0, 0, kCell, kCell);
    cairo_clip(c.cr());
    deco.draw(Deco{c, rng, type, w, ground, block});
    return;
  }
}

// The platform kit (160-167, 176-181), the first block kit (192-197, 208-211) and the block
// interiors use the block material.
bool IsBlockMaterial(int t) {
  return (t >= 160 && t <= 167) || (t >= 176 && t <= 183) || (t >= 192 && t <= 197) || (t >= 208 && t <= 211);
}

void DrawTileset(Asset& asset, const WorldLook& w) {
  Canvas& c = asset.canvas;
  Rng fill_rng = asset.rng.Fork();
  const auto ground = MakeGroundFill(fill_rng, w);
  const auto block = MakeBlockFill(fill_rng, w);
  for (int t = 0; t < 256; ++t) {
    Rng rng(SeedFor(asset.name) ^ (static_cast<uint64_t>(t) * 0x9E3779B97F4A7C15ull));
    const TileShape& shape = Shape(ShapeOfType(t));
    const int row = t / 16;
    const bool block_material = IsBlockMaterial(t);
    SaveState save(c.cr());
    cairo_translate(c.cr(), (t % 16) * kCell, row * kCell);
    if (shape.solid.empty()) {
      DrawDecoration(c, rng, t, w, *ground, *block);
    } else {
      DrawSolidCell(c, rng, shape, w, block_material, block_material ? *block : *ground);
      if (t == tiles::kTopFlowers || t == tiles::kTopRoots) DrawTopVariant(c, rng, t, w);
    }
  }
  for (int t = 0; t < 256; ++t) asset.Cut((t % 16) * kCell, (t / 16) * kCell, kCell, kCell);
}

const bool registered = [] {
  for (const WorldLook& w : Worlds())
    RegisterAsset(w.key + "_tiles.png", 512, 512, [w](Asset& a) { DrawTileset(a, w); });
  return true;
}();

}  // namespace
}  // namespace assetgen
