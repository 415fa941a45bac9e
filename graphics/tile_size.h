#pragma once
// The level's grid: every tile-map cell is a square of kTileSize pixels.
#include <cstdint>

constexpr std::int32_t kTileShift = 5;
constexpr std::int32_t kTileSize = 1 << kTileShift;

// The column or row of the cell that holds a pixel coordinate; rounds down, so a pixel left of or above
// the map gives a negative cell.
constexpr std::int32_t CellOf(std::int32_t pixel) { return pixel >> kTileShift; }
