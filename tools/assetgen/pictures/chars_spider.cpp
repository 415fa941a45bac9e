// The tape spider: a round grey spider hanging from a strip of sticky tape. Frames are 100 x 800
// and swing about their centre (50, 400), where the tape roll sprite covers the strip's top end;
// the body hangs at (50, 735) and the upper half of every frame stays empty. One row faces right,
// the other left, each followed by its turn; the death row is drawn facing right.
#include "kit/figure.h"

namespace assetgen {
namespace chars {
namespace {

constexpr int kFw = 100, kFh = 800;
const Pt kBody{50, 735};
constexpr double kBodyR = 21.0;

const Rgba kLine = Rgba::Grey(0.12);
const Rgba kBodyFill = Rgba::Grey(0.55);
const Rgba kBodyDark = Rgba::Grey(0.4);
const Rgba kBelly = Rgba::Grey(0.72);
const Rgba kLeg = Rgba::Grey(0.2);
const Rgba kTapeFill{0.86, 0.86, 0.82, 0.62};
const Rgba kTapeEdge{0.55, 0.55, 0.52, 0.9};

struct SpiderPose {
  double facing = 1.0;  // 1 right, -1 left, 0 the viewer
  double wiggle = 0.0;  // leg phase while turning
  double curl = 0.0;    // 0 legs spread, 1 curled up dead
  double spread = 0.0;  // extra splay in a fright
  bool x_eyes = false;
  bool wide = false;
  double tape_break = -1.0;  // y where the tape has snapped (< 0: whole)
  double tape_curl = 0.0;    // how far the torn ends have curled
};

// The tape strip from (x, y0) down to (x, y1), a slightly twisting translucent ribbon.
void DrawTape(Kit& k, int part, double y0, double y1, double curl_top, double curl_bottom) {
  if (y1 - y0 < 2) return;
  std::vector<Pt> left, right;
  const int n = std::max(2, static_cast<int>((y1 - y0) / 6));
  for (int i = 0; i <= n; ++i) {
    const double t = static_cast<double>(i) / n;
    const double y = Lerp(y0, y1, t);
    const double twist = std::cos(y * 0.021 + 0.7);
    const double half = 1.2 + 3.6 * std::fabs(twist);
    double x = 50 + 0.8 * std::sin(y * 0.013);
    // Torn ends curl sideways.
    const double end_top = curl_top * std::max(0.0, 1.0 - (y - y0) / 30.0);
    const double end_bottom = curl_bottom * std::max(0.0, 1.0 - (y1 - y) / 30.0);
    x += 9.0 * (end_top * end_top) - 9.0 * (end_bottom * end_bottom);
    left.push_back(Pt{x - half, y});
    right.push_back(Pt{x + half, y});
  }
  std::vector<Pt> ribbon = left;
  ribbon.insert(ribbon.end(), right.rbegin(), right.rend());
  k.Flat(ribbon, kTapeFill);
  k.Stroke(part, left, false, kTapeEdge, 1.0);
  k.Stroke(part + 1, right, false, kTapeEdge, 1.0);
  // A soft sheen down the middle.
  std::vector<Pt> sheen;
  for (size_t i = 0; i < left.size(); i += 1) sheen.push_back(LerpPt(left[i], right[i], 0.35));
  k.Stroke(part + 2, sheen, false, Rgba{1, 1, 1, 0.45}, 0.9);
}

// One leg: from the body rim out to a knee above, down to a foot.
void DrawLeg(Kit& k, int part, int side, int index, const SpiderPose& p) {
  const double f = p.facing;
  // Root angles round the body (0 = straight right), front legs further forward.
  const double base[4] = {-0.55, -0.2, 0.15, 0.5};
  const double a = side > 0 ? base[index] : kPi - base[index];
  const Pt root = kBody + Pt{std::cos(a) * kBodyR * 0.85, std::sin(a) * kBodyR * 0.7};
  // Legs on the side the spider faces reach a little further.
  const double reach = 1.0 + 0.12 * f * side;
  const double w = std::sin(p.wiggle + index * 1.3 + (side > 0 ? 0 : 0.8));
  const double out = (13.0 + index * 2.5) * reach * (1.0 + 0.15 * p.spread) * (1.0 - 0.55 * p.curl);
  const double rise[4] = {-16.0, -10.0, -4.0, 2.0};
  const Pt knee = root + Pt{side * out, rise[index] + 2.0 * w + 8.0 * p.curl - 5.0 * p.spread};
  const double drop = (14.0 + 3.5 * index) * (1.0 - 0.9 * p.curl);
  const Pt foot = knee + Pt{side * (3.0 + 2.0 * index) * (1.0 - 1.6 * p.curl), drop + 1.5 * w};
  k.Stroke(part, {root, knee, foot}, false, kLeg, 2.6);
  k.Dot(foot, 1.6, kLeg);
}

void DrawEyes(Kit& k, const SpiderPose& p) {
  const double f = p.facing;
  const Pt centre = kBody + Pt{9.0 * f, 2.0};
  const double fore = 0.75 + 0.25 * (1.0 - std::fabs(f));
  for (int e = 0; e < 2; ++e) {
    const Pt c = centre + Pt{(e == 0 ? -5.2 : 5.2) * fore, 0};
    if (p.x_eyes) {
      k.Seg(300 + e, c + Pt{-2.6, -2.6}, c + Pt{2.6, 2.6}, kLine, 1.5);
      k.Seg(302 + e, c + Pt{2.6, -2.6}, c + Pt{-2.6, 2.6}, kLine, 1.5);
      continue;
    }
    const double ry = p.wide ? 5.2 : 4.4;
    k.Disc(304 + e, c, 3.6 * fore, ry, Rgba::Grey(1.0), kLine, 1.1);
    const Pt pupil = c + Pt{1.3 * f, p.wide ? 0.0 : 1.0};
    k.Dot(pupil, p.wide ? 1.2 : 1.9, Rgba::Grey(0.05));
    k.Dot(pupil + Pt{-0.7, -0.8}, 0.6, Rgba::Grey(1.0));
    // Grumpy brows.
    if (!p.wide) {
      const double in = e == 0 ? 1.0 : -1.0;
      k.Seg(306 + e, c + Pt{-3.6 * fore, -6.0 - 1.2 * in}, c + Pt{3.6 * fore, -6.0 + 1.2 * in}, kLine, 1.5);
    }
  }
  // Two small extra eyes above, as spiders have.
  for (int e = 0; e < 2; ++e) {
    const Pt c = centre + Pt{(e == 0 ? -2.2 : 2.2) * fore, -10.5};
    k.Dot(c, 1.4, Rgba::Grey(0.05));
  }
  // Fangs.
  const Pt m = centre + Pt{0.5 * f, 9.5};
  k.Blob(310, {m + Pt{-3.6, -1}, m + Pt{-1.2, -1}, m + Pt{-2.4, 3.4}}, Rgba::Grey(0.95), kLine, 1.0);
  k.Blob(311, {m + Pt{1.2, -1}, m + Pt{3.6, -1}, m + Pt{2.4, 3.4}}, Rgba::Grey(0.95), kLine, 1.0);
}

void DrawSpider(Kit& k, const SpiderPose& p) {
  // Tape from the pivot down to the top of the body, or two torn pieces.
  const double top = 402, bottom = kBody.y - kBodyR + 2;
  if (p.tape_break < 0) {
    DrawTape(k, 10, top, bottom, 0, 0);
  } else {
    DrawTape(k, 10, top, p.tape_break - 6, 0, p.tape_curl);
    DrawTape(k, 20, p.tape_break + 6 + 30 * p.tape_curl, bottom, p.tape_curl, 0);
  }
  // Far legs behind the body, near legs in front.
  for (int i = 0; i < 4; ++i) DrawLeg(k, 40 + i, -1, i, p);
  const std::vector<Pt> body = Oval(kBody, kBodyR, kBodyR * 0.94);
  k.Solid(100, body, kBodyFill, 0.7);
  // Bands of darker grey, like layers of tape wound round.
  for (int b = 0; b < 3; ++b) {
    const double y = kBody.y - 12 + b * 8.5;
    const double half = std::sqrt(std::max(0.0, kBodyR * kBodyR - (y - kBody.y) * (y - kBody.y))) - 1.5;
    k.Stroke(101 + b, Curve(Pt{kBody.x - half, y}, Pt{kBody.x, y + 3.5}, Pt{kBody.x + half, y}), false, kBodyDark, 2.2);
  }
  // Light belly patch on the facing side.
  k.Solid(105, Oval(kBody + Pt{6.5 * p.facing, 5}, 10, 11), kBelly, 2.0);
  k.Stroke(106, body, true, kLine, 2.0);
  // Gloss.
  k.Stroke(107, Arc(kBody, kBodyR - 5, kBodyR - 6, -2.5, -1.7, 6), false, Rgba::Grey(0.9), 1.6);
  for (int i = 0; i < 4; ++i) DrawLeg(k, 50 + i, +1, i, p);
  DrawEyes(k, p);
}

void DrawTapeRoll(Kit& k) {
  const Pt c{50, 15};
  k.Blob(900, Oval(c, 14, 13.5), Rgba{0.84, 0.84, 0.8, 1}, Rgba::Grey(0.35), 1.6);
  k.Stroke(901, Arc(c, 11.5, 11, 0.0, kTau, 20), true, Rgba::Grey(0.66), 0.9);
  k.Stroke(902, Arc(c, 9.0, 8.6, 0.0, kTau, 20), true, Rgba::Grey(0.7), 0.8);
  // Cardboard core.
  k.Blob(903, Oval(c, 6.5, 6.3), Rgba{0.78, 0.68, 0.52, 1}, Rgba::Grey(0.35), 1.3);
  k.Blob(904, Oval(c, 3.3, 3.2), Rgba{0.55, 0.45, 0.32, 1}, Rgba::Grey(0.3), 0.9);
  k.Stroke(905, Arc(c, 12, 11.5, -2.6, -1.6, 6), false, Rgba::Grey(1.0), 1.5);
}

void DrawSpiderSheet(Asset& asset) {
  Kit k(asset.canvas, "tape spider");
  auto hang = [&](double facing) {
    SpiderPose p;
    p.facing = facing;
    return p;
  };
  auto turn = [&](double from, int i) {
    SpiderPose p;
    p.facing = from * std::cos(kPi * (i + 1) / 7.0);
    p.wiggle = (i + 1) * 0.9;
    return p;
  };
  DrawStrip(asset, 0, 0, kFw, kFh, 1, "hang right", [&](int) { DrawSpider(k, hang(1.0)); });
  DrawStrip(asset, 100, 0, kFw, kFh, 7, "turn to the left", [&](int i) { DrawSpider(k, turn(1.0, i)); });
  DrawStrip(asset, 0, 800, kFw, kFh, 1, "hang left", [&](int) { DrawSpider(k, hang(-1.0)); });
  DrawStrip(asset, 100, 800, kFw, kFh, 7, "turn to the right", [&](int i) { DrawSpider(k, turn(-1.0, i)); });
  DrawStrip(asset, 800, 800, kFw, kFh, 5, "death", [&](int i) {
    SpiderPose p;
    p.wide = i == 0;
    p.spread = i == 0 ? 1.0 : 0.0;
    p.x_eyes = i >= 1;
    p.curl = i == 0 ? 0.0 : Ease(i / 3.0);
    if (i >= 1) {
      p.tape_break = 560;
      p.tape_curl = Ease(i / 4.0);
    }
    DrawSpider(k, p);
  });
  DrawStrip(asset, 0, 1600, 100, 30, 1, "tape", [&](int) { DrawTapeRoll(k); });
}

}  // namespace

static AssetRegistrar spider_sheet("grey_spider_sprite_sheet.png", 1300, 1630, &DrawSpiderSheet);

}  // namespace chars
}  // namespace assetgen
