// Landscape pieces shared by the level backgrounds and the ending's meadow: skies, rolling hill
// bands and scattered details, optionally periodic in x so that pictures can be laid end to end.
#pragma once

#include "kit/crayon.h"

namespace assetgen {
namespace scenery {

// Sky: a vertical gradient over the rectangle with soft horizontal crayon strokes.
void Sky(Canvas& c, Rng& rng, double x, double y, double w, double h, const Rgba& top, const Rgba& bottom);

// A band of hills: the ground below y = base + height(x), filled with `fill` and outlined.
// height(x) is a sum of sines; with `period` > 0 it repeats every `period` px (use the full
// scene width so the ends meet). Returns nothing; draws from x0 to x0 + w.
struct Hills {
  double base = 600, amplitude = 60;
  double period = 0;  // 0: not periodic
  int waves = 3;
  Rgba fill, outline;
  double outline_width = 3.0;
};
void DrawHills(Canvas& c, Rng& rng, const Hills& hills, double x0, double w, double bottom);
// The hill line y at x for the same parameters and the same random draws (call with a copy of
// the Rng used for DrawHills before it ran).
double HillY(const Hills& hills, Rng rng, double x);

}  // namespace scenery
}  // namespace assetgen
