// The chalk crusher: a fat chunk of blackboard chalk with a cross face. Frames are 128 x 128; the
// solid body fills x 14..114, y 22..114 with a flat top at y 22 that others stand on. Rows: idle
// (1), fall (4, the face turns fierce), land (4, a squash and a cloud of chalk dust), rise (4).
#include "kit/figure.h"

namespace assetgen {
namespace chars {
namespace {

const Rgba kChalk = Rgba::Grey(0.95);
const Rgba kChalkShade{0.8, 0.83, 0.88, 1};
const Rgba kLine = Rgba::Grey(0.35);
const Rgba kFace = Rgba::Grey(0.2);

struct ChalkPose {
  double squash = 0;  // 0 normal, 1 fully squashed on landing (bottom stays on y 114)
  double fierce = 0;  // 0 calm, 1 furious
  double look_y = 1.5;
  bool shut = false;  // eyes squeezed shut
  double grin = 0;    // relieved smile while rising
  int cracks = 0;
};

// Body rectangle for a pose (the squash keeps the bottom on the floor).
void BodyRect(const ChalkPose& p, double& x0, double& y0, double& x1, double& y1) {
  const double sq = p.squash;
  x0 = 14 - 4 * sq;
  x1 = 114 + 4 * sq;
  y1 = 114;
  y0 = 22 + 8 * sq;
}

// Main block with rounded lower corners and a crisp flat top.
std::vector<Pt> ChalkOutline(double x0, double y0, double x1, double y1) {
  std::vector<Pt> body = {{x0 + 3, y0}, {x1 - 3, y0}};
  for (int i = 0; i <= 5; ++i) {  // right side, rounded bottom corner
    const double a = kPi / 2 * i / 5;
    body.push_back(Pt{x1 - 14 + 14 * std::cos(a), y1 - 14 + 14 * std::sin(a)});
  }
  for (int i = 0; i <= 5; ++i) {
    const double a = kPi / 2 + kPi / 2 * i / 5;
    body.push_back(Pt{x0 + 14 + 14 * std::cos(a), y1 - 14 + 14 * std::sin(a)});
  }
  body.insert(body.begin() + 2, Pt{x1, y0 + 3});
  body.push_back(Pt{x0, y0 + 3});
  return body;
}

void DrawChalkBody(Kit& k, const ChalkPose& p, double x0, double y0, double x1, double y1) {
  const double w = x1 - x0, h = y1 - y0;
  const std::vector<Pt> body = ChalkOutline(x0, y0, x1, y1);
  k.Solid(10, body, kChalk, 0.25);
  // Blue-grey shade along the bottom and the left end, the round of the stick.
  k.Solid(
      11,
      {{x0 + 2, y1 - 20}, {x1 - 2, y1 - 20}, {x1 - 6, y1 - 4}, {x1 - 14, y1 - 1}, {x0 + 14, y1 - 1}, {x0 + 6, y1 - 4}},
      kChalkShade, 0.25);
  k.Solid(12, {{x0 + 1, y0 + 4}, {x0 + 12, y0 + 4}, {x0 + 12, y1 - 4}, {x0 + 1, y1 - 12}}, kChalkShade.Shade(1.08),
          1.4);
  // The worn end on the right, a ring where the stick was snapped.
  k.Stroke(13, Curve(Pt{x1 - 16, y0 + 2}, Pt{x1 - 24, y0 + h / 2}, Pt{x1 - 16, y1 - 2}), false, Rgba::Grey(0.7), 1.6);
  // Chalk dust speckles.
  for (int s = 0; s < 14; ++s) {
    const double fx = std::fmod(s * 0.618034 + 0.13, 1.0), fy = std::fmod(s * 0.381966 + 0.29, 1.0);
    k.Dot(Pt{x0 + 8 + fx * (w - 16), y0 + 8 + fy * (h - 16)}, 0.9 + 0.5 * fx, Rgba::Grey(0.8));
  }
  // Cracks from the landing.
  if (p.cracks > 0) {
    k.Stroke(14, {{x0 + 22, y1}, {x0 + 26, y1 - 10}, {x0 + 21, y1 - 17}, {x0 + 27, y1 - 26}}, false, kLine, 1.3);
    if (p.cracks > 1) k.Stroke(15, {{x1 - 30, y0}, {x1 - 33, y0 + 9}, {x1 - 27, y0 + 15}}, false, kLine, 1.3);
  }
  k.Stroke(16, body, true, kLine, 2.4);
  // A firm top edge for standing on.
  k.Seg(17, Pt{x0 + 3, y0}, Pt{x1 - 3, y0}, kLine, 2.6);
}

// Eye e (0 left, 1 right) centred on c, with its lid and brow.
void DrawChalkEye(Kit& k, const ChalkPose& p, int e, Pt c) {
  const double side = e == 0 ? -1.0 : 1.0;
  if (p.shut) {
    k.Stroke(20 + e, {c + Pt{-6 * side, -4}, c + Pt{5 * side, 0}, c + Pt{-6 * side, 4}}, false, kFace, 2.4);
  } else {
    const double open = 1.0 - 0.25 * (1.0 - p.fierce) + 0.0;
    k.Disc(22 + e, c, 7.0, 8.5 * open, Rgba::Grey(1.0), kFace, 1.8);
    k.Dot(c + Pt{-side * 1.0 + 0.5, p.look_y * (0.6 + 0.6 * p.fierce)}, 3.6 - 0.8 * p.fierce, Rgba::Grey(0.06));
    k.Dot(c + Pt{-side * 1.0 - 0.7, p.look_y - 1.4}, 1.0, Rgba::Grey(1.0));
    // Lids: heavy when calm, none when furious.
    if (p.fierce < 0.9) {
      const double lid = 8.5 * open * (1.0 - p.fierce) * 0.9;
      k.Solid(24 + e,
              {c + Pt{-7.5, -9.5}, c + Pt{7.5, -9.5}, c + Pt{7.5, -8.5 * open + lid}, c + Pt{-7.5, -8.5 * open + lid}},
              kChalk, 0.25);
      k.Seg(26 + e, c + Pt{-7.2, -8.5 * open + lid}, c + Pt{7.2, -8.5 * open + lid}, kFace, 1.6);
    }
  }
  // Brows: level when calm, a deep V when furious.
  const double tilt = 2.0 + 7.0 * p.fierce;
  k.Seg(28 + e, c + Pt{-side * 9.5, -13 + tilt * 0.8 - 2.5}, c + Pt{side * 8.5, -13 - tilt * 0.2 - 1.5 * p.grin}, kFace,
        3.0);
}

// The mouth centred on m: a grin, bared teeth when fierce, a frown otherwise.
void DrawChalkMouth(Kit& k, const ChalkPose& p, Pt m) {
  if (p.grin > 0) {
    k.Stroke(30, Curve(m + Pt{-11, -2}, m + Pt{1, 5 * p.grin}, m + Pt{11, -3}), false, kFace, 2.2);
  } else if (p.fierce > 0.3) {
    const double gh = 3.0 + 4.0 * p.fierce;
    const std::vector<Pt> mouth = {m + Pt{-13, -gh}, m + Pt{13, -gh}, m + Pt{11, gh}, m + Pt{-11, gh}};
    k.Blob(31, mouth, Rgba::Grey(0.98), kFace, 1.8);
    k.Seg(32, m + Pt{-12, 0}, m + Pt{12, 0}, kFace, 1.1);
    for (int t = -1; t <= 1; ++t) k.Seg(33 + t + 1, m + Pt{t * 6.0, -gh}, m + Pt{t * 6.0, gh}, kFace, 1.0);
  } else {
    k.Stroke(36, Curve(m + Pt{-10, 1}, m + Pt{0, -2.5}, m + Pt{10, 1}), false, kFace, 2.2);
  }
}

void DrawChalk(Kit& k, const ChalkPose& p) {
  double x0, y0, x1, y1;
  BodyRect(p, x0, y0, x1, y1);
  DrawChalkBody(k, p, x0, y0, x1, y1);
  const double cx = (x0 + x1) / 2 - 4, cy = y0 + (y1 - y0) * 0.46;
  for (int e = 0; e < 2; ++e) DrawChalkEye(k, p, e, Pt{cx + (e == 0 ? -1.0 : 1.0) * 15, cy});
  DrawChalkMouth(k, p, Pt{cx, cy + 21});
}

// Dust puffs rolling out from under the block on landing (t from 0 to 1).
void DrawDust(Kit& k, double t) {
  for (int side = -1; side <= 1; side += 2) {
    for (int d = 0; d < 3; ++d) {
      const double x = 64 + side * (38 + 6 * t + d * 7 * (0.3 + 0.7 * t));
      const double y = 118 - d * 3.0 - 4 * t;
      const double r = 4.0 + 5.0 * t - d * 0.8;
      WithAlpha(k.cr(), 0.95 - 0.55 * t, [&] {
        k.Disc(50 + d + (side > 0 ? 10 : 0), Pt{x, y}, r, r * 0.8, Rgba::Grey(0.94), Rgba::Grey(0.55), 1.2);
      });
    }
  }
}

// Speed marks above a falling block, crumbs trickling off a rising one.
void DrawSpeedMarks(Kit& k, int i) {
  for (int s = 0; s < 5; ++s) {
    const double x = 26 + s * 19;
    const double len = 6 + 3 * i + (s % 2) * 3;
    k.Seg(70 + s, Pt{x, 18 - len}, Pt{x, 17}, Rgba::Grey(0.55), 1.4);
  }
}

void DrawCrumbs(Kit& k, int i) {
  for (int c = 0; c < 4; ++c) {
    const double x = 34 + c * 20 + (c % 2) * 5;
    const double y = 117 + std::fmod(i * 3.0 + c * 2.3, 10.0);
    k.Dot(Pt{x, y}, 1.4 - 0.2 * c, Rgba::Grey(0.75));
  }
}

void DrawChalkSheet(Asset& asset) {
  Kit k(asset.canvas, "chalk crusher");
  DrawStrip(asset, 0, 0, 128, 128, 1, "idle", [&](int) { DrawChalk(k, ChalkPose{}); });
  DrawStrip(asset, 0, 128, 128, 128, 4, "fall", [&](int i) {
    ChalkPose p;
    p.fierce = Ease((i + 1) / 4.0);
    p.look_y = 2.5;
    DrawSpeedMarks(k, i);
    DrawChalk(k, p);
  });
  DrawStrip(asset, 0, 256, 128, 128, 4, "land", [&](int i) {
    ChalkPose p;
    const double squash[4] = {1.0, 0.55, 0.2, 0.0};
    p.squash = squash[i];
    p.shut = i <= 1;
    p.fierce = 1.0 - 0.25 * i;
    p.cracks = i == 0 ? 1 : 2;
    DrawDust(k, (i + 1) / 4.0);
    DrawChalk(k, p);
  });
  DrawStrip(asset, 0, 384, 128, 128, 4, "rise", [&](int i) {
    ChalkPose p;
    p.grin = Ease((i + 1) / 4.0);
    p.fierce = 0.0;
    p.look_y = 0.5;
    DrawCrumbs(k, i);
    DrawChalk(k, p);
  });
}

}  // namespace

static AssetRegistrar chalk_sheet("grey_chalk_sprite_sheet.png", 512, 512, &DrawChalkSheet);

}  // namespace chars
}  // namespace assetgen
