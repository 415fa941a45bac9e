/*
 * Turns speeds into per-frame amounts and keeps pixel positions in range. With no frame timer the
 * elapsed time counts as 0.
 */
#include "world/time_scale.h"

#include <algorithm>
#include <cmath>

#include "core/base/globals.h"
#include "core/base/timer.h"

float TimeScale(float value) {
  const float elapsed = g_FrameTimer ? g_FrameTimer->GetElapsed() : 0.0f;
  // In a frame of 1/30 s, 2.0 becomes 4.0.
  return static_cast<float>(static_cast<long double>(value) * static_cast<long double>(elapsed) * 60.0L);
}

cVector2 TimeScaleVector(const cVector2& v) {
  const float elapsed = g_FrameTimer ? g_FrameTimer->GetElapsed() : 0.0f;
  cVector2 perFrame;
  v.Scale(perFrame, elapsed);
  cVector2 out;
  perFrame.Scale(out, 60.0f);
  return out;
}

double WholePixels(float distance) {
  constexpr double kLimit = 2147483648.0;
  // std::clamp would let a NaN through.
  if (std::isnan(distance)) return 0.0;
  return std::clamp(std::trunc(static_cast<double>(distance)), -kLimit, kLimit);
}

std::int32_t ClampPosition(double position) {
  constexpr double kLimit = 1 << 29;
  // Clamped before the cast, since converting an out-of-range double is undefined.
  return static_cast<std::int32_t>(std::clamp(position, -kLimit, kLimit));
}
