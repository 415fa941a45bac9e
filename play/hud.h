#pragma once
// Helpers shared by the level render and the HUD.
#include <cstdint>

// Whole seconds of a clock's time left, truncated toward zero and never below 0.
std::int32_t WholeSeconds(float seconds);
