// The two bonus levels, entered through the black power-up of Grass3 and of Desert1 on stand-in maps:
// what each adds to the earlier level's map, where player 1 starts, the exit on the earlier level's first
// trigger, the fonts, a retry, and a level without triggers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/base/globals.h"
#include "graphics/font_manager.h"
#include "graphics/renderer.h"
#include "graphics/sprite.h"
#include "support/level_fixture.h"
#include "world/drawing_tool.h"
#include "world/enemies/enemy.h"
#include "world/objects/break_block.h"
#include "world/objects/conveyor.h"
#include "world/objects/hint.h"
#include "world/objects/power_up.h"
#include "world/player.h"

namespace {

using namespace states;

struct BonusCase {
  std::int32_t from, bonus;
  const char* music;
  std::int32_t world, stage;
  std::uint8_t meter;
  std::int32_t startX, startY, groundY;  // groundY: on the stand-in's flat floor
  std::size_t hints, breakBlocks, conveyors, powerUps, enemies;
};

// The stand-in maps: Grass3 has one sign of its own, no break blocks and two power-ups; Desert1 three
// rows of break blocks (14 blocks) and two power-ups.
const BonusCase kCases[] = {
    {kGrass3, kBonusLevel1, "GrassLand.mp3", 2, 2, 0, 160, 1472, 1488, 1 + 2, 7, 0, 2 + 4, 11},
    {kDesert1, kBonusLevel2, "DesertSands.mp3", 3, 2, 1, 416, 512, 528, 0 + 2, 14, 2, 2 + 2, 16},
};

std::vector<cPowerUp*> PowerUps() {
  std::vector<cPowerUp*> all;
  for (cTrigger* t : cAutoList<cTrigger>::All()) {
    if (auto* p = dynamic_cast<cPowerUp*>(t)) all.push_back(p);
  }
  return all;
}

std::vector<std::pair<std::int32_t, std::int32_t>> BreakBlockCells() {
  std::vector<std::pair<std::int32_t, std::int32_t>> cells;
  for (cBreakBlock* block : cAutoList<cBreakBlock>::All()) {
    cells.emplace_back(block->GetPicture().GetX() >> 5, block->GetPicture().GetY() >> 5);
  }
  std::sort(cells.begin(), cells.end());
  return cells;
}

class BonusLevelTest : public LevelAssetsGameTest {
 protected:
  void SetUp() override {
    const std::filesystem::path maps = std::filesystem::path(PLUMQUILL_TEST_FIXTURES) / "bonus_maps";
    for (const auto& file : std::filesystem::directory_iterator(maps)) {
      // In place of the game's own file of that name.
      const std::string level = assets.Level(file.path().filename().string());
      std::filesystem::remove(level);
      std::filesystem::copy_file(file.path(), level);
    }
    GameTest::SetUp();
  }

  // Enters the level and plays until player 1, standing on the black power-up, has entered the bonus level.
  void PlayIntoBonus(const BonusCase& c) {
    g_Game->SetState(Enter(c.from));
    for (int frame = 0; frame < 10 && g_Game->GetState() != c.bonus; ++frame) game.Frame();
    ASSERT_EQ(g_Game->GetState(), c.bonus);
  }
  bool Playing(const std::string& file) const {
    const std::vector<std::string> files = game.platform.audio.PlayingFiles();
    return std::find(files.begin(), files.end(), file) != files.end();
  }
};

TEST_F(BonusLevelTest, EachBonusLevelStaysInItsMapAndAddsItsOwnContent) {
  for (const BonusCase& c : kCases) {
    SCOPED_TRACE(c.bonus);
    PlayIntoBonus(c);
    EXPECT_EQ(g_Game->m_World, c.world);
    EXPECT_EQ(g_Game->m_Stage, c.stage);
    EXPECT_EQ(g_Game->m_LevelScore, 0);
    EXPECT_EQ(g_Game->m_LevelCountdown->GetRemaining(), 254.0f);
    EXPECT_EQ(g_Game->m_DrawingTool->GetLimit(), 75);
    EXPECT_EQ(g_Game->m_MeterEnabled, c.meter);
    EXPECT_EQ(g_Game->m_DrawsLeft, 100);
    EXPECT_TRUE(Playing(c.music));
    EXPECT_EQ(cAutoList<cHint>::Count(), c.hints);
    EXPECT_EQ(cAutoList<cBreakBlock>::Count(), c.breakBlocks);
    EXPECT_EQ(cAutoList<cConveyor>::Count(), c.conveyors);
    EXPECT_EQ(PowerUps().size(), c.powerUps);
    EXPECT_EQ(cAutoList<cEnemy>::Count(), c.enemies);

    // The earlier level's first power-up is the exit; its other triggers keep their commands.
    const std::vector<cPowerUp*> powerUps = PowerUps();
    ASSERT_GE(powerUps.size(), 2u);
    EXPECT_EQ(powerUps[0]->GetCallback(), &CompleteLevelAndTally);
    EXPECT_EQ(powerUps[1]->GetCallback(), &PowerUpBlack);

    // Fonts: the HUD's, the pause menu's three, then the HUD font id.
    cFontManager* fonts = g_Renderer->GetFontManager();
    EXPECT_EQ(fonts->GetFontCount(), 6u);
    EXPECT_EQ(g_Game->m_HudFontId, 5);
    EXPECT_EQ(fonts->GetFont(1)->CellHeight(), fonts->GetFont(3)->CellHeight()) << "Seriffic Grunge 27 twice";
    EXPECT_NE(fonts->GetFont(4)->CellHeight(), fonts->GetFont(3)->CellHeight()) << "Seriffic Grunge 24";
    EXPECT_NE(fonts->GetFont(2)->CellHeight(), fonts->GetFont(1)->CellHeight()) << "Gadzoox 34 bold";

    // Player 1 appears at the bonus level's start, lands on the floor and stays alive.
    ASSERT_NE(g_Game->m_Player1, nullptr);
    EXPECT_EQ(g_Game->m_Player1->GetX(), c.startX);
    EXPECT_EQ(g_Game->m_Player1->GetY(), c.startY);
    game.Frames(60);
    EXPECT_EQ(g_Game->GetState(), c.bonus);
    ASSERT_NE(g_Game->m_Player1, nullptr);
    EXPECT_FALSE(g_Game->m_Player1->IsDead());
    EXPECT_EQ(g_Game->m_Player1->GetY(), c.groundY);
  }
}

TEST_F(BonusLevelTest, BonusLevelOnesBreakBlockRowsStandOnTheirCells) {
  PlayIntoBonus(kCases[0]);
  const std::vector<std::pair<std::int32_t, std::int32_t>> expected = {{17, 40}, {18, 40}, {19, 40}, {20, 40},
                                                                       {33, 43}, {34, 43}, {35, 43}};
  EXPECT_EQ(BreakBlockCells(), expected);
}

TEST_F(BonusLevelTest, TouchingTheExitEndsTheBonusLevelOnTheScoreTally) {
  for (const BonusCase& c : kCases) {
    SCOPED_TRACE(c.bonus);
    PlayIntoBonus(c);
    std::int32_t area[3] = {};
    PowerUps()[0]->GetArea(area);
    // Player 1's contact circle is centred 32 pixels right of and 64 below its position.
    g_Game->m_Player1->SetPosition(area[0] - 32, area[1] - 64);
    game.Frame();
    EXPECT_EQ(g_Game->GetState(), Enter(kScoreTally));
    // Nothing was drawn: the tally adds the whole draw bonus, 2 x 100.
    const std::int32_t score = g_Game->m_Score;
    game.Frame();
    EXPECT_EQ(g_Game->GetState(), kScoreTally);
    EXPECT_EQ(g_Game->m_Score, score + 200);
  }
}

TEST_F(BonusLevelTest, ARetryAddsTheObjectsAgainBesideTheOldOnesAndKeepsTheExit) {
  const BonusCase& c = kCases[0];
  PlayIntoBonus(c);
  cPowerUp* exit = PowerUps()[0];
  // A restart: the break-block rows make no new blocks, everything else is added again.
  g_Game->m_Restart = 1;
  g_Game->SetState(Enter(kBonusLevel1));
  game.Frame();
  ASSERT_EQ(g_Game->GetState(), kBonusLevel1);
  EXPECT_EQ(cAutoList<cHint>::Count(), c.hints + 2);
  EXPECT_EQ(PowerUps().size(), c.powerUps + 4);
  EXPECT_EQ(cAutoList<cBreakBlock>::Count(), c.breakBlocks);
  EXPECT_EQ(cAutoList<cEnemy>::Count(), c.enemies) << "the entities are made anew";
  EXPECT_EQ(PowerUps()[0], exit);
  EXPECT_EQ(exit->GetCallback(), &CompleteLevelAndTally);
}

TEST_F(BonusLevelTest, WithoutTriggersTheBonusLevelHasNoExit) {
  PlayIntoBonus(kCases[1]);
  cAutoList<cTrigger>::DeleteAll();
  g_Game->SetState(Enter(kBonusLevel2));
  game.Frame();
  ASSERT_EQ(g_Game->GetState(), kBonusLevel2);
  // The bonus level's own power-ups come after the exit is chosen: none of them becomes one.
  const std::vector<cPowerUp*> powerUps = PowerUps();
  ASSERT_EQ(powerUps.size(), 2u);
  for (cPowerUp* p : powerUps) EXPECT_EQ(p->GetCallback(), &PowerUpRed);
}

// The start points on the game's own maps: player 1 stands on open floor there and stays alive.
class BonusOnGameMapsTest : public LevelAssetsGameTest {};

TEST_F(BonusOnGameMapsTest, PlayerOneStandsOnTheFloorAtEachStartPoint) {
  for (const BonusCase& c : kCases) {
    SCOPED_TRACE(c.bonus);
    g_Game->SetState(Enter(c.from));
    game.Frame();
    ASSERT_EQ(g_Game->GetState(), c.from) << "the host level did not load";
    ASSERT_GT(g_Game->m_LevelWidth, c.startX + 64) << "the host level is too narrow for the start point";
    ASSERT_GT(g_Game->m_LevelHeight, c.startY + 96) << "the host level is too low for the start point";
    PowerUpBlack();
    game.Frame();
    ASSERT_EQ(g_Game->GetState(), c.bonus);
    game.Frames(30);
    ASSERT_NE(g_Game->m_Player1, nullptr);
    EXPECT_FALSE(g_Game->m_Player1->IsDead());
    EXPECT_EQ(g_Game->m_Player1->GetX(), c.startX);
    EXPECT_EQ(g_Game->m_Player1->GetY(), c.startY);
  }
}

}  // namespace
