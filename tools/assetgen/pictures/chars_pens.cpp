// The red and black pen enemies: one parametric capped pen with arms and legs, posed per frame,
// on one shared 19-row layout. Frames are 64 x 96 and face right; the death row has 128-wide
// frames in which the pen stands in the right half (the game moves a dying pen 64 px left) and
// falls backwards into the left half while its cap flies off to where the separate cap sprite
// takes over. The black pen's feet are on the bottom row; the red pen stands 4 px higher, on
// the bottom of its smaller collision box.
#include "kit/figure.h"

namespace assetgen {
namespace chars {
namespace {

struct PenLook {
  const char* file;
  double foot_y;  // frame row the shoes stand on
  Rgba barrel, barrel_dark, cap, cap_dark, band, grip, limb, line, highlight, shoe, brow;
  bool angry;  // frowns by default
};

const PenLook kRedPen{"red_pen_sprite_sheet.png", 92.0,
                      Rgba{0.88, 0.17, 0.14, 1},  Rgba{0.66, 0.09, 0.08, 1},
                      Rgba{0.80, 0.12, 0.10, 1},  Rgba{0.58, 0.06, 0.06, 1},
                      Rgba{0.95, 0.85, 0.80, 1},  Rgba::Grey(0.28),
                      Rgba::Grey(0.16),           Rgba{0.22, 0.03, 0.03, 1},
                      Rgba{1.0, 0.7, 0.65, 1},    Rgba::Grey(0.22),
                      Rgba{0.2, 0.02, 0.02, 1},   true};
const PenLook kBlackPen{"black_pen_sprite_sheet.png",
                        96.0,
                        Rgba::Grey(0.2),
                        Rgba::Grey(0.1),
                        Rgba::Grey(0.14),
                        Rgba::Grey(0.06),
                        Rgba::Grey(0.78),
                        Rgba::Grey(0.38),
                        Rgba::Grey(0.08),
                        Rgba::Grey(0.02),
                        Rgba::Grey(0.55),
                        Rgba::Grey(0.3),
                        Rgba::Grey(0.8),
                        true};

enum class Mouth { kSmile, kGrin, kOpen, kFlat, kWavy, kFrown, kTeeth };
enum class Brows { kNone, kAngry, kWorried };
enum class Eyes { kOpen, kClosed, kX, kSpiral };

struct PenPose {
  Pt hip{32, 84};  // bottom centre of the barrel
  double angle = 0;
  double sx = 1, sy = 1;
  Pt foot[2] = {{28, 93}, {36, 93}};
  // Arms: directions from straight down (+ towards +x) and forearm bend, unless a hand target is set.
  double arm[2] = {-0.3, 0.3};
  double elbow[2] = {-0.2, 0.2};
  bool hand_at[2] = {false, false};
  Pt hand[2];
  double facing = 1.0;  // 1 faces right, -1 left, 0 the viewer
  Eyes eyes = Eyes::kOpen;
  double open = 1.0;  // eye height factor; above 1.15 wide with whites
  Pt look{0.6, 0};
  Mouth mouth = Mouth::kFlat;
  Brows brows = Brows::kNone;
  int front_arm = 1;  // the arm drawn over the body (the other goes behind)
  bool cap_on = true;
  double cap_lift = 0;  // the cap rising off the barrel
  int stars = 0;        // dizzy stars circling the head
  double star_phase = 0;
};

// Wax with visible hatching, like the crayon art around the pens (no marker gloss).
void WaxSolid(Kit& k, int part, const std::vector<Pt>& pts, const Rgba& col, double angle) {
  crayon::FillStyle f = k.Fill(col, angle);
  f.hatch_spacing = 3.0;
  f.hatch_width = 1.5;
  f.hatch_alpha = 0.8;
  f.hatch_shade = 0.78;
  f.grain = 0.55;
  Rng r = k.PartRng(part);
  crayon::FillPolygon(k.canvas(), r, pts, f);
}

// Body-local: u across, v up from the hip. Barrel v 8..40, grip 0..8, cap 34..58.
constexpr double kBarrel = 9.0;

Affine BodyMap(const PenPose& p) {
  return Affine::Translate(p.hip.x, p.hip.y) * Affine::Rotate(p.angle) * Affine::Scale(p.sx, -p.sy);
}

// The cap in its own frame: centre (0, 0) = body-local (0, 46); u across, v up.
std::vector<Pt> CapShape() {
  std::vector<Pt> s = {{-10, -12}, {10, -12}, {10, 7}};
  for (int i = 0; i <= 8; ++i) {
    const double a = kPi * i / 8.0;
    s.push_back(Pt{10 * std::cos(a), 8 + 4.5 * std::sin(a)});
  }
  s.push_back(Pt{-10, 7});
  return s;
}

// Draws the cap through `m`, a map from cap space (v up) to the frame.
void DrawCap(Kit& k, const PenLook& L, const Affine& m, double facing) {
  const double f = facing;
  // The clip peeks out behind the cap on the side the pen faces away from.
  if (std::fabs(f) > 0.25) {
    const double s = f > 0 ? -1.0 : 1.0;
    const double x0 = s * 9.0, x1 = s * (11.5 + 1.5 * std::fabs(f));
    const std::vector<Pt> clip = {{x0, 9}, {x1, 9}, {x1, -6}, {(x0 + x1) / 2 + s * 0.6, -9}, {x0, -7}};
    k.Blob(200, m(clip), L.highlight.Mix(Rgba::Grey(0.8), 0.6), L.line, 1.1);
  }
  const std::vector<Pt> cap = m(CapShape());
  WaxSolid(k, 201, cap, L.cap, 1.2);
  // Hatched shading down the back and a ring at the cap's mouth.
  const double uc = -f * 7.0, hw = 2.5 * std::fabs(f) + 0.4;
  WaxSolid(k, 202, m(std::vector<Pt>{{uc - hw, -11}, {uc + hw, -11}, {uc + hw, 8}, {uc - hw, 8}}), L.cap_dark, 2.2);
  k.Solid(204, m(std::vector<Pt>{{-10, -12}, {10, -12}, {10, -9}, {-10, -9}}), L.band);
  k.Stroke(205, cap, true, L.line, 1.7);
}

Affine CapOnBody(const PenPose& p) { return BodyMap(p) * Affine::Translate(0, 46 + p.cap_lift); }

void DrawSpiral(Kit& k, int part, Pt c, double r, double phase, const Rgba& col) {
  std::vector<Pt> s;
  for (int i = 0; i <= 16; ++i) {
    const double t = i / 16.0;
    const double a = phase + t * 2.6 * kPi;
    s.push_back(Pt{c.x + r * t * std::cos(a), c.y + r * t * std::sin(a)});
  }
  k.Stroke(part, s, false, col, 0.9);
}

// Eye e (0 left, 1 right) at u across the barrel, and its brow; `fore` narrows the face as it turns.
void DrawPenEye(Kit& k, const PenLook& L, const Affine& b, const PenPose& p, int e, double u, double fore) {
  const Pt c = b(Pt{u, 27.5});
  const Pt pupil = c + RotateAbout(Pt{p.look.x, p.look.y}, Pt{0, 0}, p.angle);
  switch (p.eyes) {
    case Eyes::kX:
      k.Seg(300 + e, c + Pt{-2.2, -2.2}, c + Pt{2.2, 2.2}, Rgba::Grey(1.0), 1.4);
      k.Seg(302 + e, c + Pt{2.2, -2.2}, c + Pt{-2.2, 2.2}, Rgba::Grey(1.0), 1.4);
      break;
    case Eyes::kSpiral:
      k.Disc(304 + e, c, 2.5 * fore + 0.4, 3.3, Rgba::Grey(1.0), L.line, 0.0);
      DrawSpiral(k, 306 + e, c, 2.4, p.star_phase * 3 + e * kPi, Rgba::Grey(0.1));
      break;
    case Eyes::kClosed: {
      std::vector<Pt> lid = Arc(c, 2.5, 1.3, 0.1 * kPi, 0.9 * kPi, 6);
      k.Stroke(308 + e, lid, false, Rgba::Grey(1.0), 1.3);
      break;
    }
    case Eyes::kOpen: {
      const double ry = (p.open > 1.15 ? 3.9 : 3.4 * p.open);
      k.Disc(310 + e, c, 2.3 * fore + 0.4, std::max(0.9, ry), Rgba::Grey(1.0), L.line, 0.0, p.angle);
      k.Dot(pupil, p.open > 1.15 ? 0.95 : 1.35 * std::min(1.0, p.open + 0.3), Rgba::Grey(0.05));
      break;
    }
  }
  // Brows, on the barrel just under the cap.
  if (p.brows != Brows::kNone && p.cap_on) {
    const double in = (e == 0) ? 1.0 : -1.0;  // +1 for the brow's inner end on the right
    const double tilt = p.brows == Brows::kAngry ? -1.3 : 1.1;
    const Pt a = b(Pt{u - 2.8 * fore, 32.3 - tilt * in * 0.7});
    const Pt z = b(Pt{u + 2.8 * fore, 32.3 + tilt * in * 0.7});
    k.Seg(320 + e, a, z, L.brow, 1.5);
  }
}

void DrawPenMouth(Kit& k, const PenLook& L, const Affine& b, const PenPose& p, double centre, double fore) {
  const double f = p.facing;
  const Pt mc = b(Pt{centre + 0.5 * f, 20.0});
  const Rgba mouth_line = L.band;
  auto at = [&](double du, double dv) { return b(Pt{centre + 0.5 * f + du * fore, 20.0 + dv}); };
  switch (p.mouth) {
    case Mouth::kSmile:
      k.Stroke(330, Curve(at(-3, 0.8), at(0, -2.0), at(3, 0.8)), false, mouth_line, 1.2);
      break;
    case Mouth::kGrin:
      k.Blob(331, Curve(at(-3.6, 1.2), at(0, -4.2), at(3.6, 1.2)), Rgba::Grey(0.05), mouth_line, 1.0);
      break;
    case Mouth::kOpen:
      k.Blob(332, Oval(mc, 1.8 * fore + 0.3, 2.0), Rgba::Grey(0.05), mouth_line, 0.9);
      break;
    case Mouth::kFlat:
      k.Seg(333, at(-2.6, 0), at(2.6, 0), mouth_line, 1.2);
      break;
    case Mouth::kWavy:
      k.Stroke(334, {at(-3.2, 0), at(-1.6, 0.9), at(0, 0), at(1.6, 0.9), at(3.2, 0)}, false, mouth_line, 1.0);
      break;
    case Mouth::kFrown:
      k.Stroke(335, Curve(at(-2.8, -0.8), at(0, 1.6), at(2.8, -0.8)), false, mouth_line, 1.2);
      break;
    case Mouth::kTeeth: {
      const std::vector<Pt> box = {at(-3.2, 1.1), at(3.2, 1.1), at(3.2, -1.1), at(-3.2, -1.1)};
      k.Blob(336, box, Rgba::Grey(0.97), L.line, 0.9);
      k.Seg(337, at(-3.2, 0), at(3.2, 0), Rgba::Grey(0.4), 0.6);
      break;
    }
  }
}

void DrawFace(Kit& k, const PenLook& L, const Affine& b, const PenPose& p) {
  const double f = p.facing;
  const double fore = 0.8 + 0.2 * (1.0 - std::fabs(f));
  const double centre = f * 3.0;
  for (int e = 0; e < 2; ++e) DrawPenEye(k, L, b, p, e, centre + (e == 0 ? -3.3 : 3.3) * fore, fore);
  DrawPenMouth(k, L, b, p, centre, fore);
}

void DrawArm(Kit& k, const PenLook& L, int part, const Affine& b, const PenPose& p, int side) {
  const int s = side < 0 ? 0 : 1;
  const Pt shoulder = b(Pt{side * 8.5, 17.0});
  Pt elbow, hand;
  if (p.hand_at[s]) {
    hand = p.hand[s];
    elbow = Joint(shoulder, hand, 6.0, 6.0, side > 0 ? -1.0 : 1.0);
  } else {
    const double a = p.arm[s] + p.angle;
    elbow = shoulder + Dir(a) * 6.0;
    hand = elbow + Dir(a + p.elbow[s]) * 6.0;
  }
  k.Stroke(part, {shoulder, elbow, hand}, false, L.limb, 2.2);
  k.Disc(part + 1, hand, 2.2, 2.2, Rgba::Grey(0.97), L.line, 1.0);
}

void DrawLeg(Kit& k, const PenLook& L, int part, const Affine& b, const PenPose& p, int side) {
  const Pt hip = b(Pt{side * 4.0, 1.0});
  const Pt foot = p.foot[side < 0 ? 0 : 1];
  const Pt knee = Joint(hip, foot, 6.0, 6.0, foot.y >= hip.y ? 1.0 : -1.0);
  k.Stroke(part, {hip, knee, foot}, false, L.limb, 2.4);
  const Pt d = foot - knee;
  const double ang = std::atan2(d.y, d.x) - kPi / 2;
  k.Disc(part + 1, foot + RotateAbout(Pt{1.6, 0.8}, Pt{0, 0}, ang), 3.9, 2.3, L.shoe, L.line, 1.0, ang);
}

void DrawBody(Kit& k, const PenLook& L, const PenPose& p) {
  const Affine b = BodyMap(p);
  const double f = p.facing;
  // Nib: only seen once the cap is off.
  if (!p.cap_on) {
    k.Blob(100, b(std::vector<Pt>{{-5.5, 39}, {5.5, 39}, {2.2, 46}, {-2.2, 46}}), Rgba::Grey(0.75), L.line, 1.2);
    k.Blob(101, Oval(b(Pt{0, 47.2}), 1.6, 1.6), Rgba::Grey(0.35), L.line, 0.9);
  }
  // Grip and barrel.
  const std::vector<Pt> grip = b(std::vector<Pt>{{-7.5, 9}, {-7.5, 2}, {-5.5, 0}, {5.5, 0}, {7.5, 2}, {7.5, 9}});
  k.Blob(102, grip, L.grip, L.line, 1.4);
  for (int r = 0; r < 3; ++r) k.Seg(103 + r, b(Pt{-7.2, 2.5 + 2.2 * r}), b(Pt{7.2, 2.5 + 2.2 * r}), L.limb, 0.8);
  const std::vector<Pt> barrel = b(std::vector<Pt>{{-kBarrel, 40}, {-kBarrel, 8}, {kBarrel, 8}, {kBarrel, 40}});
  WaxSolid(k, 110, barrel, L.barrel, 1.0);
  const double uc = -f * 6.2, hw = 2.4 * std::fabs(f) + 0.4;
  WaxSolid(k, 111, b(std::vector<Pt>{{uc - hw, 39.5}, {uc - hw, 8.5}, {uc + hw, 8.5}, {uc + hw, 39.5}}), L.barrel_dark,
           2.2);
  k.Stroke(113, barrel, true, L.line, 1.7);
  DrawFace(k, L, b, p);
  if (p.cap_on) DrawCap(k, L, CapOnBody(p), f);
}

void DrawStars(Kit& k, const PenPose& p) {
  if (p.stars <= 0) return;
  const Affine b = BodyMap(p);
  Pt top = b(Pt{0, 62});
  top.x = std::clamp(top.x, 13.0, 51.0);  // keep the whole orbit inside the frame
  for (int s = 0; s < p.stars; ++s) {
    const double a = p.star_phase + kTau * s / p.stars;
    const Pt c = top + Pt{9.5 * std::cos(a), 3.5 * std::sin(a)};
    const double r = 2.6 + 0.6 * std::sin(a);
    k.Blob(700 + s, Star(c, r, r * 0.45, a * 0.5), Rgba{1.0, 0.92, 0.35, 1}, Rgba{0.45, 0.32, 0.0, 1}, 0.8);
  }
}

void DrawPen(Kit& k, const PenLook& L, const PenPose& p) {
  const Affine b = BodyMap(p);
  const int back_side = p.front_arm == 1 ? -1 : +1;
  DrawArm(k, L, 10, b, p, back_side);
  DrawLeg(k, L, 20, b, p, -1);
  DrawLeg(k, L, 30, b, p, +1);
  DrawBody(k, L, p);
  DrawArm(k, L, 40, b, p, -back_side);
  DrawStars(k, p);
}

// ------------------------------------------------------------------ poses
// `base` is the standing pose of the pen in question (its hip and feet rows).

PenPose Standing(const PenLook& L, double x = 32) {
  PenPose p;
  p.hip = Pt{x, L.foot_y - 12};
  p.foot[0] = Pt{x - 4, L.foot_y - 3};
  p.foot[1] = Pt{x + 4, L.foot_y - 3};
  p.brows = L.angry ? Brows::kAngry : Brows::kNone;
  p.mouth = L.angry ? Mouth::kFrown : Mouth::kFlat;
  return p;
}

PenPose Gloat(const PenLook& L) {
  PenPose p = Standing(L);
  const Affine b = BodyMap(p);
  p.hand_at[0] = p.hand_at[1] = true;
  p.hand[0] = b(Pt{-9.5, 12});
  p.hand[1] = b(Pt{9.5, 12});
  p.open = 0.6;
  p.mouth = Mouth::kGrin;
  p.brows = Brows::kAngry;
  return p;
}

PenPose Cycle(const PenLook& L, int i, int n, double stride, double lift, double lean, double swing) {
  PenPose p = Standing(L);
  const double ph = kTau * i / n;
  p.angle = lean;
  p.hip.y += -lift * 0.25 * std::fabs(std::sin(ph)) + 0.8 * std::cos(2 * ph) * (lift / 4);
  for (int s = 0; s < 2; ++s) {
    const double q = ph + (s == 0 ? 0.0 : kPi);
    p.foot[s] = Pt{32 + (s == 0 ? -1.0 : 1.0) + lean * 14 - stride * std::cos(q),
                   L.foot_y - 3 - lift * std::max(0.0, std::sin(q))};
  }
  p.arm[0] = -0.15 + swing * std::cos(ph);
  p.arm[1] = 0.15 - swing * std::cos(ph);
  p.elbow[0] = p.elbow[1] = 0.6 * swing;
  p.look = Pt{1.0, 0};
  return p;
}

PenPose Turn(const PenLook& L, int i, int n) {
  PenPose p = Standing(L);
  p.facing = std::cos(kPi * i / (n - 1));
  p.look = Pt{p.facing * 0.8, 0};
  return p;
}

PenPose Hop(const PenLook& L, int i) {
  PenPose p = Standing(L);
  const double h[8] = {0, 5, 9, 11, 10, 7, 3, 0};
  const bool crouch = (i == 0 || i == 7);
  p.hip.y -= h[i] + (crouch ? -2.0 : 0.0);
  p.sy = crouch ? 0.92 : 1.03;
  p.sx = crouch ? 1.05 : 0.98;
  const double tuck = crouch ? 0.0 : std::min(1.0, h[i] / 8.0);
  p.foot[0] = Pt{28 - tuck, L.foot_y - 3 - h[i] + tuck * 2.5};
  p.foot[1] = Pt{36 + tuck * 1.5, L.foot_y - 3 - h[i] + tuck * 3.5};
  p.arm[0] = crouch ? -0.6 : -2.5;
  p.arm[1] = crouch ? 0.6 : 2.5;
  p.elbow[0] = crouch ? 0.0 : 0.35;
  p.elbow[1] = crouch ? 0.0 : -0.35;
  p.open = crouch ? 1.0 : 1.3;
  p.mouth = crouch ? Mouth::kGrin : Mouth::kOpen;
  p.look = Pt{0.6, -0.6};
  return p;
}

PenPose Skid(const PenLook& L, int i) {
  PenPose p = Standing(L);
  const double lean[5] = {-0.18, -0.3, -0.34, -0.26, -0.12};
  p.angle = lean[i];
  p.hip.x = 30;
  p.foot[0] = Pt{26, L.foot_y - 3};
  p.foot[1] = Pt{42 - i * 0.8, L.foot_y - 3};
  p.arm[0] = -2.1 + 0.1 * i;
  p.arm[1] = 2.3 - 0.15 * i;
  p.elbow[0] = 0.4;
  p.elbow[1] = -0.4;
  p.open = 1.3;
  p.mouth = Mouth::kTeeth;
  p.brows = Brows::kWorried;
  return p;
}

void DrawDust(Kit& k, Pt at, int i, int n, int part) {
  const double t = (i + 1.0) / n;
  for (int d = 0; d < 3; ++d) {
    const Pt c = at + Pt{(d - 1) * 4.5 * (0.6 + t) - 3 * t, -2.5 - d % 2 * 2.0 * t - 2.5 * t};
    const double r = 1.6 + 2.4 * t * (0.7 + 0.2 * d);
    WithAlpha(k.cr(), 0.9 - 0.45 * t, [&] { k.Disc(part + d, c, r, r * 0.8, Rgba::Grey(0.9), Rgba::Grey(0.42), 1.0); });
  }
}

PenPose Look(const PenLook& L, double facing) {
  PenPose p = Standing(L);
  p.facing = facing;
  p.angle = 0.05 * facing;
  const Affine b = BodyMap(p);
  // The arm on the side the pen faces shades its eyes, the other rests on the hip.
  const int front = facing >= 0 ? 1 : 0;
  p.hand_at[0] = p.hand_at[1] = true;
  p.hand[front] = b(Pt{facing * 11.5, 33.5});
  p.hand[1 - front] = b(Pt{front ? -9.5 : 9.5, 12});
  p.front_arm = front;
  p.look = Pt{facing * 1.0, 0};
  p.open = 0.8;
  p.brows = Brows::kAngry;
  p.mouth = Mouth::kFlat;
  return p;
}

PenPose GiveUp(const PenLook& L, int i) {
  PenPose p = Standing(L);
  const double shrug = std::sin(kPi * i / 4.0);
  p.hip.y += 0.6 * i / 4.0;
  p.sy = 1.0 - 0.03 * i / 4.0;
  p.arm[0] = -0.3 - 1.6 * shrug;
  p.arm[1] = 0.3 + 1.6 * shrug;
  p.elbow[0] = 1.6 * shrug;
  p.elbow[1] = -1.6 * shrug;
  p.open = 0.55;
  p.look = Pt{0, 0.8};
  p.mouth = i >= 2 ? Mouth::kWavy : Mouth::kFlat;
  p.brows = Brows::kWorried;
  p.facing = 1.0 - 0.35 * shrug;
  return p;
}

PenPose Bonk(const PenLook& L, int i) {
  PenPose p = Standing(L);
  const double lean[4] = {0.0, -0.14, -0.24, -0.3};
  p.angle = lean[i];
  p.sx = i == 0 ? 0.8 : 0.92 + 0.02 * i;
  p.sy = i == 0 ? 1.06 : 1.0;
  p.hip.x = 32 + (i == 0 ? 3.0 : 1.0 - i);
  p.eyes = i == 0 ? Eyes::kClosed : Eyes::kSpiral;
  p.star_phase = i * 0.7;
  p.mouth = Mouth::kOpen;
  p.arm[0] = -1.2 - 0.2 * i;
  p.arm[1] = -0.8;
  p.elbow[0] = p.elbow[1] = 0.5;
  return p;
}

void DrawBonkBurst(Kit& k, const PenLook& L, int i) {
  const Pt c{45.0 + i, L.foot_y - 52.0};
  const double r = 7.0 - i * 1.2;
  k.Blob(720, Star(c, r, r * 0.45, 0.3 * i), Rgba{1.0, 0.95, 0.5, 1}, Rgba{0.5, 0.35, 0, 1}, 0.9);
}

PenPose Reel(const PenLook& L, int i) {
  PenPose p = Standing(L);
  const double ph = kTau * i / 8.0;
  p.angle = -0.12 + 0.2 * std::sin(ph);
  p.hip.x = 32 + 2.0 * std::sin(ph + 0.6);
  p.foot[0] = Pt{27 + std::sin(ph), L.foot_y - 3 - std::max(0.0, 2.5 * std::sin(ph))};
  p.foot[1] = Pt{37 + std::sin(ph), L.foot_y - 3 - std::max(0.0, -2.5 * std::sin(ph))};
  p.arm[0] = -1.1 + 0.5 * std::sin(ph);
  p.arm[1] = 1.1 + 0.5 * std::sin(ph);
  p.elbow[0] = p.elbow[1] = 0.3;
  p.eyes = Eyes::kSpiral;
  p.star_phase = ph;
  p.stars = 3;
  p.mouth = Mouth::kWavy;
  return p;
}

// Sitting slumped on the floor, leaning back at 45 degrees: the stunned pose.
PenPose Slumped(const PenLook& L) {
  PenPose p = Standing(L);
  p.angle = -0.7;
  p.hip = Pt{45.5, L.foot_y - 6.5};
  p.foot[0] = Pt{53.5, L.foot_y - 3};
  p.foot[1] = Pt{57.5, L.foot_y - 5.5};
  p.arm[0] = -0.2;
  p.arm[1] = 0.9;
  p.elbow[0] = p.elbow[1] = 0.2;
  p.eyes = Eyes::kSpiral;
  p.mouth = Mouth::kWavy;
  p.brows = Brows::kNone;
  p.stars = 3;
  return p;
}

PenPose Blend(const PenPose& a, const PenPose& b, double t) {
  PenPose p = t < 0.5 ? a : b;
  p.hip = LerpPt(a.hip, b.hip, t);
  p.angle = Lerp(a.angle, b.angle, t);
  p.sx = Lerp(a.sx, b.sx, t);
  p.sy = Lerp(a.sy, b.sy, t);
  for (int s = 0; s < 2; ++s) {
    p.foot[s] = LerpPt(a.foot[s], b.foot[s], t);
    p.arm[s] = Lerp(a.arm[s], b.arm[s], t);
    p.elbow[s] = Lerp(a.elbow[s], b.elbow[s], t);
  }
  p.facing = Lerp(a.facing, b.facing, t);
  p.look = LerpPt(a.look, b.look, t);
  p.star_phase = Lerp(a.star_phase, b.star_phase, t);
  return p;
}

PenPose FallDown(const PenLook& L, int i) {
  PenPose from = Reel(L, 0);
  PenPose p = Blend(from, Slumped(L), EaseIn(i / 4.0));
  p.star_phase = i * 0.8;
  p.stars = 3;
  p.eyes = Eyes::kSpiral;
  return p;
}

PenPose Stunned(const PenLook& L, int i) {
  PenPose p = Slumped(L);
  p.star_phase = kTau * i / 10.0;
  p.sy = 1.0 + 0.015 * std::sin(p.star_phase);
  p.arm[1] = 0.9 + 0.1 * std::sin(p.star_phase);
  return p;
}

PenPose Recover(const PenLook& L, int i) {
  if (i <= 8) {
    PenPose p = Blend(Slumped(L), Standing(L), Ease(i / 8.0));
    p.stars = i < 5 ? 3 - i / 2 : 0;
    p.star_phase = i * 0.6;
    p.eyes = i < 5 ? Eyes::kSpiral : Eyes::kOpen;
    p.open = 0.7;
    p.mouth = Mouth::kWavy;
    p.brows = Brows::kNone;
    return p;
  }
  PenPose p = Standing(L);  // shake the head clear, then stand ready
  const double shake[4] = {0.09, -0.09, 0.05, 0.0};
  p.angle = shake[i - 9];
  p.eyes = i == 10 ? Eyes::kClosed : Eyes::kOpen;
  return p;
}

// Death, in a 128-wide frame: standing in the right half, falling back into the left half.
PenPose Lying(const PenLook& L) {
  PenPose p = Standing(L, 96);
  p.angle = -kPi / 2;
  p.hip = Pt{84, L.foot_y - 9};
  p.foot[0] = Pt{89, L.foot_y - 21};
  p.foot[1] = Pt{94, L.foot_y - 16};
  p.arm[0] = -0.4;
  p.arm[1] = 0.5;
  p.elbow[0] = p.elbow[1] = 0.4;
  p.eyes = Eyes::kX;
  p.mouth = Mouth::kOpen;
  p.brows = Brows::kNone;
  p.cap_on = false;
  return p;
}

// Where the cap ends up: the separate cap sprite is drawn at (pen x + 16, pen y - 12) and shows
// the cap at (32, 50) of its 64 x 96 frame, tilted; in the death frame that is (48, 38).
const Pt kCapInCapFrame{32, 50};
const double kCapTilt = -0.5;

Affine CapFree(Pt centre, double angle) {
  // Cap space is centred on the cap's middle: body-local (0, 46) is the cap origin.
  return Affine::Translate(centre.x, centre.y) * Affine::Rotate(angle) * Affine::Scale(1, -1);
}

void DrawDeath(Kit& k, const PenLook& L, int i) {
  PenPose stand = Standing(L, 96);
  stand.open = 1.35;
  stand.mouth = Mouth::kOpen;
  stand.brows = Brows::kWorried;
  stand.arm[0] = -1.9;
  stand.arm[1] = 1.9;
  PenPose p;
  if (i == 0) {
    p = stand;
    p.hip.y -= 3;
    p.foot[0].y -= 3;
    p.foot[1].y -= 3;
    p.cap_lift = 3;
  } else {
    p = Blend(stand, Lying(L), EaseIn(i / 6.0));
    p.cap_on = false;
    p.eyes = i >= 3 ? Eyes::kX : Eyes::kOpen;
    p.open = 1.35;
    p.hip.y -= 4.0 * std::sin(kPi * i / 6.0);
  }
  DrawPen(k, L, p);
  if (i >= 1) {
    // The cap tumbles up and over to its resting place.
    const double t = i / 6.0;
    const Pt start = stand.hip + Pt{0, -46 - 6};
    const Pt end = kCapInCapFrame + Pt{16, -12};
    const Pt c = LerpPt(start, end, Ease(t)) + Pt{0, -12.0 * std::sin(kPi * t)};
    DrawCap(k, L, CapFree(c, Lerp(0.0, kCapTilt - kTau, Ease(t))), 1.0);
  }
}

void DrawPenSheet(Asset& asset, const PenLook& L) {
  Kit k(asset.canvas, L.file);
  auto strip = [&](int row_y, int n, const char* label, auto pose) {
    DrawStrip(asset, 0, row_y, 64, 96, n, label, [&](int i) { DrawPen(k, L, pose(i)); });
  };
  strip(0, 1, "pause", [&](int) { return Gloat(L); });
  strip(96, 9, "run", [&](int i) {
    PenPose p = Cycle(L, i, 9, 9.0, 5.0, 0.22, 1.0);
    p.brows = Brows::kAngry;
    p.mouth = Mouth::kTeeth;
    return p;
  });
  strip(192, 7, "turn", [&](int i) { return Turn(L, i, 7); });
  strip(288, 8, "jump", [&](int i) { return Hop(L, i); });
  DrawStrip(asset, 0, 384, 64, 96, 5, "skid", [&](int i) {
    DrawPen(k, L, Skid(L, i));
    DrawDust(k, Pt{44, L.foot_y - 1}, i, 5, 740);
  });
  strip(480, 1, "look", [&](int) { return Look(L, 1.0); });
  strip(576, 7, "search turn", [&](int i) { return Look(L, std::cos(kPi * i / 6.0)); });
  strip(672, 5, "give up", [&](int i) { return GiveUp(L, i); });
  strip(768, 1, "stand", [&](int) { return Standing(L); });
  strip(864, 9, "walk", [&](int i) { return Cycle(L, i, 9, 6.0, 3.0, 0.06, 0.55); });
  strip(960, 7, "idle turn", [&](int i) {
    PenPose p = Turn(L, i, 7);
    p.arm[0] = -0.15;
    p.arm[1] = 0.15;
    return p;
  });
  DrawStrip(asset, 0, 1056, 64, 96, 4, "bonk", [&](int i) {
    DrawPen(k, L, Bonk(L, i));
    DrawBonkBurst(k, L, i);
  });
  strip(1152, 8, "reel", [&](int i) { return Reel(L, i); });
  strip(1248, 5, "fall down", [&](int i) { return FallDown(L, i); });
  strip(1344, 10, "stunned", [&](int i) { return Stunned(L, i); });
  strip(1440, 13, "recover", [&](int i) { return Recover(L, i); });
  DrawStrip(asset, 0, 1536, 128, 96, 7, "death", [&](int i) { DrawDeath(k, L, i); });
  DrawStrip(asset, 896, 1536, 128, 96, 1, "dead", [&](int) { DrawPen(k, L, Lying(L)); });
  DrawStrip(asset, 0, 1632, 64, 96, 1, "cap", [&](int) { DrawCap(k, L, CapFree(kCapInCapFrame, kCapTilt), 1.0); });
}

static const bool registered = [] {
  RegisterAsset(kRedPen.file, 1024, 1728, [](Asset& a) { DrawPenSheet(a, kRedPen); });
  RegisterAsset(kBlackPen.file, 1024, 1728, [](Asset& a) { DrawPenSheet(a, kBlackPen); });
  return true;
}();

}  // namespace
}  // namespace chars
}  // namespace assetgen
