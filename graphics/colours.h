#pragma once
// Named opaque colours (0xAARRGGBB) shared by the screens, the HUD and the level's pictures.
#include <cstdint>

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kRed = 0xFFFF0000u;
constexpr std::uint32_t kGreen = 0xFF00FF00u;
constexpr std::uint32_t kBlue = 0xFF0000FFu;
constexpr std::uint32_t kYellow = 0xFFFFFF00u;
constexpr std::uint32_t kOrange = 0xFFFF8000u;
constexpr std::uint32_t kGrey = 0xFF808080u;
