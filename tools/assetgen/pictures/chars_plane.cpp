// The paper plane: a folded paper dart with a grumpy face on its keel, drawn from a small 3-D model
// so that its turn swings smoothly through the nose-on view. Frames are 100 x 50; unmirrored the
// plane faces left. Rows: fly (8), turn from facing left to facing right (7), crumple (4).
#include "kit/figure.h"

namespace assetgen {
namespace chars {
namespace {

struct P3 {
  double x, y, z;
};

// Model: x along the body (nose at -x), y down, z towards the viewer.
const P3 kNose{-43, 0, 0};
const P3 kTail{43, -2, 0};
const P3 kTipFar{40, -4, -24};
const P3 kTipNear{40, -4, 24};
const P3 kKeel{30, 17, 0};

struct View {
  double yaw = 0;      // 0 faces left, pi faces right
  double tilt = 0.36;  // looking down on the plane a little
  double pitch = 0;    // nose up (-) or down (+)
  Pt offset{0, 0};
  double crumple = 0;  // 0 crisp, 1 crushed
  int seed = 0;
};

struct Projected {
  Pt p;
  double depth;
};

Projected Project(P3 q, const View& v) {
  // Crumpling pushes points about and pulls the wings in.
  if (v.crumple > 0) {
    const double h = std::sin(q.x * 0.37 + q.z * 0.71 + v.seed) * std::cos(q.x * 0.11 - q.z * 0.29 + v.seed * 2);
    q.x *= 1.0 - 0.25 * v.crumple;
    q.z *= 1.0 - 0.45 * v.crumple;
    q.y += 9.0 * v.crumple * h;
    q.z += 6.0 * v.crumple * std::sin(q.x * 0.2 + v.seed);
  }
  // Pitch about z, then yaw about y, then tilt about x.
  const double cp = std::cos(v.pitch), sp = std::sin(v.pitch);
  const double x0 = q.x * cp - q.y * sp, y0 = q.x * sp + q.y * cp;
  const double cy = std::cos(v.yaw), sy = std::sin(v.yaw);
  const double x1 = x0 * cy + q.z * sy, z1 = -x0 * sy + q.z * cy;
  const double ct = std::cos(v.tilt), st = std::sin(v.tilt);
  const double y2 = y0 * ct + z1 * st, z2 = z1 * ct - y0 * st;
  return Projected{Pt{50 + x1 + v.offset.x, 25 + y2 + v.offset.y}, z2};
}

P3 Mix3(P3 a, P3 b, double t) { return P3{Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }

const Rgba kPaper = Rgba::Grey(0.96);
const Rgba kFold = Rgba::Grey(0.3);
const Rgba kRule{0.55, 0.68, 0.86, 0.8};

struct Face {
  P3 a, b, c;
  int part;
  double shade;
  bool ruled;
};

void DrawPlane(Kit& k, const View& v) {
  const Face faces[4] = {
      {kNose, kTail, kTipFar, 10, 0.93, true},
      {kNose, kTail, kKeel, 20, 0.86, false},
      {kNose, kKeel, kTail, 30, 0.86, false},
      {kNose, kTail, kTipNear, 40, 1.0, true},
  };
  // Painter's order: farthest face first.
  int order[4] = {0, 1, 2, 3};
  double depth[4];
  for (int i = 0; i < 4; ++i) {
    const Face& f = faces[i];
    depth[i] = (Project(f.a, v).depth + Project(f.b, v).depth + Project(f.c, v).depth) / 3.0;
    // The two keel faces coincide; the one turned to the viewer goes on top.
    if (i == 1) depth[i] -= 0.01 * std::cos(v.yaw);
    if (i == 2) depth[i] += 0.01 * std::cos(v.yaw);
  }
  std::sort(order, order + 4, [&](int a, int b) { return depth[a] < depth[b]; });
  for (int i : order) {
    const Face& f = faces[i];
    const std::vector<Pt> tri = {Project(f.a, v).p, Project(f.b, v).p, Project(f.c, v).p};
    k.Blob(f.part, tri, kPaper.Shade(f.shade), kFold, 1.4, 0.3);
    if (f.ruled) {  // notebook rules across the wing
      for (int r = 1; r <= 2; ++r) {
        const double t = r / 3.0;
        k.Stroke(f.part + r, {Project(Mix3(f.a, f.c, t * 0.9), v).p, Project(Mix3(f.b, f.c, t), v).p}, false, kRule,
                 0.8);
      }
    }
  }
}

void DrawFace(Kit& k, const View& v, bool x_eyes) {
  const double c = std::cos(v.yaw);
  const double fore = std::fabs(c);
  if (fore < 0.3) return;
  const double side = c > 0 ? 1.0 : -1.0;  // which keel face is seen
  const Pt eye = Project(P3{-7, 6.6, 0.5 * side}, v).p;
  // The face looks the way the nose points on screen.
  const Pt nose = Project(kNose, v).p, tail = Project(kTail, v).p;
  const double dir = nose.x < tail.x ? -1.0 : 1.0;
  if (x_eyes) {
    k.Seg(200, eye + Pt{-2.8 * fore, -2.8}, eye + Pt{2.8 * fore, 2.8}, kFold, 1.5);
    k.Seg(201, eye + Pt{2.8 * fore, -2.8}, eye + Pt{-2.8 * fore, 2.8}, kFold, 1.5);
  } else {
    k.Disc(202, eye, 3.4 * fore + 0.5, 3.9, Rgba::Grey(1.0), kFold, 1.1);
    k.Dot(eye + Pt{1.5 * dir * fore, 0.6}, 1.7, Rgba::Grey(0.05));
    k.Dot(eye + Pt{1.5 * dir * fore - 0.6, -0.3}, 0.55, Rgba::Grey(1.0));
    // A cross brow slanting down towards the nose.
    k.Seg(203, eye + Pt{-4.0 * fore * dir, -6.2}, eye + Pt{3.8 * fore * dir, -4.0}, kFold, 1.6);
  }
}

// The end of a crumple: a scrunched-up ball of notebook paper.
void DrawPaperBall(Kit& k, int i) {
  const Pt c{50, 27};
  const double r = i == 2 ? 15.5 : 14.0;
  std::vector<Pt> ball;
  for (int j = 0; j < 13; ++j) {
    const double a = kTau * j / 13.0;
    const double rr = r * (0.86 + 0.14 * std::sin(j * 2.7 + 1.0)) * (j % 2 ? 0.93 : 1.0);
    ball.push_back(Pt{c.x + rr * 1.15 * std::cos(a), c.y + rr * std::sin(a)});
  }
  k.Blob(400, ball, kPaper.Shade(0.95), kFold, 1.4, 0.5);
  // Creases and bits of the ruling.
  const Pt creases[5][3] = {{{-12, -6}, {-3, -2}, {2, -10}},
                            {{4, -11}, {6, -1}, {14, 2}},
                            {{-13, 5}, {-4, 3}, {-1, 12}},
                            {{3, 12}, {5, 4}, {12, 8}},
                            {{-6, -12}, {-2, -6}, {-8, 0}}};
  for (int j = 0; j < 5; ++j)
    k.Stroke(410 + j, {c + creases[j][0], c + creases[j][1], c + creases[j][2]}, false, Rgba::Grey(0.5), 1.0);
  k.Stroke(420, {c + Pt{-14, -1}, c + Pt{-6, -4}, c + Pt{6, -6}}, false, kRule, 0.9);
  k.Stroke(421, {c + Pt{-8, 8}, c + Pt{3, 7}, c + Pt{12, 10}}, false, kRule, 0.9);
  // Knocked-out face.
  const Pt eye = c + Pt{-5, -2};
  for (int e = 0; e < 2; ++e) {
    const Pt q = eye + Pt{e * 8.0, 0};
    k.Seg(430 + e, q + Pt{-2.2, -2.2}, q + Pt{2.2, 2.2}, kFold, 1.4);
    k.Seg(432 + e, q + Pt{2.2, -2.2}, q + Pt{-2.2, 2.2}, kFold, 1.4);
  }
  k.Stroke(434, {c + Pt{-4, 6}, c + Pt{-2, 7.2}, c + Pt{0, 6}, c + Pt{2, 7.2}, c + Pt{4, 6}}, false, kFold, 1.1);
}

// Whoosh marks behind the tail.
void DrawSpeedLines(Kit& k, int i) {
  for (int s = 0; s < 3; ++s) {
    const double x = 93 + ((i + s * 3) % 8) * 0.6;
    const double y = 12 + s * 8.0;
    k.Seg(300 + s, Pt{x, y}, Pt{x + 4.5, y}, Rgba::Grey(0.55), 1.0);
  }
}

void DrawPlaneSheet(Asset& asset) {
  Kit k(asset.canvas, "paper plane");
  DrawStrip(asset, 0, 0, 100, 50, 8, "fly", [&](int i) {
    const double ph = kTau * i / 8.0;
    View v;
    v.offset = Pt{0, 1.6 * std::sin(ph)};
    v.pitch = -0.035 * std::cos(ph);
    v.tilt = 0.36 + 0.05 * std::sin(ph);
    DrawSpeedLines(k, i);
    DrawPlane(k, v);
    DrawFace(k, v, false);
  });
  DrawStrip(asset, 0, 50, 100, 50, 7, "turn", [&](int i) {
    View v;
    v.yaw = kPi * (i + 1) / 7.0;
    v.offset = Pt{0, -1.0 * std::sin(v.yaw)};
    DrawPlane(k, v);
    DrawFace(k, v, false);
  });
  DrawStrip(asset, 0, 100, 100, 50, 4, "death", [&](int i) {
    if (i >= 2) {
      DrawPaperBall(k, i);
      return;
    }
    View v;
    const double t = (i + 1) / 3.0;
    v.crumple = Ease(t);
    v.seed = 3;
    v.pitch = 0.35 * t;
    v.yaw = 0.25 * t;
    DrawPlane(k, v);
    DrawFace(k, v, true);
  });
}

}  // namespace

static AssetRegistrar plane_sheet("grey_plane_sprite_sheet.png", 800, 150, &DrawPlaneSheet);

}  // namespace chars
}  // namespace assetgen
