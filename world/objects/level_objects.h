#pragma once
// The level objects' instance lists as a whole: emptied when the game ends, a level loads or the options
// open over a level, the break blocks restored over a restart, their pictures loaded and the exit's
// command set.
#include <cstdint>

#include "core/base/command.h"

// The lists an emptying leaves standing.
enum : std::uint32_t {
  kKeepBreakBlocks = 1u << 0,
  kKeepCannons = 1u << 1,
  kKeepHintAreas = 1u << 2,
};

// Deletes the triggers, hints, conveyors, cannons, collectibles, break blocks, drawn blocks and hint areas,
// except the lists kept.
void DeleteLevelObjects(std::uint32_t keep);
// The break blocks kept over a restart close their cells again in the reloaded map.
void RestoreBreakBlocks();
// The pictures and animations of the break blocks, conveyors, collectibles, drawn blocks, cannons and hint
// areas.
void LoadLevelObjectTextures();
// The first trigger, the level's exit, runs the command; nothing happens when the level has none.
void SetExitCommand(Command command);
