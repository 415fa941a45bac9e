#pragma once
// What the levels add beside their files, as one ordered list per level: rows of break blocks, signs,
// thought bubbles, cannons and doors. The enter steps place a level's list after the level's load.
#include <cstddef>
#include <cstdint>

#include "core/commands.h"

class cGame;

enum class eExtraKind : std::uint8_t {
  kBreakRow,   // count break blocks from (x, y) to the right
  kSign,       // a sign picture (cHint) of a kind, with world, stage, style and sign text
  kBubble,     // a thought bubble (cHintSystem) over a circle of the radius
  kCannon,     // a cannon with its direction, power and release flag
  kDoor,       // a power-up of a fixed colour that runs a command
  kSaveDoor,   // a door that stands only when the first save file reads
  kLevelDoor,  // an overworld door and its sign, white and beaten-looking once its level is completed
};

struct cLevelExtra {
  eExtraKind kind;
  std::int32_t x, y;
  std::int32_t count;  // break row: blocks; bubble: radius
  std::int32_t look;   // sign or bubble kind; level door: the sign kind while not beaten
  std::int32_t world, stage, style, text;
  float directionX, directionY, power;
  std::uint8_t release;
  std::uint32_t colour;
  Command command;
  std::int32_t completionFlag;  // level door: the completion flag tested
  std::int32_t beatenLook;      // level door: the sign kind once beaten
  std::int32_t signX;           // level door: the sign's x (its y is fixed)
};

// The extras of a running level state, in placing order; none for a level without extras.
const cLevelExtra* LevelExtras(std::int32_t running, std::size_t& count);
// Places the level's extras. The overworld's player position is set by its enter.
void PlaceLevelExtras(cGame& game, std::int32_t running);
