// Button faces: three states stacked (normal, hover, pressed), each w x 50. The game writes the
// label centred across the top of the 50-pixel button (a wrapped label is not centred down it), so each
// face is a band around the label's rows rather than the whole square, and the faces stay plain.
#include "kit/registry.h"
#include "pictures/art.h"

namespace assetgen {
namespace {

using namespace art;

void Face(Canvas& c, Rng& rng, double y0, double w, const Rgba& col, int state) {
  // A label's ink takes rows 4 to 28 of the button; the face spans rows 1.5 to 30 (its shadow to 32.5),
  // and columns 1 to w - 2.5 (its shadow to w - 1), as wide as it can be: "Quit" fills a small one.
  const double inset = 1, top = 1.5, fh = 28.5, halo = 3.0, shadowX = 1.5;
  const double press = state == 2 ? 2.5 : 0;
  const double x = inset, y = y0 + top + press, fw = w - inset - 2.5;
  // Shadow (lost when pressed).
  if (state != 2)
    crayon::FillPolygon(c, rng, crayon::RoundRectPoints(x + shadowX, y + 2.5, fw, fh, 12),
                        Wax(Rgba::Hex(0xFF4A4038).WithAlpha(0.7)));
  // Light faces keep their hatching and pressed shade gentle so coloured labels stay readable.
  const bool light = col.r + col.g + col.b > 2.7;
  const Rgba fill = state == 1 ? col.Shade(1.18) : state == 2 ? col.Shade(light ? 0.95 : 0.85) : col;
  crayon::FillStyle f = Wax(fill);
  f.opaque = true;
  // The white small face keeps its hatching faint: pure red on it reaches only 4:1 even on pure white.
  const bool white = col.r + col.g + col.b > 2.99;
  f.hatch_shade = white ? 0.995 : light ? 0.96 : 0.9;
  f.hatch_angle = 0.35;
  const std::vector<Pt> face = crayon::RoundRectPoints(x, y, fw, fh, 12);
  crayon::FillPolygon(c, rng, face, f);
  // A soft highlight along the top edge.
  crayon::Line(c, rng, Pt{x + 10, y + 5}, Pt{x + fw - 10, y + 5}, Ink(2.5, fill.Shade(1.35).WithAlpha(0.8)));
  if (state == 1) {
    crayon::Polyline(c, rng, face, true, Ink(halo, Rgba::Hex(0xFFFFFFFF)));
    crayon::Polyline(c, rng, face, true, Ink(2.6));
  } else {
    crayon::Polyline(c, rng, face, true, Ink(state == 2 ? 3.2 : 2.6));
  }
}

void DrawButton(Asset& asset, double w, const Rgba& col) {
  for (int s = 0; s < 3; ++s) {
    // Each state keeps to its own 50 rows: a stroke's roughness would show under the state above it.
    cairo_t* cr = asset.canvas.cr();
    cairo_save(cr);
    cairo_rectangle(cr, 0, s * 50.0, w, 50);
    cairo_clip(cr);
    Face(asset.canvas, asset.rng, s * 50.0, w, col, s);
    cairo_restore(cr);
    asset.Cut(0, s * 50, static_cast<int>(w), 50, s == 0 ? "normal" : s == 1 ? "hover" : "pressed");
  }
}

const bool registered = [] {
  struct Def {
    const char* name;
    int w;
    uint32_t colour;
  };
  const Def defs[] = {
      {"button01.png", 150, 0xFFF6D860},  // yellow
      {"button03.png", 50, 0xFFFFFFFF},   // white paper: black, blue and (as well as it can) red labels read
      {"button04.png", 150, 0xFF9CCBEF},  // sky blue
      {"button05.png", 150, 0xFFA8DC8A},  // leaf green
      {"button07.png", 150, 0xFFF4A88E},  // peach
  };
  for (const Def& d : defs) RegisterAsset(d.name, d.w, 150, [d](Asset& a) { DrawButton(a, d.w, Rgba::Hex(d.colour)); });
  return true;
}();

}  // namespace
}  // namespace assetgen
