// The crayon look shared by every picture: wobbly wax strokes, grainy hatched fills and paper.
//
// Usage, inside a generator (see registry.h):
//
//   Canvas& c = asset.canvas;  Rng& rng = asset.rng;
//   crayon::Paper(c, rng, Rgba::Hex(0xFFF8F1E0));                       // cream paper, whole canvas
//   std::vector<Pt> house = {{10, 60}, {10, 30}, {40, 10}, {70, 30}, {70, 60}};
//   crayon::FillPolygon(c, rng, house, crayon::FillStyle{Rgba::Hex(0xFFD04040)});
//   crayon::Polyline(c, rng, house, /*closed=*/true, crayon::StrokeStyle{Rgba::Grey(0.1), 3.0});
//   crayon::Ellipse(c, rng, 40, 40, 8, 8, crayon::StrokeStyle{Rgba::Grey(1.0), 2.5});
//   crayon::Text(c, rng, "GO!", 20, 80, 24, crayon::StrokeStyle{Rgba::Grey(0.1), 3.0});
//
// Every function draws at once into the canvas (OVER what is there), honours the cairo clip and
// transform currently set on canvas.cr(), and takes all its randomness from `rng`, so a picture
// drawn from the same seed is the same every build.
//
// Strokes: a path is resampled every ~3 px and each point is pushed sideways by smooth noise of
// amplitude `wobble`; `passes` slightly different copies are laid on top of each other, and the
// result is masked by the shared paper-tooth texture with strength `grain` (0 = smooth wax,
// 1 = very patchy), so strokes show the paper through in little specks the way a crayon does.
// Ends overshoot by up to `overshoot` px, as a quick hand stroke does.
//
// Fills: the shape (clip, optionally wobbled) gets a base coat of `color` at `coverage` alpha,
// then hatching lines of the same colour at `hatch_angle` (radians) every `hatch_spacing` px,
// each a crayon stroke. With `opaque = true` the base coat is fully opaque and the hatching only
// changes the shade (`hatch_shade`), so the filled area keeps exactly the shape's alpha: use it
// for pictures whose opaque pixels matter (tiles, backgrounds).
//
// Tinted art: draw in white and greys (Rgba::Grey) so that the game's tint gives the colour.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/random.h"
#include "kit/canvas.h"

namespace assetgen {

struct Pt {
  double x = 0, y = 0;
};

// One random generator per picture (see common/random.h), seeded from its name by SeedFor.
using Rng = tools::Random<tools::XorShiftStar>;
using tools::SeedFor;

namespace crayon {

struct StrokeStyle {
  Rgba color = Rgba::Grey(0.1);
  double width = 3.0;
  double wobble = 0.8;     // px of sideways noise
  double grain = 0.45;     // 0..1, paper showing through
  int passes = 2;          // overlaid copies
  double overshoot = 1.5;  // px that open ends may run past their points
};

struct FillStyle {
  Rgba color = Rgba::Grey(0.9);
  double coverage = 0.75;      // base coat alpha (ignored when opaque)
  double hatch_angle = 0.9;    // radians
  double hatch_spacing = 3.5;  // px between hatch lines
  double hatch_width = 2.2;    // px
  double hatch_alpha = 0.6;    // alpha of the hatch lines
  double hatch_shade = 0.85;   // opaque fills: hatch colour = color.Shade(hatch_shade)
  double grain = 0.5;
  double edge_wobble = 0.0;  // px the clip edge wanders (0 keeps the shape exact)
  bool opaque = false;
};

// Points along a wobbly version of `pts` (resampled every `step` px).
std::vector<Pt> Wobble(Rng& rng, const std::vector<Pt>& pts, bool closed, double amplitude, double step = 3.0);
// Points of an ellipse outline (n points, first not repeated).
std::vector<Pt> EllipsePoints(double cx, double cy, double rx, double ry, int n = 48, double start_angle = 0.0);
// Points of a rounded rectangle outline.
std::vector<Pt> RoundRectPoints(double x, double y, double w, double h, double radius);

// Adds pts as a (closed) cairo path, straight segments.
void AddPath(cairo_t* cr, const std::vector<Pt>& pts, bool closed);

// Strokes.
void Polyline(Canvas& c, Rng& rng, const std::vector<Pt>& pts, bool closed, const StrokeStyle& s);
void Line(Canvas& c, Rng& rng, Pt a, Pt b, const StrokeStyle& s);
void Ellipse(Canvas& c, Rng& rng, double cx, double cy, double rx, double ry, const StrokeStyle& s);
void Rect(Canvas& c, Rng& rng, double x, double y, double w, double h, const StrokeStyle& s);
// The outline of the union of axis-aligned ellipses (cx, cy, rx, ry each): only the arcs that lie
// outside every other ellipse are drawn, so overlapping puffs read as one shape.
struct Puff {
  double cx, cy, rx, ry;
};
void UnionOutline(Canvas& c, Rng& rng, const std::vector<Puff>& ovals, const StrokeStyle& s);

// Fills.
void FillPolygon(Canvas& c, Rng& rng, const std::vector<Pt>& pts, const FillStyle& f);
void FillEllipse(Canvas& c, Rng& rng, double cx, double cy, double rx, double ry, const FillStyle& f);
void FillRect(Canvas& c, Rng& rng, double x, double y, double w, double h, const FillStyle& f);
// Fill then outline, the most common pair.
void Shape(Canvas& c, Rng& rng, const std::vector<Pt>& pts, const FillStyle& f, const StrokeStyle& s);

// Paper: fills the rectangle (whole canvas by default) opaquely with `base` plus fibres and
// tooth so that it reads as drawing paper. `amount` scales the texture (0 = flat colour).
void Paper(Canvas& c, Rng& rng, const Rgba& base, double amount = 1.0);
void PaperRect(Canvas& c, Rng& rng, double x, double y, double w, double h, const Rgba& base, double amount = 1.0);

// Hand-lettered capitals, digits and common punctuation drawn as crayon strokes. Lower-case
// letters are drawn as capitals. (x, y) is the top-left of the first letter; `height` is the
// cap height in px. '\n' starts a new line. Returns the width of the widest line.
double Text(Canvas& c, Rng& rng, const std::string& text, double x, double y, double height, const StrokeStyle& s);
// Width Text would use for one line, without drawing.
double TextWidth(const std::string& line, double height);
// Draws `text` centred on cx (each line centred), top at y.
void TextCentered(Canvas& c, Rng& rng, const std::string& text, double cx, double y, double height,
                  const StrokeStyle& s);

// The shared paper-tooth mask (A8, 256x256, repeating); alpha = how much wax sticks.
cairo_pattern_t* ToothPattern();
// Masks everything drawn between cairo_push_group() and this call by the tooth with the given
// strength, and paints it onto the canvas. Pair: cairo_push_group(cr); ...draw...; ApplyGrain(c, g).
void ApplyGrain(Canvas& c, double grain);

}  // namespace crayon
}  // namespace assetgen
