#pragma once
// Small value types and helpers shared by every subsystem.
#include <cstdint>

struct cVector2 {
  float x = 0.0f, y = 0.0f;
  cVector2() = default;
  cVector2(float ax, float ay) : x(ax), y(ay) {}
  // Makes this vector unit length ((0, 0) stays (0, 0)); out receives a copy of the result.
  cVector2& Normalize(cVector2& out);
  // out = this * factor; this vector is unchanged.
  cVector2& Scale(cVector2& out, float factor) const;
};

struct cPoint {
  std::int32_t x = 0, y = 0;
  cPoint() = default;
  cPoint(std::int32_t ax, std::int32_t ay) : x(ax), y(ay) {}
  // out = this + v, each component of v truncated toward zero first.
  cPoint& AddVector(cPoint& out, const cVector2& v) const;
};

// A texture rectangle in 0..1, left and top at the texture's top-left corner.
struct cUVRect {
  float left = 0.0f, right = 1.0f, top = 0.0f, bottom = 1.0f;
  cUVRect() = default;
  cUVRect(const float& l, const float& r, const float& t, const float& b);
  bool operator==(const cUVRect& other) const;
};

// a + b held at the i32 limits instead of wrapping: progress counters come from save files too.
std::int32_t SaturatingAdd(std::int32_t a, std::int64_t b);

std::uint32_t RandomInt(std::uint32_t n, std::uint32_t base);
float RandomFloat();
std::uint32_t RandomColour();
std::uint32_t ColourAddAlpha(std::uint32_t colour, std::int8_t delta);
