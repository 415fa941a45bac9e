#pragma once
// Turning the map objects of a level file into the things they name, once the level's tile map is filled
// and its players exist.
#include <cstdint>

#include "core/commands.h"
#include "levels/level_file.h"

class cGame;

// Places a player or makes the object one map-object element names. The objects register themselves in
// their class lists, which own them; nothing is kept here.
void CreateMapObject(cGame& game, const cMapObjectDesc& object);

// The command of a power-up of this colour: the six crayon colours have their own, any other colour
// reports the missing callback when touched.
Command PowerUpCommand(std::uint32_t colour);
