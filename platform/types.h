#pragma once
// Small value types shared by the platform layer and the game.
#include <cstdint>

namespace plat {

using HResult = std::int32_t;
constexpr HResult kOk = 0;
constexpr HResult kFail = static_cast<HResult>(0x80004005u);

using Argb = std::uint32_t;

struct Rect {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// The one vertex format of the game: position in pixels (z is always 0), colour, texture coordinates.
struct Vertex {
  float x = 0.0f, y = 0.0f, z = 0.0f;
  std::uint32_t argb = 0xFFFFFFFFu;
  float u = 0.0f, v = 0.0f;
};
static_assert(sizeof(Vertex) == 24, "vertex layout must stay 24 bytes");

}  // namespace plat
