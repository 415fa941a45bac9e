/*
 * Builds the transforms that take a point from world to view to projected space, and applies them
 * to points. Because points are rows multiplied from the left, a chain is written in the order it
 * takes effect: world * view * projection.
 */
#pragma once
// 4x4 single-precision matrices in the row-vector convention (v' = v * M, translation in row 4).
#include <cmath>

namespace plat {

// Has no default values, so the builders start from Mat4 r{} or the identity to avoid reading
// indeterminate elements.
struct Mat4 {
  float m[4][4];
};

struct Vec3 {
  float x = 0.0f, y = 0.0f, z = 0.0f;
};

inline Mat4 MatrixIdentity() {
  Mat4 r{};
  for (int i = 0; i < 4; ++i) r.m[i][i] = 1.0f;
  return r;
}

inline Mat4 MatrixTranslation(float x, float y, float z) {
  Mat4 r = MatrixIdentity();
  r.m[3][0] = x;
  r.m[3][1] = y;
  r.m[3][2] = z;
  return r;
}

// Rotation about the z axis by angle radians.
inline Mat4 MatrixRotationZ(float angle) {
  // A positive angle turns +x towards +y: at a quarter turn (1, 0, 0) becomes about (0, 1, 0).
  Mat4 r = MatrixIdentity();
  const float c = std::cos(angle), s = std::sin(angle);
  r.m[0][0] = c;
  r.m[0][1] = s;
  r.m[1][0] = -s;
  r.m[1][1] = c;
  return r;
}

// The result applies a first and then b, so swapping the arguments generally changes the
// transform.
inline Mat4 MatrixMultiply(const Mat4& a, const Mat4& b) {
  Mat4 r{};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += a.m[i][k] * b.m[k][j];
      r.m[i][j] = sum;
    }
  return r;
}

// [x y z 1] * M, divided by the resulting w.
inline Vec3 Vec3TransformCoord(const Vec3& v, const Mat4& m) {
  const float x = v.x * m.m[0][0] + v.y * m.m[1][0] + v.z * m.m[2][0] + m.m[3][0];
  const float y = v.x * m.m[0][1] + v.y * m.m[1][1] + v.z * m.m[2][1] + m.m[3][1];
  const float z = v.x * m.m[0][2] + v.y * m.m[1][2] + v.z * m.m[2][2] + m.m[3][2];
  // Stays 1 for translations, rotations and view matrices; a perspective matrix makes it the view
  // depth. It is not tested for zero, so a point at depth 0 gives infinities or NaN.
  const float w = v.x * m.m[0][3] + v.y * m.m[1][3] + v.z * m.m[2][3] + m.m[3][3];
  return Vec3{x / w, y / w, z / w};
}

// Left-handed look-at view matrix.
inline Mat4 MatrixLookAtLH(const Vec3& eye, const Vec3& at, const Vec3& up) {
  auto sub = [](const Vec3& a, const Vec3& b) { return Vec3{a.x - b.x, a.y - b.y, a.z - b.z}; };
  auto cross = [](const Vec3& a, const Vec3& b) {
    return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  };
  auto dot = [](const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
  auto norm = [&](const Vec3& a) {
    const float len = std::sqrt(dot(a, a));
    // A zero vector is returned as it is, avoiding a division by zero; eye equal to at, or up
    // parallel to the view direction, then leaves zero axes in the matrix.
    return len == 0.0f ? a : Vec3{a.x / len, a.y / len, a.z / len};
  };
  const Vec3 zaxis = norm(sub(at, eye));
  const Vec3 xaxis = norm(cross(up, zaxis));
  const Vec3 yaxis = cross(zaxis, xaxis);
  Mat4 r = MatrixIdentity();
  r.m[0][0] = xaxis.x;
  r.m[0][1] = yaxis.x;
  r.m[0][2] = zaxis.x;
  r.m[1][0] = xaxis.y;
  r.m[1][1] = yaxis.y;
  r.m[1][2] = zaxis.y;
  r.m[2][0] = xaxis.z;
  r.m[2][1] = yaxis.z;
  r.m[2][2] = zaxis.z;
  // Moves the eye to the origin, measured along the new axes.
  r.m[3][0] = -dot(xaxis, eye);
  r.m[3][1] = -dot(yaxis, eye);
  r.m[3][2] = -dot(zaxis, eye);
  return r;
}

// Left-handed perspective projection: yScale = cot(fovY / 2), xScale = yScale / aspect.
inline Mat4 MatrixPerspectiveFovLH(float fovY, float aspect, float zn, float zf) {
  Mat4 r{};
  const float yScale = 1.0f / std::tan(fovY * 0.5f);
  const float xScale = yScale / aspect;
  r.m[0][0] = xScale;
  r.m[1][1] = yScale;
  // Depth maps to 0 at zn and 1 at zf. With zn 1 and zf 5 this is 1.25 and the offset below -1.25,
  // so z = 5 gives (6.25 - 1.25) / 5 = 1.
  r.m[2][2] = zf / (zf - zn);
  r.m[2][3] = 1.0f;
  r.m[3][2] = -zn * zf / (zf - zn);
  return r;
}

}  // namespace plat
