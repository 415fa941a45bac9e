// Hint signs (128 x 128 each, top-left at the hint's place) and the mini world pictures hung
// above the overworld's door signs (64 x 64, at the sign's (26, -60)).
//
// Text signs keep their board plain and light where the game writes into (12, 10)-(112, 120).
#include <cmath>

#include "kit/registry.h"
#include "pictures/art.h"
#include "pictures/worlds.h"

namespace assetgen {
namespace {

using namespace art;

// Namespace-scope objects are initialised in the order they are written, so the colours and
// `kSigns` have to stay above `registered`, whose initialiser at the end already reads the table.
const Rgba kWood = Rgba::Hex(0xFFC08A50);
const Rgba kBoard = Rgba::Hex(0xFFFBF3DE);

// Fills the post from `top` down to the canvas bottom at 128, 12 px wide around `x`. Callers draw
// it before their board, which then covers the upper end.
void Post(Canvas& c, Rng& rng, double x, double top) {
  crayon::FillRect(c, rng, x - 6, top, 12, 128 - top, Wax(kWood));
  // The outline is left open at the bottom, so no ink line closes the post where the picture ends.
  crayon::Polyline(c, rng, {{x - 6, 128}, {x - 6, top}, {x + 6, top}, {x + 6, 128}}, false, Ink(2.4));
}

// The board of a text sign: light paper on a wooden frame, y 4-96.
void TextBoard(Canvas& c, Rng& rng, const Rgba& board = kBoard) {
  // The post starts at 90 while the frame reaches down to 96; the 6 px overlap keeps them joined
  // even if the crayon edges wobble.
  Post(c, rng, 64, 90);
  const std::vector<Pt> frame = crayon::RoundRectPoints(4, 4, 120, 92, 10);
  crayon::FillPolygon(c, rng, frame, Wax(kWood));
  crayon::Polyline(c, rng, frame, true, Ink(2.8));
  // The sheet is made opaque so that the wood fill beneath does not show through behind the game's
  // text.
  crayon::FillStyle paper = Wax(board);
  paper.opaque = true;
  paper.hatch_shade = 0.96;
  // The sheet spans (10, 9)-(118, 91) inside a frame of (4, 4)-(124, 96), leaving 6 px of wood at
  // the sides and 5 px above and below.
  const std::vector<Pt> inner = crayon::RoundRectPoints(10, 9, 108, 82, 7);
  crayon::FillPolygon(c, rng, inner, paper);
  crayon::Polyline(c, rng, inner, true, Ink(1.6, kWood.Shade(0.6)));
}

// A small crayon badge in the board's lower-right corner: drawing allowed, or crossed out.
void DrawBadge(Canvas& c, Rng& rng, bool allowed) {
  // The stick's ends average to (108, 79), the point on which the ring and the slash below are
  // centred; move all three together.
  CrayonStick(c, rng, Pt{100, 88}, Pt{116, 70}, 8, CrayonBlue(), 1.6);
  if (!allowed) {
    crayon::Ellipse(c, rng, 108, 79, 10, 10, Ink(2.6, CrayonRed()));
    crayon::Line(c, rng, Pt{101, 86}, Pt{115, 72}, Ink(2.6, CrayonRed()));
  }
}

// Sits at y 79 like the centre of `DrawBadge`, but in the opposite corner, so one sign can carry
// both.
void BeatenStar(Canvas& c, Rng& rng) { Star(c, rng, 21, 79, 10, CrayonYellow(), 1.8); }

// A pictogram sign: a round-cornered board on a post, the picture drawn into (14, 10)-(114, 96).
void PictureBoard(Canvas& c, Rng& rng, const Rgba& board = kBoard) {
  // Starts 6 px above the frame's lower edge at 104, the same overlap as on a text board.
  Post(c, rng, 64, 98);
  const std::vector<Pt> frame = crayon::RoundRectPoints(6, 4, 116, 100, 14);
  crayon::FillPolygon(c, rng, frame, Wax(board));
  crayon::Polyline(c, rng, frame, true, Ink(3.0));
}

void BigArrow(Canvas& c, Rng& rng, double angle, const Rgba& col) {
  // Arrow along `angle` (0 = right, screen y down), centred in the board.
  const double cx = 64, cy = 54, len = 34;
  // (ux, uy) points along the arrow and (nx, ny) is that vector turned by 90 degrees, so one
  // outline serves all eight directions without changing size.
  const double ux = std::cos(angle), uy = std::sin(angle), nx = -uy, ny = ux;
  // Maps `a` px along and `b` px across the arrow to the canvas. For -kPi / 2, u is (0, -1) and n
  // is (1, 0), so the tip p(38, 0) lands on (64, 16) and the tail on y 88.
  auto p = [&](double a, double b) { return Pt{cx + ux * a + nx * b, cy + uy * a + ny * b}; };
  const std::vector<Pt> shape = {p(-len, -8), p(6, -8), p(6, -20), p(len + 4, 0), p(6, 20), p(6, 8), p(-len, 8)};
  crayon::Shape(c, rng, shape, Wax(col), Ink(3.0));
}

// `draw` is a plain function pointer, so a table entry can only be a lambda without captures;
// whatever it needs must come through its two arguments.
struct Sign {
  const char* name;
  void (*draw)(Canvas&, Rng&);
};

// Every hint sign: a text board, or a picture board with what the hint is about.
const Sign kSigns[] = {
    {"hint_blank.png", [](Canvas& c, Rng& r) { TextBoard(c, r); }},
    {"hint_level_draw.png",
     [](Canvas& c, Rng& r) {
       // The board comes first in every entry: its opaque sheet would otherwise hide the badge and
       // the star.
       TextBoard(c, r);
       DrawBadge(c, r, true);
     }},
    {"hint_level_draw_beat.png",
     [](Canvas& c, Rng& r) {
       TextBoard(c, r);
       DrawBadge(c, r, true);
       BeatenStar(c, r);
     }},
    {"hint_level_draw_no.png",
     [](Canvas& c, Rng& r) {
       TextBoard(c, r);
       DrawBadge(c, r, false);
     }},
    {"hint_draw_no_beat.png",
     [](Canvas& c, Rng& r) {
       TextBoard(c, r);
       DrawBadge(c, r, false);
       BeatenStar(c, r);
     }},
    {"hint_draw_no_beatdesert.png",
     [](Canvas& c, Rng& r) {
       TextBoard(c, r, Rgba::Hex(0xFFF8E2B0));
       DrawBadge(c, r, false);
       BeatenStar(c, r);
     }},
    {"hint_question.png",
     [](Canvas& c, Rng& r) {
       TextBoard(c, r);
       crayon::TextCentered(c, r, "?", 64, 22, 56, Ink(8, CrayonPurple()));
     }},
    {"hint_movement.png",
     [](Canvas& c, Rng& r) {
       PictureBoard(c, r);
       Buddy(c, r, 64, 78, 56, Rgba::Hex(0xFFF4F4F4), 1);
       // Arrows and keys mirror each other about x 64: the arrows run from 22 to 48 px either side
       // of it.
       Arrow(c, r, Pt{42, 52}, Pt{16, 52}, Ink(4, CrayonBlue()), 10);
       Arrow(c, r, Pt{86, 52}, Pt{112, 52}, Ink(4, CrayonBlue()), 10);
       Key(c, r, 14, 70, 24, 24, "A", 12);
       Key(c, r, 90, 70, 24, 24, "D", 12);
     }},
    {"hint_jump.png",
     [](Canvas& c, Rng& r) {
       PictureBoard(c, r);
       Buddy(c, r, 52, 70, 50, Rgba::Hex(0xFFF4F4F4), 2);
       Arrow(c, r, Pt{94, 86}, Pt{94, 18}, Ink(4.5, CrayonGreen()), 12);
       Key(c, r, 14, 72, 24, 24, "W", 12);
     }},
    {"hint_draw.png",
     [](Canvas& c, Rng& r) {
       PictureBoard(c, r);
       Mouse(c, r, 16, 30, 0.8);
       for (int i = 0; i < 3; ++i) {
         // Each block is 18 px further right but only 14 px higher, so the three overlap by 4 px
         // in height and read as a rising stair: (54, 76), (72, 62), (90, 48).
         crayon::FillRect(c, r, 54 + i * 18, 76 - i * 14, 18, 18, Wax(Rgba::Hex(0xFFB8C8E8)));
         crayon::Rect(c, r, 54 + i * 18, 76 - i * 14, 18, 18, Ink(2.0));
       }
       CrayonStick(c, r, Pt{104, 42}, Pt{112, 10}, 10, CrayonBlue(), 1.8);
     }},
    {"hint_highjump.png",
     [](Canvas& c, Rng& r) {
       PictureBoard(c, r);
       Buddy(c, r, 44, 90, 46, CrayonGreen().Shade(1.5), 2);
       // Two arrows share the column x 88 and overlap between y 56 and 40, giving one long shaft
       // with two heads, against the single head on the jump sign.
       Arrow(c, r, Pt{88, 92}, Pt{88, 40}, Ink(4.5, CrayonGreen()), 12);
       Arrow(c, r, Pt{88, 56}, Pt{88, 14}, Ink(4.5, CrayonGreen()), 12);
     }},
    {"hint_up.png",
     [](Canvas& c, Rng& r) {
       PictureBoard(c, r);
       // Screen y grows downwards, so negative angles point up; the diagonal signs follow the same
       // rule, with -3 * kPi / 4 going up and left.
       BigArrow(c, r, -kPi / 2, CrayonGreen());
     }},
    {"hint_down.png",
     [](Canvas& c, Rng& r) {
       PictureBoard(c, r);
       BigArrow(c, r, kPi / 2, CrayonGreen());
     }},
    {"hint_left.png",
     [](Canvas& c, Rng& r) {
       PictureBoard(c, r);
       BigArrow(c, r, kPi, CrayonGreen());
     }},
    {"hint_right.png",
     [](Canvas& c, Rng& r) {
       PictureBoard(c, r);
       BigArrow(c, r, 0, CrayonGreen());
     }},
    {"hint_up_left.png",
     [](Canvas& c, Rng& r) {
       PictureBoard(c, r);
       BigArrow(c, r, -3 * kPi / 4, CrayonGreen());
     }},
    {"hint_up_right.png",
     [](Canvas& c, Rng& r) {
       PictureBoard(c, r);
       BigArrow(c, r, -kPi / 4, CrayonGreen());
     }},
    {"hint_down_left.png",
     [](Canvas& c, Rng& r) {
       PictureBoard(c, r);
       BigArrow(c, r, 3 * kPi / 4, CrayonGreen());
     }},
    {"hint_down_right.png",
     [](Canvas& c, Rng& r) {
       PictureBoard(c, r);
       BigArrow(c, r, kPi / 4, CrayonGreen());
     }},
    {"hint_no_draw.png",
     [](Canvas& c, Rng& r) {
       PictureBoard(c, r);
       // The stick goes down before the ring and slash, which must lie on top of it to cross it
       // out.
       CrayonStick(c, r, Pt{40, 82}, Pt{92, 24}, 20, CrayonBlue(), 2.4);
       crayon::Ellipse(c, r, 64, 54, 38, 38, Ink(7, CrayonRed()));
       crayon::Line(c, r, Pt{38, 80}, Pt{90, 28}, Ink(7, CrayonRed()));
     }},
    {"hint_exit.png",
     [](Canvas& c, Rng& r) {
       PictureBoard(c, r, Rgba::Hex(0xFF5FB44A));
       crayon::TextCentered(c, r, "EXIT", 64, 16, 26, Ink(4.5, Rgba::Hex(0xFFFFFFFF)));
       Arrow(c, r, Pt{30, 74}, Pt{98, 74}, Ink(6, Rgba::Hex(0xFFFFFFFF)), 14);
     }},
};

// Only registers: the pictures are painted when the stored callback is run. The callback keeps its
// own copy of the table entry.
void RegisterSigns() {
  for (const Sign& s : kSigns)
    RegisterAsset(s.name, 128, 128, [s](Asset& a) {
      s.draw(a.canvas, a.rng);
      a.Cut(0, 0, 128, 128);
      // The named cut covers (12, 10)-(112, 120) and is made for picture boards as well as text
      // boards. It extends below the sheet, which ends at 91.
      a.Cut(12, 10, 100, 110, "text");
    });
}

// A little framed landscape of a world, hung on two strings that reach the sign below.
void Mini(Asset& a, const std::string& world) {
  Canvas& c = a.canvas;
  Rng& rng = a.rng;
  const WorldLook& w = World(world);
  // The strings start at 52, just inside the picture's lower edge at 53, and run to the canvas
  // bottom so that they meet the sign underneath.
  crayon::Line(c, rng, Pt{14, 52}, Pt{14, 64}, Ink(1.6, Rgba::Hex(0xFF6A5A40)));
  crayon::Line(c, rng, Pt{50, 52}, Pt{50, 64}, Ink(1.6, Rgba::Hex(0xFF6A5A40)));
  cairo_t* cr = c.cr();
  {
    // The clip to the rounded picture lasts only for this block. The scenery relies on it: its
    // shapes run out to x 0 and 64, so their side outlines fall outside the visible 3-61.
    SaveState save(cr);
    const std::vector<Pt> pic = crayon::RoundRectPoints(3, 3, 58, 50, 5);
    crayon::AddPath(cr, pic, true);
    cairo_clip(cr);
    // The gradient runs over the picture's own height, 3 to 53, so both sky colours are reached
    // exactly at its edges.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 3, 0, 53);
    cairo_pattern_add_color_stop_rgb(g, 0, w.sky_top.r, w.sky_top.g, w.sky_top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, w.sky_bottom.r, w.sky_bottom.g, w.sky_bottom.b);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    // Cairo's context holds its own reference to the source, so this releases only the one gained
    // by creating the pattern.
    cairo_pattern_destroy(g);
    if (world == "snow") {
      crayon::Shape(c, rng, {{0, 40}, {18, 14}, {30, 30}, {42, 12}, {64, 40}}, Wax(Rgba::Hex(0xFFB4C4DC)), Ink(1.4));
      // The white caps share their peaks, (18, 14) and (42, 12), with the mountain outline above;
      // change both together.
      crayon::FillPolygon(c, rng, {{13, 22}, {18, 14}, {23, 21}}, Wax(Rgba::Hex(0xFFFFFFFF)));
      crayon::FillPolygon(c, rng, {{37, 19}, {42, 12}, {47, 19}}, Wax(Rgba::Hex(0xFFFFFFFF)));
      crayon::FillRect(c, rng, 0, 40, 64, 14, Wax(Rgba::Hex(0xFFFFFFFF)));
    } else if (world == "desert") {
      Sun(c, rng, 46, 15, 6);
      crayon::Shape(c, rng, {{0, 38}, {16, 30}, {34, 38}, {50, 32}, {64, 36}, {64, 54}, {0, 54}}, Wax(w.cap), Ink(1.4));
      crayon::FillRect(c, rng, 14, 22, 4, 16, Wax(Rgba::Hex(0xFF4E9A44)));
    } else {
      // Any key other than "snow" and "desert" gets this meadow, coloured by that world's own
      // `cap`.
      Cloud(c, rng, 44, 14, 20);
      crayon::Shape(c, rng, {{0, 36}, {14, 28}, {30, 34}, {46, 26}, {64, 32}, {64, 54}, {0, 54}}, Wax(w.cap), Ink(1.4));
      crayon::FillEllipse(c, rng, 20, 42, 1.8, 1.8, Wax(CrayonPink()));
      crayon::FillEllipse(c, rng, 40, 45, 1.8, 1.8, Wax(CrayonYellow()));
    }
  }
  // Drawn after the clip has ended, because half of the 3 px stroke lies outside the picture's
  // path and would be cut away.
  crayon::Polyline(c, rng, crayon::RoundRectPoints(3, 3, 58, 50, 5), true, Ink(3.0, Rgba::Hex(0xFF8A5A2E)));
  a.Cut(0, 0, 64, 64);
}

// The initialiser runs for its side effect, adding the pictures to the registry during static
// initialisation.
const bool registered = [] {
  RegisterSigns();
  // The file name and the world key are separate strings: "snowy" in a name goes with the key
  // "snow", which `Mini` compares literally.
  RegisterAsset("grassy_background_mini2.png", 64, 64, [](Asset& a) { Mini(a, "grass"); });
  RegisterAsset("desert_background_mini2.png", 64, 64, [](Asset& a) { Mini(a, "desert"); });
  RegisterAsset("snowy_background_mini2.png", 64, 64, [](Asset& a) { Mini(a, "snow"); });
  return true;
}();

}  // namespace
}  // namespace assetgen
