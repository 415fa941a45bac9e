// Menu screen pictures: title, blue backs, the purple veil, controls, versus pictures, the tally's
// winner board and the tutorial prompt's pictures (the arena previews are in pics_arenas.cpp).
//
// Screens leave room for what the game draws over them: buttons at their fixed places and the
// texts (white with black shadows, or black) in their rectangles.
#include <cmath>

#include "kit/registry.h"
#include "pictures/art.h"
#include "pictures/worlds.h"

namespace assetgen {
namespace {

using namespace art;

void RainbowTitle(Canvas& c, Rng& rng, const std::string& text, double cx, double y, double h) {
  const Rgba cols[7] = {CrayonRed(),  CrayonOrange(), CrayonYellow(), CrayonGreen(),
                        CrayonBlue(), CrayonPurple(), CrayonPink()};
  double x = cx - crayon::TextWidth(text, h) / 2;
  for (size_t i = 0; i < text.size(); ++i) {
    const std::string ch(1, text[i]);
    const double w = crayon::TextWidth(ch, h);
    const double dy = std::sin(i * 1.3) * h * 0.06;
    crayon::Text(c, rng, ch, x + 4, y + dy + 4, h, Ink(h * 0.2, InkDark()));
    crayon::Text(c, rng, ch, x, y + dy, h, Ink(h * 0.15, cols[i % 7]));
    crayon::Text(c, rng, ch, x - 1.5, y + dy - 1.5, h, Ink(h * 0.04, cols[i % 7].Shade(1.5)));
    x += w + h * 0.22;
  }
}

void ArrowKey(Canvas& c, Rng& rng, double x, double y, double s, double angle) {
  Key(c, rng, x, y, s, s, "");
  const double cx = x + s / 2, cy = y + s / 2, r = s * 0.28;
  Arrow(c, rng, Pt{cx - std::cos(angle) * r, cy - std::sin(angle) * r},
        Pt{cx + std::cos(angle) * r, cy + std::sin(angle) * r}, Ink(2.6), s * 0.22);
}

crayon::StrokeStyle TextInk(double h, const Rgba& col = InkDark()) { return Ink(std::max(2.0, h * 0.13), col); }

// ----------------------------------------------------------------- title

PQ_ASSET("main_menu.png", 800, 600) {
  Canvas& c = asset.canvas;
  Rng& rng = asset.rng;
  crayon::Paper(c, rng, PaperCream());
  // Sky corner and sun, top right.
  Sun(c, rng, 720, 70, 34);
  Cloud(c, rng, 110, 70, 150);
  RainbowTitle(c, rng, "PLUMQUILL", 400, 120, 74);
  crayon::TextCentered(c, rng, "A CRAYON ADVENTURE", 400, 222, 20, TextInk(20, Rgba::Hex(0xFF5A4A3A)));
  // The hill the crayon stands on: its top at y 396 under x 200-264.
  const std::vector<Pt> hill = {{60, 600},  {80, 470},  {130, 410}, {190, 396},
                                {280, 396}, {330, 420}, {370, 480}, {390, 600}};
  crayon::Shape(c, rng, hill, Wax(Rgba::Hex(0xFF6DB457)), Ink(3.5, Rgba::Hex(0xFF2F7F26)));
  for (double x = 120; x < 360; x += 14)
    crayon::Line(c, rng, Pt{x, 470 + rng.Range(0, 80)}, Pt{x + 3, 460 + rng.Range(0, 80)},
                 Ink(2, Rgba::Hex(0xFF2F7F26)));
  for (int i = 0; i < 4; ++i) {
    const double x = 110 + i * 70, y = 470 + (i % 2) * 40;
    crayon::FillEllipse(c, rng, x, y, 6, 6, Wax(i % 2 ? CrayonPink() : CrayonYellow()));
  }
  // A dotted crayon trail up the staircase of buttons (they stand at 380-650, 300-545).
  std::vector<Pt> trail;
  for (int i = 0; i <= 12; ++i) trail.push_back(Pt{350 + i * 30.0, 575 - i * 22.0});
  for (size_t i = 0; i + 1 < trail.size(); i += 2)
    crayon::Line(c, rng, trail[i], trail[i + 1], Ink(3, CrayonOrange().WithAlpha(0.6)));
  // Crayons lying about at the bottom left.
  CrayonStick(c, rng, Pt{20, 560}, Pt{130, 585}, 18, CrayonRed());
  CrayonStick(c, rng, Pt{420, 588}, Pt{300, 570}, 18, CrayonBlue());
  // Bebos watching from the corner.
  Bebo(c, rng, 700, 470, 20, CrayonPink());
  Bebo(c, rng, 660, 500, 16, Rgba::Hex(0xFF6AC0F0));
}

// ----------------------------------------------------------------- backs and veil

// A full-screen back: paper, a faint diagonal scribble over it and a wobbly crayon frame.
void ScribbledBack(Canvas& c, Rng& rng, const Rgba& paper, double grain, const Rgba& scribbleColour,
                   double scribbleAlpha, const Rgba& frame) {
  crayon::Paper(c, rng, paper, grain);
  crayon::FillStyle scribble = Scribble(scribbleColour, 0.35);
  scribble.coverage = 0.0;
  scribble.hatch_alpha = scribbleAlpha;
  scribble.hatch_spacing = 7;
  crayon::FillRect(c, rng, 0, 0, 800, 600, scribble);
  crayon::Polyline(c, rng, crayon::RoundRectPoints(12, 12, 776, 576, 18), true, Ink(5, frame));
}

// The credits: a calm night-blue page, dark enough for the green, yellow, orange and white names, with a
// white ribbon (cream under the purple veil) behind the dark red title and a few stars kept to the margins, clear of
// every text.
PQ_ASSET("blue_back.png", 800, 600) {
  Canvas& c = asset.canvas;
  Rng& rng = asset.rng;
  ScribbledBack(c, rng, Rgba::Hex(0xFF10142A), 0.4, Rgba::Hex(0xFF1A2040), 0.5, Rgba::Hex(0xFF3A5A9A));
  const std::vector<Pt> ribbon = {{250, 24}, {550, 24}, {534, 49}, {550, 74}, {250, 74}, {266, 49}};
  crayon::FillStyle cream = Wax(Rgba::Hex(0xFFFFFDF6));
  cream.opaque = true;
  cream.hatch_shade = 0.97;
  crayon::FillPolygon(c, rng, ribbon, cream);
  crayon::Polyline(c, rng, ribbon, true, Ink(3, CrayonOrange()));
  const Pt stars[] = {{60, 120},  {140, 210}, {70, 330},  {150, 440}, {90, 530}, {690, 130},
                      {740, 230}, {660, 330}, {730, 430}, {670, 530}, {120, 60}, {680, 60}};
  for (size_t i = 0; i < sizeof(stars) / sizeof(stars[0]); ++i)
    Star(c, rng, stars[i].x, stars[i].y, 6 + (i % 3) * 2, i % 3 ? CrayonYellow() : Rgba::Hex(0xFFFFFFFF), 1.2);
}

// Behind the versus set-up screens, the tally, the results and the options: a mid blue as far from white
// as from black, so white titles and black texts both read.
PQ_ASSET("blue_back_blank.png", 800, 600) {
  Canvas& c = asset.canvas;
  Rng& rng = asset.rng;
  ScribbledBack(c, rng, Rgba::Hex(0xFF4D78AF), 0.25, Rgba::Hex(0xFF5A74A0), 0.3, Rgba::Hex(0xFF22385E));
}

// A purple tint as light as the blue backs under it, so the white and black texts over it keep their contrast.
PQ_ASSET("transparent_purple.png", 800, 600) {
  Canvas& c = asset.canvas;
  c.Clear(Rgba::Hex(0xFF8A68BC).WithAlpha(0.28));
  crayon::FillStyle f = Scribble(Rgba::Hex(0xFF9070C0), 0.8);
  f.coverage = 0.0;
  f.hatch_alpha = 0.3;
  f.hatch_spacing = 8;
  f.hatch_width = 4;
  crayon::FillRect(c, asset.rng, 0, 0, 800, 600, f);
}

// ----------------------------------------------------------------- controls

void ControlsPage(Canvas& c, Rng& rng, const std::string& title) {
  crayon::Paper(c, rng, PaperCream());
  crayon::Polyline(c, rng, crayon::RoundRectPoints(12, 12, 776, 576, 18), true, Ink(5, CrayonBlue()));
  RainbowTitle(c, rng, title, 400, 30, 44);
}

void Label(Canvas& c, Rng& rng, const std::string& text, double x, double y, double h = 22,
           const Rgba& col = InkDark()) {
  crayon::Text(c, rng, text, x, y, h, TextInk(h, col));
}

PQ_ASSET("controls.png", 800, 600) {
  Canvas& c = asset.canvas;
  Rng& rng = asset.rng;
  ControlsPage(c, rng, "CONTROLS");
  const double k = 40;
  // Walk.
  Label(c, rng, "WALK", 40, 105);
  Key(c, rng, 170, 95, k, k, "A");
  Key(c, rng, 215, 95, k, k, "D");
  Label(c, rng, "OR", 268, 105, 16);
  ArrowKey(c, rng, 305, 95, k, kPi);
  ArrowKey(c, rng, 350, 95, k, 0);
  Label(c, rng, "OR NUM 4 / 6", 405, 105, 18);
  // Jump.
  Label(c, rng, "JUMP", 40, 160);
  Key(c, rng, 170, 150, k, k, "W");
  Key(c, rng, 215, 150, 100, k, "SPACE", 16);
  ArrowKey(c, rng, 322, 150, k, -kPi / 2);
  Label(c, rng, "OR NUM 8", 375, 160, 18);
  // Dig.
  Label(c, rng, "DIG", 40, 215);
  Key(c, rng, 170, 205, k, k, "S");
  ArrowKey(c, rng, 215, 205, k, kPi / 2);
  Label(c, rng, "OR NUM 5", 268, 215, 18);
  Label(c, rng, "(BROWN CRAYON)", 420, 217, 16, CrayonBrown());
  // Draw.
  Label(c, rng, "DRAW", 40, 270);
  Mouse(c, rng, 180, 255, 0.85);
  Label(c, rng, "HOLD THE LEFT BUTTON", 235, 270, 18);
  Label(c, rng, "AND DRAG TO DRAW BLOCKS", 235, 298, 18);
  // Pause.
  Label(c, rng, "PAUSE", 40, 345);
  Key(c, rng, 170, 335, 60, k, "ESC", 16);
  // The red shortcut: both keys held together, above the "Options" button the screen places at y 450.
  Label(c, rng, "RED", 40, 400, 22, CrayonRed());
  Key(c, rng, 170, 390, k, k, "Q");
  Label(c, rng, "+", 219, 400, 20);
  Key(c, rng, 240, 390, k, k, "X");
  Label(c, rng, "HOLD BOTH FOR THE FAST RED CRAYON", 295, 400, 18, CrayonRed());
  // Pictures on the right.
  Buddy(c, rng, 690, 290, 120, Rgba::Hex(0xFFF4F4F4), 2);
  for (int i = 0; i < 3; ++i) {
    crayon::FillRect(c, rng, 600 + i * 36, 315, 36, 36, Wax(Rgba::Hex(0xFFB8C8E8)));
    crayon::Rect(c, rng, 600 + i * 36, 315, 36, 36, Ink(2.2));
  }
  Label(c, rng, "STAND STILL TO REFILL YOUR CRAYON", 180, 530, 16, Rgba::Hex(0xFF5A4A3A));
}

PQ_ASSET("controls_multi.png", 800, 600) {
  Canvas& c = asset.canvas;
  Rng& rng = asset.rng;
  ControlsPage(c, rng, "2 PLAYERS");
  const double k = 46;
  for (int p = 0; p < 2; ++p) {
    const double ox = p == 0 ? 50 : 420;
    const Rgba col = p == 0 ? CrayonRed() : CrayonBlue();
    Panel(c, rng, ox, 100, 330, 320, Rgba::Hex(0xFFFFFBF0), col, 16);
    Label(c, rng, p == 0 ? "PLAYER 1" : "PLAYER 2", ox + 90, 118, 24, col);
    Buddy(c, rng, ox + 60, 300, 100, col.Shade(1.5), 0);
    Label(c, rng, "JUMP", ox + 140, 180, 18);
    Label(c, rng, "LEFT", ox + 140, 245, 18);
    Label(c, rng, "RIGHT", ox + 140, 310, 18);
    if (p == 0) {
      Key(c, rng, ox + 240, 168, k, k, "W");
      Key(c, rng, ox + 240, 233, k, k, "A");
      Key(c, rng, ox + 240, 298, k, k, "D");
    } else {
      ArrowKey(c, rng, ox + 240, 168, k, -kPi / 2);
      ArrowKey(c, rng, ox + 240, 233, k, kPi);
      ArrowKey(c, rng, ox + 240, 298, k, 0);
    }
  }
  Label(c, rng, "PUSH YOUR RIVAL OFF THE ARENA!", 200, 530, 18, Rgba::Hex(0xFF5A4A3A));
}

// ----------------------------------------------------------------- versus pictures

// Drawn at (80, 110). Besides its board it carries the grassy ledge the versus menu's crayon walks on: the
// crayon stands at screen y 290 with its feet at y 385 and walks between x 300 and 430 (its picture then
// spans x 297 to 464).
PQ_ASSET("quickplay.png", 420, 300) {
  Canvas& c = asset.canvas;
  Rng& rng = asset.rng;
  const double ledgeLeft = 270 - 80, ledgeRight = 494 - 80, ledgeTop = 385 - 110;
  const std::vector<Pt> ledge = {{ledgeLeft, ledgeTop + 4},        {ledgeLeft + 14, ledgeTop},
                                 {ledgeRight - 14, ledgeTop},      {ledgeRight, ledgeTop + 4},
                                 {ledgeRight - 10, ledgeTop + 16}, {ledgeLeft + 10, ledgeTop + 16}};
  crayon::Shape(c, rng, ledge, Wax(Rgba::Hex(0xFF8A5A34)), Ink(2.6, Rgba::Hex(0xFF4A2C14)));
  crayon::FillRect(c, rng, ledgeLeft + 6, ledgeTop - 1, ledgeRight - ledgeLeft - 12, 6, Wax(Rgba::Hex(0xFF6DB457)));
  for (double x = ledgeLeft + 12; x < ledgeRight - 10; x += 11)
    crayon::Line(c, rng, Pt{x, ledgeTop + 1}, Pt{x + 2, ledgeTop - 5 - rng.Range(0, 3)},
                 Ink(1.8, Rgba::Hex(0xFF2F7F26)));
  // A dark board, so the white quick-play text the versus menu writes over its upper part reads; two
  // crayons racing, with speed lines, and a lightning bolt, all in the lower part.
  Panel(c, rng, 4, 4, 232, 142, Rgba::Hex(0xFF5A2410), CrayonOrange(), 16);
  for (int i = 0; i < 4; ++i)
    crayon::Line(c, rng, Pt{20, 88.0 + i * 14}, Pt{60, 88.0 + i * 14}, Ink(3, CrayonOrange()));
  Buddy(c, rng, 100, 138, 64, CrayonRed().Shade(1.5), 1);
  Buddy(c, rng, 150, 138, 64, CrayonBlue().Shade(1.5), 1);
  crayon::Shape(c, rng, {{200, 72}, {188, 98}, {200, 98}, {192, 136}, {222, 92}, {207, 92}, {216, 72}},
                Wax(CrayonYellow()), Ink(2.4));
}

PQ_ASSET("custommatch.png", 260, 170) {
  Canvas& c = asset.canvas;
  Rng& rng = asset.rng;
  // A dark board, so the white custom-match text the versus menu writes over its upper part reads; three
  // sliders being set, and a gear, in the lower part.
  Panel(c, rng, 4, 4, 252, 162, Rgba::Hex(0xFF1A2E66), Rgba::Hex(0xFF6AC0F0), 16);
  const Rgba cols[3] = {CrayonBlue(), CrayonYellow(), CrayonRed()};
  for (int i = 0; i < 3; ++i) {
    const double y = 100 + i * 24;
    crayon::Line(c, rng, Pt{24, y}, Pt{150, y}, Ink(4, Rgba::Hex(0xFFE8ECF4)));
    const double knob = 50 + i * 36;
    crayon::FillEllipse(c, rng, knob, y, 9, 9, Wax(cols[i]));
    crayon::Ellipse(c, rng, knob, y, 9, 9, Ink(2.4));
  }
  std::vector<Pt> gear;
  for (int i = 0; i < 32; ++i) {
    const double a = i * kPi / 16, r = (i / 2) % 2 ? 24 : 32;
    gear.push_back(Pt{208 + r * std::cos(a), 122 + r * std::sin(a)});
  }
  crayon::Shape(c, rng, gear, Wax(Rgba::Hex(0xFFB0B4C0)), Ink(2.6));
  crayon::FillEllipse(c, rng, 208, 122, 10, 10, Wax(Rgba::Hex(0xFF1A2E66)));
  crayon::Ellipse(c, rng, 208, 122, 10, 10, Ink(2.4));
}

// ----------------------------------------------------------------- score tally

// Drawn at (189, 140) under the tally's lines: a dark opaque board for the white texts, its yellow frame
// broken where a line runs across it, the trophy in the empty middle and stars in the corners.
PQ_ASSET("winner.png", 422, 300) {
  Canvas& c = asset.canvas;
  Rng& rng = asset.rng;
  const std::vector<Pt> board = crayon::RoundRectPoints(0, 0, 422, 300, 20);
  crayon::FillStyle f = Wax(Rgba::Hex(0xFF1C2448));
  f.opaque = true;
  f.hatch_shade = 1.25;
  f.hatch_alpha = 0.3;
  crayon::FillPolygon(c, rng, board, f);
  {
    // The frame, left out in the rows of the lines (screen rows 137-190, 296-326 and 330-378).
    SaveState save(c.cr());
    cairo_rectangle(c.cr(), 0, 0, 422, 300);
    const double bands[][2] = {{-4, 51}, {156, 187}, {190, 239}};
    for (const auto& band : bands) cairo_rectangle(c.cr(), 422, band[0], -422, band[1] - band[0]);
    cairo_set_fill_rule(c.cr(), CAIRO_FILL_RULE_WINDING);
    cairo_clip(c.cr());
    crayon::Polyline(c, rng, crayon::RoundRectPoints(5, 5, 412, 290, 16), true, Ink(5, CrayonYellow()));
    crayon::Polyline(c, rng, crayon::RoundRectPoints(14, 14, 394, 272, 12), true, Ink(2, CrayonOrange()));
  }
  // The trophy between the bonus lines and the sum.
  const double tx = 211, ty = 62;
  const std::vector<Pt> cup = {{tx - 30, ty},      {tx + 30, ty},      {tx + 25, ty + 34},
                               {tx + 11, ty + 48}, {tx - 11, ty + 48}, {tx - 25, ty + 34}};
  crayon::Shape(c, rng, cup, Wax(CrayonYellow()), Ink(2.6));
  crayon::FillRect(c, rng, tx - 7, ty + 48, 14, 12, Wax(CrayonYellow()));
  crayon::FillRect(c, rng, tx - 19, ty + 60, 38, 9, Wax(CrayonOrange()));
  crayon::Ellipse(c, rng, tx - 34, ty + 15, 8, 11, Ink(2.4, CrayonOrange()));
  crayon::Ellipse(c, rng, tx + 34, ty + 15, 8, 11, Ink(2.4, CrayonOrange()));
  Star(c, rng, 36, 120, 12, CrayonYellow(), 2);
  Star(c, rng, 386, 120, 12, CrayonYellow(), 2);
  Star(c, rng, 36, 272, 11, CrayonPink(), 2);
  Star(c, rng, 386, 272, 11, CrayonPink(), 2);
}

// ----------------------------------------------------------------- tutorial prompt

PQ_ASSET("prompt_screen.png", 800, 600) {
  Canvas& c = asset.canvas;
  Rng& rng = asset.rng;
  crayon::Paper(c, rng, PaperCream());
  crayon::Polyline(c, rng, crayon::RoundRectPoints(12, 12, 776, 576, 18), true, Ink(5, CrayonGreen()));
  for (int i = 0; i < 10; ++i)
    Star(c, rng, rng.Range(40, 760), rng.Range(420, 580), rng.Range(5, 10), i % 2 ? CrayonYellow() : CrayonPink(), 1.5);
}

// The pens carrying the Bebos away: a strip across the screen under the help banner.
PQ_ASSET("kidnap.png", 800, 120) {
  Canvas& c = asset.canvas;
  Rng& rng = asset.rng;
  for (int i = 0; i < 3; ++i) {
    const double x = 180 + i * 200;
    Bebo(c, rng, x + 30, 50, 16, i == 0 ? CrayonPink() : i == 1 ? CrayonYellow() : Rgba::Hex(0xFF6AC0F0));
    Pen(c, rng, x, 112, 90, i == 1 ? CrayonRed() : InkDark(), 1, true);
  }
  for (int i = 0; i < 5; ++i)
    crayon::Line(c, rng, Pt{40.0 + i * 8, 60.0 + i * 10}, Pt{110.0 + i * 8, 60.0 + i * 10}, Ink(2.5, CrayonOrange()));
}

// Zuzud, the second crayon, left behind and sad.
PQ_ASSET("zuzud_sad.png", 200, 160) {
  Canvas& c = asset.canvas;
  Rng& rng = asset.rng;
  crayon::FillEllipse(c, rng, 100, 150, 70, 8, Wax(Rgba::Hex(0xFF9A8E78).WithAlpha(0.5)));
  Buddy(c, rng, 100, 150, 130, CrayonBlue().Shade(1.5), 4);
  // Tears.
  for (int s = -1; s <= 1; s += 2)
    crayon::FillPolygon(c, rng, {{103 + s * 6.6, 76}, {103 + s * 9.0, 86}, {103 + s * 6.6, 89}, {103 + s * 4.2, 86}},
                        Wax(SkyBlue()));
  crayon::TextCentered(c, rng, "HELP!", 150, 12, 18, TextInk(18, CrayonRed()));
}

// The chalk, as one whole picture.
PQ_ASSET("chalk_sprite_sheet.png", 160, 160) {
  Canvas& c = asset.canvas;
  Rng& rng = asset.rng;
  const std::vector<Pt> body = crayon::RoundRectPoints(30, 30, 100, 110, 14);
  crayon::FillStyle chalk = Wax(Rgba::Hex(0xFFF4F4F0));
  crayon::FillPolygon(c, rng, body, chalk);
  crayon::Polyline(c, rng, body, true, Ink(3));
  for (int s = -1; s <= 1; s += 2) {
    crayon::FillEllipse(c, rng, 80 + s * 20, 72, 9, 11, Wax(Rgba::Hex(0xFFFFFFFF)));
    crayon::Ellipse(c, rng, 80 + s * 20, 72, 9, 11, Ink(2));
    crayon::FillEllipse(c, rng, 80 + s * 18, 75, 4, 5, Wax(InkDark()));
    crayon::Line(c, rng, Pt{80 + s * 32.0, 54}, Pt{80 + s * 10.0, 62}, Ink(3));
  }
  crayon::Polyline(c, rng, {{60, 112}, {70, 104}, {80, 112}, {90, 104}, {100, 112}}, false, Ink(3));
  crayon::FillEllipse(c, rng, 80, 150, 60, 6, Wax(Rgba::Hex(0xFFD8D8D0).WithAlpha(0.8)));
}

// Drawn over the prompt last: a banner across the top.
PQ_ASSET("top_help.png", 800, 120) {
  Canvas& c = asset.canvas;
  Rng& rng = asset.rng;
  const std::vector<Pt> ribbon = {{20, 16}, {780, 16}, {760, 58}, {780, 100}, {20, 100}, {40, 58}};
  crayon::Shape(c, rng, ribbon, Wax(Rgba::Hex(0xFFFFF1B8)), Ink(4, CrayonOrange()));
  crayon::TextCentered(c, rng, "THE PENS TOOK THE BEBOS!", 400, 28, 26, TextInk(26, CrayonRed()));
  crayon::TextCentered(c, rng, "NEW HERE? TRY THE TUTORIAL FIRST.", 400, 66, 18, TextInk(18));
}

}  // namespace
}  // namespace assetgen
