// Thought bubbles of the tutorial: eight 512 x 256 cells, kinds 0-3 down the left column and 4-7
// down the right. Each shows a tip in the order the tutorial meets it. The game tints them white
// and fades their alpha in and out.
#include <algorithm>
#include <cmath>

#include "kit/registry.h"
#include "pictures/art.h"

namespace assetgen {
namespace {

using namespace art;

// A scalloped cloud outline around an ellipse.
std::vector<Pt> CloudOutline(double cx, double cy, double rx, double ry, int bumps, double bulge) {
  // The outline has bumps * 10 points and does not repeat the first one, so it must be drawn as a
  // closed shape.
  std::vector<Pt> pts;
  const int per = 10;
  for (int i = 0; i < bumps; ++i) {
    for (int k = 0; k < per; ++k) {
      const double t = static_cast<double>(k) / per;
      // i + t runs evenly over all the bumps: with 14 of them, i = 3 and t = 0.5 give a quarter
      // turn, 2 * pi * 3.5 / 14.
      const double a = 2 * kPi * (i + t) / bumps;
      // The bulge is zero where a bump starts and full at its middle, so neighbouring bumps meet
      // in a notch on the plain ellipse.
      const double b = bulge * std::sin(kPi * t);
      pts.push_back(Pt{cx + (rx + b) * std::cos(a), cy + (ry + b) * std::sin(a)});
    }
  }
  return pts;
}

void Bubble(Canvas& c, Rng& rng, double ox, double oy) {
  const double cx = ox + 256, cy = oy + 112;
  // With the bulge added the cloud reaches at most 240 x 106 from its centre, which keeps it
  // within columns 16 to 496 and rows 6 to 218 of the cell and leaves the rows below for the
  // trail.
  const std::vector<Pt> cloud = CloudOutline(cx, cy, 226, 92, 14, 14);
  crayon::FillStyle f = Wax(Rgba::Hex(0xFFFFFFFF));
  f.hatch_shade = 0.94;
  f.opaque = true;
  crayon::FillPolygon(c, rng, cloud, f);
  crayon::Polyline(c, rng, cloud, true, Ink(4.0, Rgba::Hex(0xFF5A6A8A)));
  // The thought trail, down towards the player.
  const Pt trail[3] = {{cx - 40, oy + 222}, {cx - 58, oy + 238}, {cx - 70, oy + 249}};
  // Nothing clips the drawing to its cell, so the dots must fit: the last one ends at 249 + 4.5
  // plus half its 3-pixel outline, row 255 of 256.
  const double radii[3] = {10, 7, 4.5};
  for (int i = 0; i < 3; ++i) {
    crayon::FillEllipse(c, rng, trail[i].x, trail[i].y, radii[i] * 1.3, radii[i], Wax(Rgba::Hex(0xFFFFFFFF)));
    crayon::Ellipse(c, rng, trail[i].x, trail[i].y, radii[i] * 1.3, radii[i], Ink(3.0, Rgba::Hex(0xFF5A6A8A)));
  }
}

// The picture is a plain function pointer, so a lambda in the table converts to it only while it
// captures nothing.
struct Tip {
  const char* text;
  void (*picture)(Canvas&, Rng&, double, double);  // drawn in a 120 x 120 box
};

void Caption(Canvas& c, Rng& rng, const std::string& text, double x, double y, double w) {
  // Lines are split by '\n'; each centred in the width, the height chosen so the widest fits.
  double widest = 0;
  size_t start = 0;
  int lines = 0;
  // The last line has no '\n' after it: its end becomes the text size, which puts start one past
  // the size and stops the loop.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    widest = std::max(widest, crayon::TextWidth(text.substr(start, end - start), 24));
    ++lines;
    start = end + 1;
  }
  // Widths are measured at height 24 and taken to grow in proportion to it: a widest line of 393
  // in a width of 262 gives height 16. Short texts stay at 24.
  const double h = std::min(24.0, 24.0 * w / widest);
  // A single line moves down by 0.7 of its height, 16.8 pixels at full size, to sit nearer the
  // middle of the space two lines take.
  const double top = y + (lines == 1 ? h * 0.7 : 0);
  crayon::TextCentered(c, rng, text, x + w / 2, top, h, Ink(3.2, Rgba::Hex(0xFF24304C)));
}

// The tips in the order the tutorial meets them.
const Tip kTips[] = {
    {"A OR D\nTO WALK",
     [](Canvas& c, Rng& rng, double x, double y) {
       Key(c, rng, x + 4, y + 70, 38, 38, "A");
       Key(c, rng, x + 78, y + 70, 38, 38, "D");
       Buddy(c, rng, x + 60, y + 68, 64, Rgba::Hex(0xFFF4F4F4), 1);
       Arrow(c, rng, Pt{x + 38, y + 30}, Pt{x + 8, y + 30}, Ink(3.5, CrayonBlue()));
       Arrow(c, rng, Pt{x + 82, y + 30}, Pt{x + 112, y + 30}, Ink(3.5, CrayonBlue()));
     }},
    {"W OR SPACE\nTO JUMP",
     [](Canvas& c, Rng& rng, double x, double y) {
       Key(c, rng, x + 6, y + 78, 34, 34, "W");
       Key(c, rng, x + 46, y + 78, 70, 34, "SPACE", 13);
       Buddy(c, rng, x + 60, y + 60, 56, Rgba::Hex(0xFFF4F4F4), 2);
       Arrow(c, rng, Pt{x + 98, y + 60}, Pt{x + 98, y + 8}, Ink(3.5, CrayonGreen()));
     }},
    {"HOLD THE MOUSE BUTTON\nTO DRAW BLOCKS",
     [](Canvas& c, Rng& rng, double x, double y) {
       Mouse(c, rng, x + 6, y + 40, 0.9);
       // Each block steps 22 right and 10 up, so the third has its top at y + 66, just under the
       // crayon's tip.
       for (int i = 0; i < 3; ++i) {
         crayon::FillRect(c, rng, x + 52 + i * 22, y + 86 - i * 10, 22, 22, Wax(Rgba::Hex(0xFFB8C8E8)));
         crayon::Rect(c, rng, x + 52 + i * 22, y + 86 - i * 10, 22, 22, Ink(2.2));
       }
       CrayonStick(c, rng, Pt{x + 112, y + 62}, Pt{x + 116, y + 8}, 14, CrayonBlue(), 2.2);
     }},
    {"TOUCH A CRAYON\nTO CHANGE COLOUR",
     [](Canvas& c, Rng& rng, double x, double y) {
       const Rgba cols[4] = {CrayonRed(), CrayonGreen(), CrayonYellow(), CrayonPurple()};
       for (int i = 0; i < 4; ++i)
         CrayonStick(c, rng, Pt{x + 14 + i * 28, y + 14}, Pt{x + 14 + i * 28, y + 106}, 20, cols[i], 2.4);
     }},
    {"BROWN CRAYON:\nHOLD S TO DIG",
     [](Canvas& c, Rng& rng, double x, double y) {
       Buddy(c, rng, x + 40, y + 66, 60, CrayonBrown().Shade(1.4), 0);
       Key(c, rng, x + 80, y + 20, 36, 36, "S");
       for (int i = 0; i < 3; ++i) {
         crayon::FillRect(c, rng, x + 4 + i * 36, y + 70, 36, 34, Wax(Rgba::Hex(0xFFC08850)));
         crayon::Rect(c, rng, x + 4 + i * 36, y + 70, 36, 34, Ink(2.2, Rgba::Hex(0xFF4A2A14)));
       }
       // Drawn after the blocks, whose fill would otherwise cover the part of the arrow below y +
       // 70.
       Arrow(c, rng, Pt{x + 98, y + 64}, Pt{x + 98, y + 100}, Ink(3.5, CrayonRed()));
     }},
    {"SAVE EVERY BEBO!",
     [](Canvas& c, Rng& rng, double x, double y) {
       Bebo(c, rng, x + 30, y + 80, 22, CrayonPink());
       Bebo(c, rng, x + 88, y + 76, 24, CrayonYellow());
       Bebo(c, rng, x + 60, y + 34, 18, Rgba::Hex(0xFF6AC0F0));
     }},
    {"WATCH OUT FOR PENS:\nJUMP OVER THEM!",
     [](Canvas& c, Rng& rng, double x, double y) {
       Pen(c, rng, x + 80, y + 116, 92, InkDark(), -1);
       Buddy(c, rng, x + 26, y + 60, 50, Rgba::Hex(0xFFF4F4F4), 2);
       crayon::Polyline(c, rng, {{x + 8, y + 112}, {x + 30, y + 70}, {x + 60, y + 20}}, false,
                        Ink(2.5, CrayonOrange()));
     }},
    {"DIG DOWN THROUGH\nTHE SOFT BLOCKS",
     [](Canvas& c, Rng& rng, double x, double y) {
       for (int r = 0; r < 3; ++r)
         for (int i = 0; i < 3; ++i) {
           const double bx = x + 6 + i * 36, by = y + 12 + r * 34;
           crayon::FillRect(c, rng, bx, by, 36, 34, Wax(Rgba::Hex(0xFFC08850)));
           crayon::Rect(c, rng, bx, by, 36, 34, Ink(2.0, Rgba::Hex(0xFF4A2A14)));
         }
       // Comes last so that it lies over all three rows, which span y + 12 to y + 114.
       Arrow(c, rng, Pt{x + 60, y + 8}, Pt{x + 60, y + 110}, Ink(5.0, CrayonRed()), 14);
     }},
};

PQ_ASSET("thought_bubble.png", 1024, 1024) {
  Canvas& c = asset.canvas;
  // The count must match kTips, whose size is not checked: with fewer entries the loop would read
  // past its end.
  for (int k = 0; k < 8; ++k) {
    // Each cell has its own seed, so changing one tip's drawing leaves the strokes of the other
    // cells as they were.
    Rng rng(SeedFor("thought_bubble") + k);
    // Integer division picks the column and the remainder the row: k = 5 lands at (512, 256).
    const double ox = 512.0 * (k / 4), oy = 256.0 * (k % 4);
    Bubble(c, rng, ox, oy);
    const Tip& tip = kTips[k];
    // The picture box takes columns 60 to 180 of the cell and the caption columns 196 to 458, both
    // inside the cloud drawn before them.
    tip.picture(c, rng, ox + 60, oy + 50);
    Caption(c, rng, tip.text, ox + 196, oy + 84, 262);
    asset.Cut(static_cast<int>(ox), static_cast<int>(oy), 512, 256, std::to_string(k));
  }
}

}  // namespace
}  // namespace assetgen
