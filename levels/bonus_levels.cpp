// The two bonus levels, reached by the black power-up of Grass3 and of Desert1. A bonus level reads no
// file: it stays in the map of the level it was entered from, with that level's tiles, pictures, sounds
// and objects, and adds its own signs, enemies, power-ups and break blocks or conveyors. The first
// trigger of the earlier level becomes its exit, which ends it on the score tally.
#include <string>

#include "core/base/globals.h"
#include "core/commands.h"
#include "core/game.h"
#include "graphics/colours.h"
#include "play/registries.h"
#include "sound/sound_manager.h"
#include "world/drawing_tool.h"
#include "world/enemies/enemy.h"
#include "world/objects/break_block.h"
#include "world/objects/conveyor.h"
#include "world/objects/hint.h"
#include "world/objects/level_objects.h"
#include "world/objects/power_up.h"

namespace {

constexpr std::int32_t kBonusSeconds = 254;
constexpr std::int32_t kBonusDrawLimit = 75;
constexpr std::int32_t kExitSign = 18;
constexpr std::int32_t kNoDrawSign = 17;
constexpr std::int32_t kConveyorLeft = 0;
constexpr std::uint32_t kBrown = 0xFFAA5500u;

struct cPoint2 {
  std::int32_t x, y;
};
struct cBreakRowAt {
  std::int32_t x, y;
  std::uint32_t count;
};
struct cEnemyAt {
  std::uint32_t kind;
  std::int32_t x, y;
};
struct cConveyorAt {
  std::int32_t x, y, length;
};
struct cPowerUpAt {
  std::uint32_t colour;
  std::int32_t x, y;
  Command command;
};

struct cBonusLevel {
  const char* file;  // named, never read
  std::int32_t world, stage;
  std::int32_t running;
  // Where player 1 appears, standing on open floor of the earlier level's map: Grass3's floor row 49 below
  // the no-draw sign, Desert1's floor row 19 right of its no-draw sign.
  cPoint2 start;
  cPoint2 exitSign, noDrawSign;
  const cBreakRowAt* rows;
  std::size_t rowCount;
  const cEnemyAt* enemies;
  std::size_t enemyCount;
  const cConveyorAt* conveyors;
  std::size_t conveyorCount;
  const cPowerUpAt* powerUps;
  std::size_t powerUpCount;
};

const cBreakRowAt kBonus1Rows[] = {{1056, 1376, 3}, {544, 1280, 4}};

const cEnemyAt kBonus1Enemies[] = {
    {kEnemyBlackPen, 1408, 1472}, {kEnemyBlackPen, 640, 1472}, {kEnemyBlackPen, 96, 32},    {kEnemyBlackPen, 608, 448},
    {kEnemyBlackPen, 480, 1184},  {kEnemyBlackPen, 1312, 384}, {kEnemyBlackPen, 1280, 128}, {kEnemyChalk, 1120, 864},
    {kEnemyChalk, 320, 64},       {kEnemyChalk, 608, 608},     {kEnemyChalk, 288, 672},
};

const cPowerUpAt kBonus1PowerUps[] = {
    {kRed, 64, 384, PowerUpRed},
    {kRed, 224, 1536, PowerUpRed},
    {kGreen, 1440, 1536, PowerUpGreen},
    {kBrown, 64, 1248, PowerUpBrown},
};

const cEnemyAt kBonus2Enemies[] = {
    {kEnemyRedPen, 1056, 512},     {kEnemyRedPen, 5024, 96},    {kEnemyRedPen, 6752, 512},
    {kEnemyBlackPen, 1184, 384},   {kEnemyBlackPen, 1696, 512}, {kEnemyBlackPen, 2720, 512},
    {kEnemyBlackPen, 3712, 512},   {kEnemyBlackPen, 3968, 384}, {kEnemyBlackPen, 4576, 384},
    {kEnemyBlackPen, 4768, 224},   {kEnemyBlackPen, 4960, 96},  {kEnemyBlackPen, 5664, 96},
    {kEnemyBlackPen, 6016, 224},   {kEnemyBlackPen, 6368, 416}, {kEnemyChalk, 7872, 320},
    {kEnemyPaperPlane, 4288, 512},
};

const cConveyorAt kBonus2Conveyors[] = {{768, 608, 6}, {7136, 608, 11}};

const cPowerUpAt kBonus2PowerUps[] = {
    {kRed, 4288, 576, PowerUpRed},
    {kRed, 2208, 576, PowerUpRed},
};

template <typename T, std::size_t N>
constexpr std::size_t Count(const T (&)[N]) {
  return N;
}

const cBonusLevel kBonus1 = {
    "level1bonus.vekl",    2,           2,           states::kBonusLevel1, {160, 1472},
    {1072, 1248},          {352, 1376}, kBonus1Rows, Count(kBonus1Rows),   kBonus1Enemies,
    Count(kBonus1Enemies), nullptr,     0,           kBonus1PowerUps,      Count(kBonus1PowerUps)};

const cBonusLevel kBonus2 = {"level2bonus.vekl",
                             3,
                             2,
                             states::kBonusLevel2,
                             {416, 512},
                             {7824, 384},
                             {256, 384},
                             nullptr,
                             0,
                             kBonus2Enemies,
                             Count(kBonus2Enemies),
                             kBonus2Conveyors,
                             Count(kBonus2Conveyors),
                             kBonus2PowerUps,
                             Count(kBonus2PowerUps)};

void EnterBonusLevel(cGame& game, const cBonusLevel& level) {
  // The earlier level's map, pictures, sounds, effects and objects stay.
  ClearScreenRegistries(game, kClearFonts | kClearAnimations | kClearEntities | kClearButtons);
  game.OpenLevelFile(level.file);
  SetExitCommand(CompleteLevelAndTally);
  game.LoadHUD();
  game.m_LevelCountdown->Start(kBonusSeconds);
  game.LoadPauseMenu();
  // Written directly: the restart flag and the Zave mask stay as the earlier level left them.
  game.m_World = level.world;
  game.m_Stage = level.stage;
  game.m_LevelScore = 0;
  game.m_DrawingTool->Reset(kBonusDrawLimit);
  game.m_NewPlayerX = level.start.x;
  game.m_NewPlayerY = level.start.y;
  game.CreatePlayer();
  new cHint(kExitSign, level.exitSign.x, level.exitSign.y, 0, 0, 0, 0, 0);
  new cHint(kNoDrawSign, level.noDrawSign.x, level.noDrawSign.y, 0, 0, 0, 0, 0);
  for (std::size_t i = 0; i < level.rowCount; ++i) {
    cBreakBlock::CreateRow(level.rows[i].x, level.rows[i].y, level.rows[i].count);
  }
  game.LoadEnemyResources();
  for (std::size_t i = 0; i < level.enemyCount; ++i) {
    CreateEnemy(level.enemies[i].kind, game.m_EntityManager, level.enemies[i].x, level.enemies[i].y);
  }
  if (level.conveyorCount > 0) {
    game.LoadObjectResources();
    for (std::size_t i = 0; i < level.conveyorCount; ++i) {
      new cConveyor(level.conveyors[i].x, level.conveyors[i].y, level.conveyors[i].length, kConveyorLeft);
    }
  }
  for (std::size_t i = 0; i < level.powerUpCount; ++i) {
    const cPowerUpAt& p = level.powerUps[i];
    new cPowerUp(p.colour, p.x, p.y, p.command);
  }
  game.SetState(level.running);
  if (g_SoundManager) g_SoundManager->Play(static_cast<std::uint32_t>(game.m_MusicId));
}

}  // namespace

bool cGame::OpenLevelFile(std::string) { return true; }

void cGame::EnterBonusLevel1() { EnterBonusLevel(*this, kBonus1); }
void cGame::EnterBonusLevel2() { EnterBonusLevel(*this, kBonus2); }
