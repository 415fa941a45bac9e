#include <cstddef>

#include "core/game.h"

namespace {

struct Row {
  std::int32_t running;
  cStateEntry entry;
};

using G = cGame;

// The running state of every screen with its functions. A screen whose functions are not built has null
// entries: it is never entered, runs the level update and draws only the clear.
// Columns: enter, update, render, draws the cursor, clears to black before its render.
const Row kStates[] = {
    {2, {nullptr, nullptr, nullptr, true, false}},    // title menu
    {4, {nullptr, nullptr, nullptr, true, false}},    // options
    {6, {nullptr, nullptr, nullptr, true, false}},    // controls
    {8, {nullptr, nullptr, nullptr, true, false}},    // versus controls
    {10, {nullptr, nullptr, nullptr, true, false}},   // tutorial prompt
    {12, {nullptr, &G::UpdateLevel, &G::RenderLevel, false, false}},  // level hub
    {14, {nullptr, nullptr, nullptr, true, true}},    // credits
    {16, {nullptr, nullptr, nullptr, true, false}},   // score tally
    {18, {nullptr, nullptr, nullptr, false, false}},  // ending
    {20, {nullptr, nullptr, nullptr, true, true}},    // winner screen
    {22, {nullptr, nullptr, nullptr, true, true}},    // lose screen
    {24, {nullptr, &G::UpdateLevel, &G::RenderLevel, false, false}},  // versus level
    {26, {nullptr, &G::UpdateLevel, &G::RenderLevel, false, false}},  // tutorial
    {28, {nullptr, nullptr, nullptr, true, false}},   // versus menu
    {30, {nullptr, nullptr, nullptr, false, false}},  // empty screen
    {32, {nullptr, nullptr, nullptr, true, false}},   // empty screen
    {34, {nullptr, nullptr, nullptr, true, false}},   // versus level select
    {36, {nullptr, nullptr, nullptr, true, false}},   // match settings
    {38, {nullptr, nullptr, nullptr, true, false}},   // crayon select
    {40, {nullptr, &G::UpdateLevel, &G::RenderLevel, false, false}},  // Grass1
    {42, {nullptr, &G::UpdateLevel, &G::RenderLevel, false, false}},  // Grass3
    {44, {nullptr, &G::UpdateLevel, &G::RenderLevel, false, false}},  // Grass2
    {50, {nullptr, &G::UpdateLevel, &G::RenderLevel, false, false}},  // Desert1
    {52, {nullptr, &G::UpdateLevel, &G::RenderLevel, false, false}},  // Desert3
    {58, {nullptr, &G::UpdateLevel, &G::RenderLevel, false, false}},  // bonus level 1
    {60, {nullptr, &G::UpdateLevel, &G::RenderLevel, false, false}},  // Snow1
    {62, {nullptr, &G::UpdateLevel, &G::RenderLevel, false, false}},  // snowlevel1
    {68, {nullptr, &G::UpdateLevel, &G::RenderLevel, false, false}},  // bonus level 2
    {70, {nullptr, &G::UpdateLevel, &G::RenderLevel, false, false}},  // overworld
};

}  // namespace

const cStateEntry* FindStateEntry(std::int32_t state) {
  for (const Row& row : kStates) {
    if (row.running == state) return &row.entry;
  }
  return nullptr;
}

bool IsLevelEnterState(std::int32_t state) {
  switch (state) {
    case 13: case 25: case 27: case 41: case 43: case 45: case 51:
    case 53: case 59: case 61: case 63: case 69: case 71:
      return true;
    default:
      return false;
  }
}
