#pragma once
// From game vertices to snapped screen vertices: [x y z 1] x World x View x Projection, divided by w,
// then the viewport X = (ndc.x + 1) * 400, Y = (1 - ndc.y) * 300 (pixel centres at integers).
// The product is formed and applied in double precision, so that the only rounding that decides a pixel
// is the snap to 1/256 pixel. There is no depth clipping.
#include "platform/graphics_device.h"
#include "platform/matrix.h"
#include "platform/raster/rasterizer.h"
#include "platform/types.h"

namespace plat::raster {

struct Transform {
  double m[4][4];
};

Transform Combine(const Mat4& world, const Mat4& view, const Mat4& projection);

// Screen position of a point in pixels; false when w <= 0 or the result is not a number.
bool Project(const Transform& t, double x, double y, double z, double& sx, double& sy);

// False when the vertex cannot be drawn: w <= 0, not a number, or more than 2^21 pixels off the target
// (the limit that keeps the exact coverage arithmetic inside 64 bits).
bool ToScreen(const Transform& t, const Vertex& v, ScreenVertex& out);

}  // namespace plat::raster
