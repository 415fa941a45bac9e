// The player's sheet: a wax crayon with a paper wrapper, little arms and legs, drawn in white and
// greys so that the game's tint gives it the crayon's colour. One parametric figure is posed per
// frame. Frames are 64 x 96 and face right; the body stands in the lower 64 px with its feet on
// the bottom row and its tip at y 32.
//
// Rows (y = 96 * row): 0 idle (6), 1 walk (9), 2 fall (6), 3 jump (7), 4 descent (7), 5 dig (9),
// 6 unused, 7..9 the 28 death frames (8 + 8 + 12).
#include "kit/figure.h"

namespace assetgen {
namespace chars {
namespace {

constexpr int kW = 64, kH = 96;

enum class Mouth { kSmile, kOpen, kFlat, kGrin, kWavy };

struct CrayonPose {
  Pt hip{32, 82};                         // bottom centre of the body
  double angle = 0;                       // body tilt, radians, clockwise on screen (positive leans forward)
  double sx = 1, sy = 1;                  // squash and stretch of the body
  Pt foot[2] = {{28, 92.8}, {36, 92.8}};  // ankles, back (left) and front (right)
  bool legs = true;
  double arm[2] = {-0.35, 0.35};    // arm directions from straight down, + towards +x
  double elbow[2] = {-0.15, 0.15};  // extra bend of the forearm
  double eyes = 1.0;                // 0 closed, 1 open, above 1 wide
  bool x_eyes = false;
  Pt look{0.7, 0.2};  // pupil offset
  Mouth mouth = Mouth::kSmile;
  bool brows = false;  // worried brows
  double yaw = 0;      // spin about the body's long axis (digging)
};

const Rgba kLine = Rgba::Grey(0.22);
const Rgba kBody = Rgba::Grey(0.98);
const Rgba kShadow = Rgba::Grey(0.84);
const Rgba kTip = Rgba::Grey(0.9);
const Rgba kWrap = Rgba::Grey(0.78);
const Rgba kWrapLine = Rgba::Grey(0.5);
const Rgba kLimb = Rgba::Grey(0.25);
const Rgba kShoe = Rgba::Grey(0.4);

// Body-local (u across, v up from the hip) to frame pixels.
Affine BodyMap(const CrayonPose& p) {
  return Affine::Translate(p.hip.x, p.hip.y) * Affine::Rotate(p.angle) * Affine::Scale(p.sx, -p.sy);
}

// Where the face sits around the barrel: angle 0 faces the viewer, +pi/2 faces right.
constexpr double kFaceAngle = 0.42;
constexpr double kRadius = 11.0;

void DrawArm(Kit& k, int part, const Affine& b, const CrayonPose& p, int side) {
  const Pt shoulder = b(Pt{side < 0 ? -10.0 : 10.0, 17.0});
  const double a = p.arm[side < 0 ? 0 : 1] + p.angle;
  const Pt elbow = shoulder + Dir(a) * 5.5;
  const Pt hand = elbow + Dir(a + p.elbow[side < 0 ? 0 : 1]) * 5.5;
  k.Stroke(part, {shoulder, elbow, hand}, false, kLimb, 2.2);
  k.Disc(part + 1, hand, 2.1, 2.1, kBody, kLine, 1.1);
}

void DrawLeg(Kit& k, int part, const Affine& b, const CrayonPose& p, int side) {
  const Pt hip = b(Pt{side < 0 ? -5.0 : 5.0, 1.0});
  const Pt foot = p.foot[side < 0 ? 0 : 1];
  // Knees bend forward (+x) for legs hanging below the hip, the other way when upside down.
  const double bend = (foot.y >= hip.y) ? 1.0 : -1.0;
  const Pt knee = Joint(hip, foot, 5.8, 5.8, bend);
  k.Stroke(part, {hip, knee, foot}, false, kLimb, 2.4);
  // The shoe points the way the foot travels from the knee, mostly forwards.
  const Pt d = foot - knee;
  const double ang = std::atan2(d.y, d.x) - kPi / 2;  // 0 when the shin hangs straight down
  const Pt shoe = foot + RotateAbout(Pt{1.6, 0.8}, Pt{0, 0}, ang);
  k.Disc(part + 1, shoe, 3.8, 2.3, kShoe, kLine, 1.1, ang);
}

void DrawEye(Kit& k, int part, Pt c, double fore, const CrayonPose& p, double rot) {
  if (p.x_eyes) {
    const Pt a = RotateAbout(c + Pt{-1.9, -1.9}, c, rot), b = RotateAbout(c + Pt{1.9, 1.9}, c, rot);
    const Pt e = RotateAbout(c + Pt{1.9, -1.9}, c, rot), f = RotateAbout(c + Pt{-1.9, 1.9}, c, rot);
    k.Seg(part, a, b, kLine, 1.2);
    k.Seg(part + 1, e, f, kLine, 1.2);
    return;
  }
  if (p.eyes < 0.2) {
    std::vector<Pt> lid = Arc(c, 1.9 * fore, 1.2, 0.1 * kPi, 0.9 * kPi, 6);
    for (Pt& q : lid) q = RotateAbout(q, c, rot);
    k.Stroke(part, lid, false, kLine, 1.1);
    return;
  }
  const Pt pupil = c + RotateAbout(Pt{p.look.x * fore, p.look.y}, Pt{0, 0}, rot);
  if (p.eyes > 1.15) {  // wide open: whites round a small pupil
    k.Disc(part, c, 2.3 * fore + 0.2, 2.9, Rgba::Grey(1.0), kLine, 0.9, rot);
    k.Dot(pupil, 0.95, Rgba::Grey(0.08));
    return;
  }
  // Bean eyes: dark ovals with a glint.
  const double ry = 2.3 * p.eyes;
  cairo_t* cr = k.cr();
  {
    SaveState save(cr);
    cairo_translate(cr, c.x + (pupil.x - c.x) * 0.4, c.y + (pupil.y - c.y) * 0.4);
    cairo_rotate(cr, rot);
    cairo_scale(cr, 1.55 * fore + 0.15, ry);
    cairo_arc(cr, 0, 0, 1.0, 0, kTau);
    k.canvas().SetSource(Rgba::Grey(0.1));
    cairo_fill(cr);
  }
  if (p.eyes > 0.6) k.Dot(c + Pt{-0.3, -0.8}, 0.55, Rgba::Grey(1.0));
}

void DrawFace(Kit& k, const Affine& b, const CrayonPose& p) {
  const double rot = p.angle;
  for (int e = 0; e < 2; ++e) {
    const double a = kFaceAngle + p.yaw + (e == 0 ? -0.33 : 0.33);
    const double ca = std::cos(a);
    if (ca < 0.2) continue;
    const Pt c = b(Pt{kRadius * std::sin(a), 27.5});
    DrawEye(k, 300 + e * 10, c, ca, p, rot);
    if (p.brows) {
      const double lift = e == 0 ? 1.0 : -1.0;
      const Pt b0 = b(Pt{kRadius * std::sin(a) - 2.3 * ca, 31.7 + 0.6 * lift});
      const Pt b1 = b(Pt{kRadius * std::sin(a) + 2.3 * ca, 31.7 - 0.6 * lift});
      k.Seg(320 + e, b0, b1, kLine, 1.1);
    }
  }
  const double am = kFaceAngle + p.yaw;
  const double cm = std::cos(am);
  if (cm < 0.25) return;
  const double um = kRadius * std::sin(am);
  const Pt mc = b(Pt{um, 23.0});
  const double w = 3.2 * cm;
  auto at = [&](double du, double dv) { return b(Pt{um + du * cm, 23.0 + dv}); };
  switch (p.mouth) {
    case Mouth::kSmile:
      k.Stroke(330, Curve(at(-3.2, 0.8), at(0, -2.2), at(3.2, 0.8)), false, kLine, 1.2);
      break;
    case Mouth::kGrin: {
      std::vector<Pt> g = Curve(at(-3.6, 1.0), at(0, -4.4), at(3.6, 1.0));
      k.Blob(331, g, Rgba::Grey(0.3), kLine, 1.1);
      break;
    }
    case Mouth::kOpen:
      k.Blob(332, Oval(mc, 1.7 * cm + 0.4, 2.1, rot), Rgba::Grey(0.25), kLine, 1.0);
      break;
    case Mouth::kFlat:
      k.Seg(333, at(-w * 0.8 / cm, 0), at(w * 0.8 / cm, 0), kLine, 1.2);
      break;
    case Mouth::kWavy:
      k.Stroke(334, {at(-3.4, 0), at(-1.7, 0.9), at(0, 0), at(1.7, 0.9), at(3.4, 0)}, false, kLine, 1.1);
      break;
  }
}

// Zigzag edge of the wrapper at height v across the barrel.
std::vector<Pt> ZigZag(double v, bool left_to_right, double amp) {
  std::vector<Pt> p;
  for (int i = 0; i <= 8; ++i) {
    const double u = -kRadius + 2.0 * kRadius * i / 8.0;
    p.push_back(Pt{u, v + ((i % 2) ? amp : -amp)});
  }
  if (!left_to_right) std::reverse(p.begin(), p.end());
  return p;
}

void DrawBody(Kit& k, const CrayonPose& p) {
  const Affine b = BodyMap(p);
  // Silhouette: barrel with rounded foot, blunt worn cone on top.
  const std::vector<Pt> outline_local = {{-11, 34}, {-11, 3}, {-9.5, 0.8}, {-7, 0},   {7, 0},     {9.5, 0.8},
                                         {11, 3},   {11, 34}, {3.8, 47},   {2, 48.8}, {-2, 48.8}, {-3.8, 47}};
  const std::vector<Pt> outline = b(outline_local);
  k.Solid(100, outline, kBody, 1.1);
  // Shade down the left side of the barrel.
  k.Solid(101, b(std::vector<Pt>{{-11, 33}, {-11, 3}, {-9.5, 1}, {-7, 0.5}, {-7, 33}}), kShadow, 1.1);
  // The wax tip, a touch darker than the barrel.
  std::vector<Pt> tip = {{-11, 34}, {-3.8, 47}, {-2, 48.8}, {2, 48.8}, {3.8, 47}, {11, 34}};
  for (int i = 0; i <= 6; ++i) {
    const double u = kRadius - 2.0 * kRadius * i / 6.0;
    tip.push_back(Pt{u, 34.0 - 1.0 * (1.0 - (u / kRadius) * (u / kRadius))});
  }
  k.Solid(102, b(tip), kTip, 0.4);
  std::vector<Pt> rim;
  for (int i = 0; i <= 8; ++i) {
    const double u = -kRadius + 2.0 * kRadius * i / 8.0;
    rim.push_back(Pt{u, 34.0 - 1.0 * (1.0 - (u / kRadius) * (u / kRadius))});
  }
  k.Stroke(103, b(rim), false, kLine, 1.1);
  // Paper wrapper with zigzag edges and two printed lines.
  std::vector<Pt> wrap = ZigZag(19.5, true, 0.9);
  std::vector<Pt> low = ZigZag(3.5, false, 0.9);
  wrap.insert(wrap.end(), low.begin(), low.end());
  k.Solid(104, b(wrap), kWrap, 2.2);
  k.Stroke(105, b(ZigZag(19.5, true, 0.9)), false, kWrapLine, 1.0);
  k.Stroke(106, b(ZigZag(3.5, true, 0.9)), false, kWrapLine, 1.0);
  // Printed stripes round the wrapper; they travel round when the crayon spins.
  for (int s = 0; s < 5; ++s) {
    const double a = p.yaw + kTau * s / 5.0 - 0.4;
    const double ca = std::cos(a);
    if (ca < 0.15) continue;
    const double u = kRadius * std::sin(a);
    k.Seg(110 + s, b(Pt{u - 1.2 * ca, 15.5}), b(Pt{u + 1.2 * ca, 7.5}), kWrapLine, 1.3);
  }
  k.Stroke(120, b(std::vector<Pt>{{-kRadius, 11.5}, {kRadius, 11.5}}), false, Rgba::Grey(0.62), 0.9);
  // Highlight on the wax tip.
  k.Seg(121, b(Pt{4.5, 37}), b(Pt{1.8, 44}), Rgba::Grey(1.0), 1.3);
  k.Stroke(122, outline, true, kLine, 1.8);
  DrawFace(k, b, p);
}

void DrawCrayon(Kit& k, const CrayonPose& p) {
  const Affine b = BodyMap(p);
  DrawArm(k, 10, b, p, -1);
  if (p.legs) {
    DrawLeg(k, 20, b, p, -1);
    DrawLeg(k, 30, b, p, +1);
  }
  DrawBody(k, p);
  DrawArm(k, 40, b, p, +1);
}

// ------------------------------------------------------------------ poses

CrayonPose Idle(int i) {
  CrayonPose p;
  // Frame 0 is held for two seconds; 1..5 are a quick blink with a little breath.
  const double eyes[6] = {1.0, 0.5, 0.0, 0.0, 0.55, 1.0};
  const double sy[6] = {1.0, 0.985, 0.97, 0.975, 0.99, 1.0};
  p.eyes = eyes[i];
  p.sy = sy[i];
  p.sx = 1.0 + (1.0 - sy[i]) * 0.6;
  p.arm[0] = -0.35 - (1.0 - sy[i]) * 3;
  p.arm[1] = 0.35 + (1.0 - sy[i]) * 3;
  return p;
}

CrayonPose Walk(int i) {
  CrayonPose p;
  const double ph = kTau * i / 9.0;
  p.angle = 0.09;
  p.hip = Pt{32, 81.6 + 0.9 * std::cos(2 * ph)};
  for (int s = 0; s < 2; ++s) {
    const double q = ph + (s == 0 ? 0.0 : kPi);
    const double x = 32 + (s == 0 ? -1.5 : 1.5) - 7.5 * std::cos(q);
    const double lift = 4.0 * std::max(0.0, std::sin(q));
    p.foot[s] = Pt{x, 92.8 - lift};
  }
  p.arm[0] = -0.2 + 0.75 * std::cos(ph);
  p.arm[1] = 0.2 - 0.75 * std::cos(ph);
  p.elbow[0] = p.elbow[1] = 0.35;
  p.look = Pt{1.2, 0.0};
  return p;
}

// Walking off a ledge: arms fly up, legs dangle, a startled face.
CrayonPose Fall(int i) {
  CrayonPose p;
  const double t = Ease(i / 5.0);
  p.arm[0] = Lerp(-0.35, -2.55, t);
  p.arm[1] = Lerp(0.35, 2.4, t);
  p.elbow[0] = Lerp(-0.15, 0.35, t);
  p.elbow[1] = Lerp(0.15, -0.35, t);
  p.foot[0] = LerpPt(Pt{28, 92.8}, Pt{25.5, 92.0}, t);
  p.foot[1] = LerpPt(Pt{36, 92.8}, Pt{38.5, 91.0}, t);
  p.eyes = Lerp(1.0, 1.35, t);
  p.look = Pt{0.3, -0.8 * t};
  p.mouth = i >= 2 ? Mouth::kOpen : Mouth::kFlat;
  p.brows = i >= 3;
  return p;
}

// The rising pose at the end of the jump, shared with the start of the descent.
CrayonPose Rising() {
  CrayonPose p;
  p.sy = 1.0;
  p.sx = 1.0;
  p.arm[0] = -2.7;
  p.arm[1] = 2.45;
  p.elbow[0] = 0.2;
  p.elbow[1] = -0.2;
  p.foot[0] = Pt{27, 93.5};
  p.foot[1] = Pt{38.5, 88.5};
  p.eyes = 1.1;
  p.look = Pt{1.0, -0.9};
  p.mouth = Mouth::kGrin;
  return p;
}

CrayonPose Jump(int i) {
  CrayonPose p;
  if (i == 0) {  // crouch
    p.sy = 0.9;
    p.sx = 1.07;
    p.hip = Pt{32, 84};
    p.foot[0] = Pt{27, 92.8};
    p.foot[1] = Pt{37, 92.8};
    p.arm[0] = -1.0;
    p.arm[1] = -0.25;
    p.eyes = 0.6;
    p.mouth = Mouth::kFlat;
    return p;
  }
  if (i == 1) {   // stretch off the ground
    p.sy = 1.04;  // stretched, the tip still below y 32
    p.sx = 0.96;
    p.hip = Pt{32, 83.8};
    p.foot[0] = Pt{30.5, 94.5};
    p.foot[1] = Pt{34, 94.5};
    p.arm[0] = -2.3;
    p.arm[1] = 2.5;
    p.mouth = Mouth::kOpen;
    return p;
  }
  const CrayonPose r = Rising();
  const double t = Ease((i - 1) / 5.0);
  p.sy = Lerp(1.04, r.sy, t);
  p.sx = Lerp(0.96, r.sx, t);
  p.hip = LerpPt(Pt{32, 83.8}, r.hip, t);
  for (int s = 0; s < 2; ++s) {
    p.arm[s] = Lerp(s == 0 ? -2.3 : 2.5, r.arm[s], t);
    p.elbow[s] = r.elbow[s] * t;
  }
  p.foot[0] = LerpPt(Pt{30.5, 94.5}, r.foot[0], t);
  p.foot[1] = LerpPt(Pt{34, 94.5}, r.foot[1], t);
  p.eyes = r.eyes;
  p.look = r.look;
  p.mouth = Mouth::kGrin;
  return p;
}

// From the top of a jump into the falling pose: arms spread, legs reach for the ground.
CrayonPose Descent(int i) {
  CrayonPose p = Rising();
  const double t = Ease(i / 6.0);
  const double wave = std::sin(i * 1.9) * 0.25 * t;
  p.arm[0] = Lerp(-2.7, -1.85, t) + wave;
  p.arm[1] = Lerp(2.45, 1.9, t) - wave;
  p.elbow[0] = Lerp(0.2, -0.45, t);
  p.elbow[1] = Lerp(-0.2, 0.45, t);
  p.foot[0] = LerpPt(Pt{27, 93.5}, Pt{26.5, 93.8}, t);
  p.foot[1] = LerpPt(Pt{38.5, 88.5}, Pt{37.5, 93.8}, t);
  p.look = LerpPt(Pt{1.0, -0.9}, Pt{0.6, 1.2}, t);
  p.eyes = Lerp(1.1, 1.2, t);
  p.mouth = i >= 3 ? Mouth::kOpen : Mouth::kGrin;
  return p;
}

// Brown crayon digging: standing on its tip and spinning like a drill, legs kicking above.
CrayonPose Dig(int i) {
  CrayonPose p;
  const double ph = kTau * i / 9.0;
  p.angle = kPi + 0.06 * std::sin(ph * 2);
  p.hip = Pt{32 + 0.8 * std::sin(ph * 2), 47.0};
  p.yaw = ph;
  p.foot[0] = Pt{27.5 + 2.0 * std::sin(ph * 2), 37.5 - 2.0 * std::cos(ph * 2)};
  p.foot[1] = Pt{36.5 - 2.0 * std::sin(ph * 2), 37.5 + 2.0 * std::cos(ph * 2)};
  // Arms out sideways for balance (upside down, the body's left arm is on the right).
  p.arm[0] = -1.45 + 0.2 * std::sin(ph * 2);
  p.arm[1] = 1.45 + 0.2 * std::sin(ph * 2);
  p.elbow[0] = 0.4;
  p.elbow[1] = -0.4;
  p.mouth = Mouth::kGrin;
  p.eyes = 0.9;
  return p;
}

// The death: a jolt, a topple backwards onto the floor, a twitch, then the crayon's ghost
// floats up into the free space above the body.
CrayonPose Death(int k) {
  CrayonPose p;
  p.x_eyes = k >= 8;
  p.eyes = 1.4;
  p.mouth = k >= 8 ? Mouth::kWavy : Mouth::kOpen;
  p.brows = k < 8;
  if (k <= 2) {  // jolt: hop in place with arms thrown up
    const double j = std::sin(kPi * (k + 1) / 4.0);
    p.hip = Pt{32 + (k == 1 ? 1.5 : -1.5), 82 - 1.5 * j};
    p.foot[0] = Pt{26, 92.8 - 1.5 * j};
    p.foot[1] = Pt{38, 92.8 - 1.5 * j};
    p.sx = 1.0 + 0.04 * j;
    p.arm[0] = -2.6;
    p.arm[1] = 2.6;
    p.elbow[0] = p.elbow[1] = 0.0;
    return p;
  }
  const double lying_angle = -kPi / 2;
  const Pt stand{32, 82}, lying{50.5, 85};
  double t;
  if (k <= 11) {
    t = EaseIn((k - 2) / 9.0);
  } else {
    t = 1.0;
  }
  p.angle = lying_angle * t;
  if (k == 12) p.angle = lying_angle + 0.07;  // a small bounce on the floor
  p.hip = LerpPt(stand, lying, Ease(t)) + Pt{0, -3.0 * std::sin(kPi * t)};
  p.arm[0] = Lerp(-2.6, -0.5, t) + (k >= 12 && k % 2 ? 0.25 : 0.0);
  p.arm[1] = Lerp(2.6, 1.1, t);
  p.elbow[0] = p.elbow[1] = 0.3 * t;
  const Pt feet_lying[2] = {{55.5, 74.5}, {59.5, 79.0}};  // legs up in the air
  p.foot[0] = LerpPt(Pt{27, 92.8}, feet_lying[0], Ease(t));
  p.foot[1] = LerpPt(Pt{37, 92.8}, feet_lying[1], Ease(t));
  if (k >= 12 && k <= 15 && k % 2 == 0) p.foot[1] = p.foot[1] + Pt{1.0, -1.2};
  p.look = Pt{0, 0};
  return p;
}

// The ghost of the crayon for death frames 16..27.
void DrawGhost(Kit& k, int i) {
  const double t = i / 11.0;
  const Pt c{32 + 3.0 * std::sin(t * 5.0), Lerp(66, 38, Ease(t))};
  const double s = Lerp(0.45, 0.62, EaseOut(t));
  const double a = 0.12 * std::sin(t * 7.0);
  const Affine g = Affine::Translate(c.x, c.y) * Affine::Rotate(a) * Affine::Scale(s, -s);
  std::vector<Pt> shape = {{-3.8, 47}, {-11, 34}, {-11, 0}};
  for (int w = 0; w <= 6; ++w) {  // wavy ghost tail
    const double u = -11 + 22.0 * w / 6.0;
    shape.push_back(Pt{u, (w % 2 ? -4.0 : 0.0) + 1.5 * std::sin(t * 9 + w)});
  }
  shape.push_back(Pt{11, 34});
  shape.push_back(Pt{3.8, 47});
  shape.push_back(Pt{0, 49});
  WithAlpha(k.cr(), Lerp(0.8, 0.45, t), [&] {
    k.Blob(500, g(shape), Rgba::Grey(1.0), Rgba::Grey(0.55), 1.4);
    const double wave = std::sin(t * 12.0) * 0.5;
    k.Stroke(501, {g(Pt{-11, 20}), g(Pt{-19, 27 + 4 * wave})}, false, Rgba::Grey(0.55), 1.4);
    k.Stroke(502, {g(Pt{11, 20}), g(Pt{19, 27 - 4 * wave})}, false, Rgba::Grey(0.55), 1.4);
    k.Dot(g(Pt{0.5, 30}), 1.3, Rgba::Grey(0.35));
    k.Dot(g(Pt{6.5, 30}), 1.3, Rgba::Grey(0.35));
    k.Blob(503, Oval(g(Pt{3.5, 23}), 1.3, 1.7), Rgba::Grey(0.4), Rgba::Grey(0.4), 0.6);
  });
}

// Crumbs of dug-up ground flying off the tip while digging.
void DrawCrumbs(Kit& k, int i) {
  for (int c = 0; c < 6; ++c) {
    const double life = std::fmod(i / 9.0 + c / 6.0, 1.0);
    const double side = (c % 2) ? 1.0 : -1.0;
    const Pt p{32 + side * (6 + 16 * life), 93 - 12 * life + 16 * life * life};
    const double r = 1.6 - 0.7 * life;
    k.Disc(600 + c, p, r, r, Rgba::Grey(0.55), Rgba::Grey(0.3), 0.8);
  }
  // Speed marks round the spinning body.
  const double flick = (i % 3) * 1.5;
  k.Stroke(620, {{16, 60 + flick}, {14, 70 + flick}}, false, Rgba::Grey(0.5), 1.0);
  k.Stroke(621, {{48, 64 - flick}, {50, 74 - flick}}, false, Rgba::Grey(0.5), 1.0);
}

void DrawPlayerSheet(Asset& asset) {
  Kit k(asset.canvas, "player crayon");
  DrawStrip(asset, 0, 0, kW, kH, 6, "A idle", [&](int i) { DrawCrayon(k, Idle(i)); });
  DrawStrip(asset, 0, 96, kW, kH, 9, "B walk", [&](int i) { DrawCrayon(k, Walk(i)); });
  DrawStrip(asset, 0, 192, kW, kH, 6, "C fall", [&](int i) { DrawCrayon(k, Fall(i)); });
  DrawStrip(asset, 0, 288, kW, kH, 7, "D jump", [&](int i) { DrawCrayon(k, Jump(i)); });
  DrawStrip(asset, 0, 384, kW, kH, 7, "E descent", [&](int i) { DrawCrayon(k, Descent(i)); });
  DrawStrip(asset, 0, 480, kW, kH, 9, "F dig", [&](int i) {
    DrawCrumbs(k, i);
    DrawCrayon(k, Dig(i));
  });
  DrawStrip(asset, 0, 672, kW, kH, 8, "G death 0-7", [&](int i) { DrawCrayon(k, Death(i)); });
  DrawStrip(asset, 0, 768, kW, kH, 8, "H death 8-15", [&](int i) { DrawCrayon(k, Death(8 + i)); });
  DrawStrip(asset, 0, 864, kW, kH, 12, "I death 16-27", [&](int i) {
    DrawCrayon(k, Death(16 + i));
    DrawGhost(k, i);
  });
}

}  // namespace

static AssetRegistrar player_sheet("new_grey_sprite_sheet.png", 768, 960, &DrawPlayerSheet);

}  // namespace chars
}  // namespace assetgen
