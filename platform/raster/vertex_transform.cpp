#include "platform/raster/vertex_transform.h"

#include <cmath>

namespace plat::raster {

namespace {
constexpr double kPositionLimit = 2097152.0;  // 2^21 pixels

Transform FromMat4(const Mat4& m) {
  Transform r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) r.m[i][j] = m.m[i][j];
  return r;
}

Transform Multiply(const Transform& a, const Transform& b) {
  Transform r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      double sum = 0.0;
      for (int k = 0; k < 4; ++k) sum += a.m[i][k] * b.m[k][j];
      r.m[i][j] = sum;
    }
  return r;
}
}  // namespace

Transform Combine(const Mat4& world, const Mat4& view, const Mat4& projection) {
  return Multiply(Multiply(FromMat4(world), FromMat4(view)), FromMat4(projection));
}

bool Project(const Transform& t, double x, double y, double z, double& sx, double& sy) {
  const auto& m = t.m;
  const double cx = x * m[0][0] + y * m[1][0] + z * m[2][0] + m[3][0];
  const double cy = x * m[0][1] + y * m[1][1] + z * m[2][1] + m[3][1];
  const double cw = x * m[0][3] + y * m[1][3] + z * m[2][3] + m[3][3];
  if (!(cw > 0.0)) return false;
  // The game's transforms are affine (w is 1), and a division by 1 changes nothing: it is left out.
  const double nx = cw == 1.0 ? cx : cx / cw, ny = cw == 1.0 ? cy : cy / cw;
  sx = (nx + 1.0) * (kFrameWidth / 2);
  sy = (1.0 - ny) * (kFrameHeight / 2);
  return sx - sx == 0.0 && sy - sy == 0.0;  // finite
}

namespace {
// Nearest integer, halves rounded up; |x| is at most 2^29 here.
std::int64_t RoundHalfUp(double x) {
  const double t = x + 0.5;
  auto f = static_cast<std::int64_t>(t);
  if (static_cast<double>(f) > t) --f;
  return f;
}
}  // namespace

bool ToScreen(const Transform& t, const Vertex& v, ScreenVertex& out) {
  double sx = 0.0, sy = 0.0;
  if (!Project(t, v.x, v.y, v.z, sx, sy)) return false;
  // Written so that a not-a-number position fails too.
  if (!(std::fabs(sx) <= kPositionLimit && std::fabs(sy) <= kPositionLimit)) return false;
  out.x = RoundHalfUp(sx * kSubOne);
  out.y = RoundHalfUp(sy * kSubOne);
  out.u = v.u;
  out.v = v.v;
  out.argb = v.argb;
  return true;
}

}  // namespace plat::raster
