/*
 * Turns amounts per 1/60 second into amounts for this frame: with 0.05 seconds elapsed, 2 becomes
 * 6; without a frame timer the result is 0.
 */
#include "world/time_scale.h"

#include "core/globals.h"
#include "core/timer.h"

float TimeScale(float value) {
  const float elapsed = g_FrameTimer ? g_FrameTimer->GetElapsed() : 0.0f;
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
