// Shared pieces of the game's pictures (screens, signs, HUD, objects): the common palette, stroke
// and wax presets, and small drawings used by several pictures (crayon sticks, the crayon
// buddy figure, keys, arrows, panels, stars).
#pragma once

#include <string>

#include "kit/crayon.h"

namespace assetgen {
namespace art {

constexpr double kPi = 3.14159265358979323846;

// Palette.
inline Rgba PaperCream() { return Rgba::Hex(0xFFF7F0DC); }
inline Rgba InkDark() { return Rgba::Hex(0xFF2A2620); }
inline Rgba CrayonRed() { return Rgba::Hex(0xFFD8352A); }
inline Rgba CrayonOrange() { return Rgba::Hex(0xFFF08A24); }
inline Rgba CrayonYellow() { return Rgba::Hex(0xFFF6CE2E); }
inline Rgba CrayonGreen() { return Rgba::Hex(0xFF3FA53A); }
inline Rgba CrayonBlue() { return Rgba::Hex(0xFF2F6FD0); }
inline Rgba CrayonPurple() { return Rgba::Hex(0xFF8A4CC0); }
inline Rgba CrayonBrown() { return Rgba::Hex(0xFF9A5A28); }
inline Rgba CrayonPink() { return Rgba::Hex(0xFFF07AA8); }
inline Rgba SkyBlue() { return Rgba::Hex(0xFF8CC8F0); }

// A crayon outline of the given colour and width.
crayon::StrokeStyle Ink(double width = 3.0, const Rgba& col = InkDark());
// A firm wax fill (dense, little paper showing).
crayon::FillStyle Wax(const Rgba& col);
// A loose scribbled fill (paper shows between strokes).
crayon::FillStyle Scribble(const Rgba& col, double angle = 0.9);

// A wax crayon lying from `tip` towards `tail`: pointed tip, paper wrapper with two bands.
void CrayonStick(Canvas& c, Rng& rng, Pt tip, Pt tail, double thickness, const Rgba& col, double outline = 2.5);

// The crayon buddy (the player's kind of figure), standing with its feet at (x, base), `h` px
// tall with its tip. pose: 0 stand, 1 walk, 2 jump (arms up), 3 wave, 4 sad (frown).
// facing: +1 right, -1 left.
void Buddy(Canvas& c, Rng& rng, double x, double base, double h, const Rgba& col, int pose = 0, int facing = 1);

// A keyboard key with a label (hand-lettered), top-left at (x, y).
void Key(Canvas& c, Rng& rng, double x, double y, double w, double h, const std::string& label, double text_h = 0);
// A mouse with its left button marked.
void Mouse(Canvas& c, Rng& rng, double x, double y, double scale);

// An arrow with a head at `to`.
void Arrow(Canvas& c, Rng& rng, Pt from, Pt to, const crayon::StrokeStyle& s, double head = 8);
// A filled, outlined star.
void Star(Canvas& c, Rng& rng, double cx, double cy, double r, const Rgba& fill, double outline = 2.0);
// A paper board with a crayon outline.
void Panel(Canvas& c, Rng& rng, double x, double y, double w, double h, const Rgba& fill, const Rgba& edge = InkDark(),
           double radius = 10);
// A star drawing in a wooden frame, (x, y, w, h) its outer edge; frame and mat are opaque.
void FramedStar(Canvas& c, Rng& rng, double x, double y, double w, double h, const Rgba& star);
// A sun with rays.
void Sun(Canvas& c, Rng& rng, double cx, double cy, double r);
// A puffy cloud centred at (cx, cy) about `w` wide.
void Cloud(Canvas& c, Rng& rng, double cx, double cy, double w, const Rgba& fill = Rgba::Hex(0xFFFFFFFF));
// A small Bebo (the creatures to save): round body, knobbed antennae and stub feet, in `col`.
void Bebo(Canvas& c, Rng& rng, double cx, double cy, double r, const Rgba& col);
// A pen enemy as the sprites draw it (coloured barrel and cap, angry brows), feet at (x, base).
// With `carrying` its front arm reaches up to hold something beside its head.
void Pen(Canvas& c, Rng& rng, double x, double base, double h, const Rgba& col, int facing = 1, bool carrying = false);

}  // namespace art
}  // namespace assetgen
