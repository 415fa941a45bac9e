/*
 * Keeps one constant list of extras per level state and turns its rows into live objects. Builder
 * functions fill one wide row type, so signs, doors, cannons and block rows can share a list, and
 * kExtras ties each running state to its list. PlaceLevelExtras looks the list up and hands its
 * rows in order to Place, which picks the constructor by kind. A list must be placed after the
 * level's load, because loading clears the level objects.
 */
#include "levels/level_extras.h"

#include "core/game.h"
#include "core/states.h"
#include "graphics/colours.h"
#include "world/objects/break_block.h"
#include "world/objects/cannon.h"
#include "world/objects/hint.h"
#include "world/objects/power_up.h"

namespace {

using namespace states;

constexpr std::uint32_t kWhiteDoor = kWhite;
constexpr std::uint32_t kBlackDoor = kBlack;
constexpr std::int32_t kOverworldDoorY = 800;
constexpr std::int32_t kOverworldSignY = 640;

constexpr cLevelExtra BreakRow(std::int32_t x, std::int32_t y, std::int32_t count) {
  // The values go in by position, so a field added to or moved in cLevelExtra has to be matched in
  // each builder here, or later values land in the wrong field.
  return {eExtraKind::kBreakRow, x, y, count, 0, 0, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0, 0, nullptr, 0, 0, 0};
}
// A sign; its number argument is always 0.
constexpr cLevelExtra Sign(std::int32_t kind, std::int32_t x, std::int32_t y, std::int32_t world = 0,
                           std::int32_t stage = 0, std::int32_t style = 0, std::int32_t text = 0) {
  return {eExtraKind::kSign, x, y, 0, kind, world, stage, style, text, 0.0f, 0.0f, 0.0f, 0, 0, nullptr, 0, 0, 0};
}
constexpr cLevelExtra Bubble(std::int32_t x, std::int32_t y, std::int32_t radius, std::int32_t kind) {
  return {eExtraKind::kBubble, x, y, radius, kind, 0, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0, 0, nullptr, 0, 0, 0};
}
constexpr cLevelExtra CannonAt(std::int32_t x, std::int32_t y, float dx, float dy, float power, std::uint8_t release) {
  return {eExtraKind::kCannon, x, y, 0, 0, 0, 0, 0, 0, dx, dy, power, release, 0, nullptr, 0, 0, 0};
}
constexpr cLevelExtra Door(std::int32_t x, std::int32_t y, std::uint32_t colour, Command command) {
  return {eExtraKind::kDoor, x, y, 0, 0, 0, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0, colour, command, 0, 0, 0};
}
// Differs from Door in its kind alone; the save file is tested at placing time, not here.
constexpr cLevelExtra SaveDoor(std::int32_t x, std::int32_t y, std::uint32_t colour, Command command) {
  return {eExtraKind::kSaveDoor, x, y, 0, 0, 0, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0, colour, command, 0, 0, 0};
}
// The beaten look comes first in the arguments, yet the row's look field holds the not-beaten one:
// for Grass3's 16, 20, look is 20 and beatenLook is 16. The colour stays 0 because Place picks it
// from the flag. The doors listed are 256 apart, to match the player's start positions in
// EnterOverworld.
constexpr cLevelExtra LevelDoor(std::int32_t flag, std::int32_t doorX, Command command, std::int32_t beatenLook,
                                std::int32_t notBeatenLook, std::int32_t signX, std::int32_t world, std::int32_t stage,
                                std::int32_t style, std::int32_t text) {
  return {eExtraKind::kLevelDoor,
          doorX,
          kOverworldDoorY,
          0,
          notBeatenLook,
          world,
          stage,
          style,
          text,
          0.0f,
          0.0f,
          0.0f,
          0,
          0,
          command,
          flag,
          beatenLook,
          signX};
}

const cLevelExtra kTutorialExtras[] = {
    BreakRow(6176, 512, 5),    BreakRow(6208, 672, 4),    Bubble(192, 800, 300, 0),  Bubble(1344, 640, 250, 1),
    Bubble(2496, 640, 300, 6), Bubble(3712, 416, 250, 2), Bubble(5632, 576, 150, 3), Bubble(6080, 416, 100, 4),
    Bubble(6464, 416, 100, 7), Bubble(6912, 544, 150, 5),
};

const cLevelExtra kGrass1Extras[] = {BreakRow(1408, 2208, 4), BreakRow(800, 512, 4), BreakRow(1280, 1824, 7)};

// The no-drawing sign.
const cLevelExtra kGrass3Extras[] = {Sign(17, 272, 640)};

const cLevelExtra kDesert1Extras[] = {BreakRow(1888, 1344, 6), BreakRow(1088, 1376, 3), BreakRow(480, 1312, 5)};

// Desert3 places its sign before its row.
const cLevelExtra kDesert3Extras[] = {Sign(17, 272, 704), BreakRow(1632, 832, 5)};

// The directions are not unit vectors: -10, -100 is about 100 long and -20, -30 about 36. They
// reach cCannon unchanged, with the power as a separate value.
const cLevelExtra kSnow1Extras[] = {
    BreakRow(1760, 1536, 6),
    BreakRow(864, 864, 4),
    BreakRow(864, 896, 4),
    CannonAt(3168, 1536, -10.0f, -100.0f, 35.0f, 0),
    CannonAt(2912, 928, 10.0f, -50.0f, 25.0f, 0),
    CannonAt(3264, 640, -20.0f, -30.0f, 20.0f, 0),
    CannonAt(2176, 288, -100.0f, -50.0f, 25.0f, 0),
    CannonAt(64, 1344, 22.0f, -70.0f, 25.0f, 0),
};

// The blank "SELECT A LEVEL" sign, then each door with its sign; sign kinds 14 / 13 draw-level pictures
// (beaten / not), 16 / 20 the no-draw ones.
const cLevelExtra kOverworldExtras[] = {
    Sign(0, 240, 960, 0, 0, 4, 6),
    LevelDoor(cGame::kTutorial, 176, StartTutorial, 14, 13, 112, 0, 0, 1, 4),
    LevelDoor(cGame::kGrass1, 432, StartGrass1, 14, 13, 368, 1, 1, 1, 0),
    LevelDoor(cGame::kGrass3, 688, StartGrass3, 16, 20, 624, 2, 1, 2, 0),
    LevelDoor(cGame::kDesert1, 944, StartDesert1, 14, 13, 880, 2, 2, 2, 0),
    LevelDoor(cGame::kDesert3, 1200, StartDesert3, 16, 20, 1136, 3, 1, 3, 0),
    LevelDoor(cGame::kSnow1, 1456, StartSnow1, 14, 13, 1392, 3, 2, 3, 0),
};

// Each door's sign has an x 64 less and a y 128 less than the door, as 32, 256 goes with 96, 384;
// the sign at 336, 128 has no door.
const cLevelExtra kHubExtras[] = {
    Sign(0, 32, 256, 0, 0, 5, 4),
    Door(96, 384, kGreen, StartTutorial),
    Sign(0, 640, 256, 0, 0, 10, 3),
    Door(704, 384, kOrange, OpenOptions),
    Sign(0, 336, 128, 0, 0, 11, 5),
    Sign(0, 224, 256, 0, 0, 4, 1),
    Door(288, 384, kRed, StartNewGameSlot1),
    Sign(0, 448, 256, 0, 0, 6, 2),
    SaveDoor(512, 384, kBlue, LoadSaveSlot1),
};

struct cExtrasOfLevel {
  std::int32_t running;
  const cLevelExtra* extras;
  std::size_t count;
};

// N comes from the array itself, so a row added to a list is counted without another edit.
template <std::size_t N>
constexpr cExtrasOfLevel Of(std::int32_t running, const cLevelExtra (&extras)[N]) {
  return {running, extras, N};
}

const cExtrasOfLevel kExtras[] = {
    Of(kTutorial, kTutorialExtras),   Of(kGrass1, kGrass1Extras),   Of(kGrass3, kGrass3Extras),
    Of(kDesert1, kDesert1Extras),     Of(kDesert3, kDesert3Extras), Of(kSnow1, kSnow1Extras),
    Of(kOverworld, kOverworldExtras), Of(kLevelHub, kHubExtras),
};

// Position and kind are passed apart from the row, because in a level-door row x and y belong to
// the door and look covers only the not-beaten case.
void PlaceSign(std::int32_t kind, std::int32_t x, std::int32_t y, const cLevelExtra& e) {
  new cHint(kind, x, y, e.world, e.stage, e.style, 0, e.text);
}

void Place(cGame& game, const cLevelExtra& e) {
  switch (e.kind) {
    case eExtraKind::kBreakRow:
      cBreakBlock::CreateRow(e.x, e.y, static_cast<std::uint32_t>(e.count));
      break;
    case eExtraKind::kSign:
      PlaceSign(e.look, e.x, e.y, e);
      break;
    case eExtraKind::kBubble:
      new cHintSystem(e.x, e.y, e.count, e.look);
      break;
    case eExtraKind::kCannon:
      new cCannon(e.x, e.y, e.directionX, e.directionY, e.power, e.release);
      break;
    case eExtraKind::kDoor:
      new cPowerUp(e.colour, e.x, e.y, e.command);
      break;
    case eExtraKind::kSaveDoor:
      // LoadGame is more than a test: it reads the save into the game, so EnterLevelHub resets the
      // progress only after placing the extras. When it fails, the sign from the row before stands
      // without a door.
      if (game.LoadGame("file1.sav")) new cPowerUp(e.colour, e.x, e.y, e.command);
      break;
    case eExtraKind::kLevelDoor: {
      // Only the value 1 counts as beaten. With Grass3's flag at 1, a white door goes to 688, 800
      // and sign 16 to 624, 640; with another value the door is black and the sign is kind 20.
      const bool beaten = game.m_Completed[e.completionFlag] == 1;
      new cPowerUp(beaten ? kWhiteDoor : kBlackDoor, e.x, e.y, e.command);
      PlaceSign(beaten ? e.beatenLook : e.look, e.signX, kOverworldSignY, e);
      break;
    }
  }
}

}  // namespace

// count is set on both paths, so a caller may loop on it without testing the pointer for null.
const cLevelExtra* LevelExtras(std::int32_t running, std::size_t& count) {
  for (const cExtrasOfLevel& level : kExtras) {
    if (level.running == running) {
      count = level.count;
      return level.extras;
    }
  }
  count = 0;
  return nullptr;
}

void PlaceLevelExtras(cGame& game, std::int32_t running) {
  std::size_t count = 0;
  const cLevelExtra* extras = LevelExtras(running, count);
  for (std::size_t i = 0; i < count; ++i) Place(game, extras[i]);
}
