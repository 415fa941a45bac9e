#pragma once
// Frame scaling: amounts per 1/60 s turned into the amount for the current frame, by the frame timer.
#include <cstdint>

#include "core/base/value_types.h"

// value x the frame's elapsed seconds x 60, formed in extended precision and rounded once.
float TimeScale(float value);
// v scaled by the elapsed seconds, then by 60, each step rounded.
cVector2 TimeScaleVector(const cVector2& v);
// A frame's distance in whole pixels, truncated toward zero; 0 when it is not a number, and held within
// +-2^31, beyond which no position could tell the difference.
double WholePixels(float distance);
// A position worked out in whole pixels, held within +-2^29 so that sums of positions, offsets and sizes
// stay in the int32 range: a frame of any length (a machine resumed from suspend) moves an entity as far
// as its speed says, but never out of range.
std::int32_t ClampPosition(double position);
