/*
 * Implements the arithmetic behind the small value types, along with saturating addition, random
 * values and alpha changes. Several methods write their result to an out parameter and return a
 * reference to it, so calls can be chained.
 */
#include "core/base/value_types.h"

#include <cmath>
#include <limits>

#include "platform/crt.h"

cVector2& cVector2::Normalize(cVector2& out) {
  const float length = std::sqrt(x * x + y * y);
  // Dividing by a zero length would give NaN components.
  if (length == 0.0f) {
    x = 0.0f;
    y = 0.0f;
  } else {
    x /= length;
    y /= length;
  }
  out = *this;
  return out;
}

cVector2& cVector2::Scale(cVector2& out, float factor) const {
  out = cVector2(x * factor, y * factor);
  return out;
}

// The sum is formed in 64 bits and then clamped: 2147483647 + 1 stays 2147483647.
std::int32_t SaturatingAdd(std::int32_t a, std::int64_t b) {
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}

// (10, 10) plus (-1.7, 2.9) gives (9, 12).
cPoint& cPoint::AddVector(cPoint& out, const cVector2& v) const {
  out = cPoint(x + static_cast<std::int32_t>(v.x), y + static_cast<std::int32_t>(v.y));
  return out;
}

// Each edge is limited on its outer side only: a left of -0.2 becomes 0 and a right of 1.3 becomes
// 1.
cUVRect::cUVRect(const float& l, const float& r, const float& t, const float& b)
    : left(l < 0.0f ? 0.0f : l), right(r > 1.0f ? 1.0f : r), top(t < 0.0f ? 0.0f : t), bottom(b > 1.0f ? 1.0f : b) {}

bool cUVRect::operator==(const cUVRect& other) const {
  return left == other.left && right == other.right && top == other.top && bottom == other.bottom;
}

// Yields base to base + n - 1, so RandomInt(3, 5) gives 5, 6 or 7.
std::uint32_t RandomInt(std::uint32_t n, std::uint32_t base) {
  // n is at least 1 at every call site; treat 0 as 1 rather than divide by zero.
  if (n == 0) n = 1;
  return static_cast<std::uint32_t>(plat::Rand()) % n + base;
}

// A draw of 32767 gives exactly 1.0, so callers must not assume a result below 1.
float RandomFloat() { return static_cast<float>(static_cast<double>(plat::Rand()) / 32767.0); }

// The draws run blue, green, red; changing their order changes the colour a given random sequence
// produces. Alpha is always full.
std::uint32_t RandomColour() {
  const std::uint32_t blue = static_cast<std::uint32_t>(plat::Rand()) % 256;
  const std::uint32_t green = static_cast<std::uint32_t>(plat::Rand()) % 256;
  const std::uint32_t red = static_cast<std::uint32_t>(plat::Rand()) % 256;
  return 0xFF000000u | (red << 16) | (green << 8) | blue;
}

// Changes alpha alone and clamps it: 0xF0 plus 32 would be 272 and becomes 255.
std::uint32_t ColourAddAlpha(std::uint32_t colour, std::int8_t delta) {
  int a = static_cast<int>(colour >> 24) + delta;
  if (a < 0) a = 0;
  if (a >= 255) a = 255;
  return (colour & 0x00FFFFFFu) | (static_cast<std::uint32_t>(a) << 24);
}
