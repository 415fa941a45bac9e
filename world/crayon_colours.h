#pragma once
// Crayon colours. A single player's colour is its power-up (white for none); a versus crayon is red,
// green or blue.
#include <cstdint>

enum : std::uint32_t {
  kCrayonWhite = 0xFFFFFFFFu,
  kCrayonYellow = 0xFFFFFF00u,
  kCrayonRed = 0xFFFF0000u,
  kCrayonGreen = 0xFF00FF00u,
  kCrayonBlue = 0xFF0000FFu,
  kCrayonPurple = 0xFF8000FFu,
  kCrayonBrown = 0xFFAA5500u,
  kCrayonBlack = 0xFF000000u,
};
