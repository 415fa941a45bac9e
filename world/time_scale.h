#pragma once
// Frame scaling: amounts per 1/60 s turned into the amount for the current frame, by the frame timer.
#include "core/value_types.h"

// value x the frame's elapsed seconds x 60, formed in extended precision and rounded once.
float TimeScale(float value);
// v scaled by the elapsed seconds, then by 60, each step rounded.
cVector2 TimeScaleVector(const cVector2& v);
