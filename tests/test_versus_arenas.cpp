// The versus arena's enter: the arena of each level index with its camera, close-up limits and zoom-out
// depth, the crayons' colour, mass and run acceleration, the match timer, quick play's draw, an arena
// that cannot be loaded, and a scripted series through the next match to the winner screen. The arenas
// are small fixture levels written by the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include "core/base/globals.h"
#include "core/base/value_types.h"
#include "core/game.h"
#include "graphics/renderer.h"
#include "graphics/sprite.h"
#include "graphics/tile.h"
#include "graphics/tile_map.h"
#include "platform/crt.h"
#include "platform/headless/recording_audio.h"
#include "support/level_fixture.h"
#include "world/collision/collision_manager.h"
#include "world/enemies/enemy.h"
#include "world/objects/break_block.h"
#include "world/player.h"

namespace {

using namespace states;

// An arena of `width` x 10 cells: a floor along the bottom row, player 1 on the left, player 2 on the
// right, and a black pen in the middle when asked for.
std::string ArenaFile(int width, bool pen) {
  std::string foreground, background;
  for (int row = 0; row < 10; ++row) {
    for (int column = 0; column < width; ++column) {
      foreground += "256,";
      background += row == 9 ? "176," : "256,";
    }
    foreground += "\n";
    background += "\n";
  }
  return "<?xml version=\"1.0\"?>\n<Level tileset=\"grass_tiles.png\" background=\"grass_sky.png\" "
         "music=\"GrassLand.mp3\" width=\"" +
         std::to_string(width) + "\" height=\"10\">\n<Foreground>\n" + foreground + "</Foreground>\n<Background>\n" +
         background + "</Background>\n<MapThings>\n<Player x=\"64\" y=\"192\"/>\n<Zuzud x=\"512\" y=\"192\"/>\n" +
         (pen ? "<BlackPen x=\"288\" y=\"192\"/>\n" : "") + "</MapThings>\n</Level>\n";
}

const char* const kArenaFiles[7] = {"multilevel.xml", "multi1.xml", "multi2.xml", "multi3.xml",
                                    "multi4.xml",     "multi5.xml", "multi6.xml"};

class VersusArenas : public LevelGameTest {
 protected:
  void SetUp() override {
    LevelGameTest::SetUp();
    // Arena i is 20 + i cells wide, so the width tells which file was loaded.
    for (int i = 0; i < 7; ++i) assets.Write(std::string("assets/levels/") + kArenaFiles[i], ArenaFile(20 + i, i == 1));
    g_Game->SetState(kTitleMenu);
  }
  // Runs the frame whose enter step starts the match.
  void EnterArena() {
    g_Game->SetState(Enter(kVersusLevel));
    game.Frame();
  }
  cPlayer* P1() { return g_Game->m_Player1; }
  cPlayer* P2() { return g_Game->m_Player2; }
  int ArenaLoaded() { return g_Game->m_LevelWidth / 32 - 20; }
};

TEST_F(VersusArenas, EachIndexLoadsItsArenaWithItsCameraLimitsAndZoom) {
  const struct {
    int cameraX, cameraY;
    float depth;
    int limits[5];
  } arenas[7] = {
      {390, 100, 0.0f, {0, 0, 0, 0, 0}},
      {400, 200, 150.0f, {300, 128, 600, 672, 1100}},
      {632, 300, 300.0f, {400, 128, 704, 672, 1280}},
      {220, 300, 140.0f, {400, 160, 352, 672, 832}},
      {390, 300, 100.0f, {600, 160, 576, 1000, 1024}},
      {438, 200, 100.0f, {600, 160, 672, 3000, 960}},
      {400, 200, 130.0f, {600, 160, 544, 960, 1024}},
  };
  for (int index = 0; index < 7; ++index) {
    SCOPED_TRACE(index);
    g_Game->m_VersusLevelIndex = index;
    g_Game->m_MeterEnabled = 1;
    g_Game->m_MenuDemo = 1;
    EnterArena();
    ASSERT_EQ(g_Game->GetState(), kVersusLevel);
    EXPECT_EQ(ArenaLoaded(), index);
    EXPECT_EQ(g_Game->m_VersusCameraX, arenas[index].cameraX);
    EXPECT_EQ(g_Game->m_VersusCameraY, arenas[index].cameraY);
    EXPECT_EQ(g_Game->m_ZoomOutDepth, arenas[index].depth);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(g_Game->m_CloseUpLimits[i], arenas[index].limits[i]) << i;
    EXPECT_EQ(g_Game->m_MeterEnabled, 0) << "no drawing in a match";
    EXPECT_EQ(g_Game->m_MenuDemo, 0) << "the players' keys are live again";
    ASSERT_NE(P1(), nullptr);
    ASSERT_NE(P2(), nullptr);
    const std::vector<std::string> playing = game.platform.audio.PlayingFiles();
    EXPECT_EQ(std::count(playing.begin(), playing.end(), "GrassLand.mp3"), 1);

    // The versus camera holds the arena's position; players far apart zoom out up to the depth.
    game.Frame();
    const cPoint* camera = g_Renderer->GetCamera();
    EXPECT_EQ(camera->x, arenas[index].cameraX);
    EXPECT_EQ(camera->y, arenas[index].cameraY);
    P1()->m_Gravity = P2()->m_Gravity = 0;
    P1()->SetPosition(0, 100);
    P2()->SetPosition(1500, 100);
    for (int i = 0; i < 60; ++i) game.Frame();
    EXPECT_EQ(g_CameraZoom, arenas[index].depth);
  }
}

TEST_F(VersusArenas, ChosenCrayonsGiveColourMassAndRunAcceleration) {
  const struct {
    int crayon;
    std::uint32_t colour;
    float mass, acceleration;
  } crayons[] = {{0, 0xFFFF0000u, 2.0f, 0.015f},
                 {1, 0xFF00FF00u, 1.0f, 0.02f},
                 {2, 0xFF0000FFu, 0.75f, 0.04f},
                 {7, 0xFF0000FFu, 0.75f, 0.04f}};
  for (const auto& one : crayons) {
    for (const auto& two : crayons) {
      SCOPED_TRACE(std::to_string(one.crayon) + " vs " + std::to_string(two.crayon));
      g_Game->m_CrayonChoice[0] = one.crayon;
      g_Game->m_CrayonChoice[1] = two.crayon;
      EnterArena();
      ASSERT_EQ(g_Game->GetState(), kVersusLevel);
      EXPECT_EQ(P1()->GetSprite()->GetColour(), one.colour);
      EXPECT_EQ(P1()->m_Mass, one.mass);
      EXPECT_EQ(P1()->m_RunAcceleration, one.acceleration);
      EXPECT_EQ(P2()->GetSprite()->GetColour(), two.colour);
      EXPECT_EQ(P2()->m_Mass, two.mass);
      EXPECT_EQ(P2()->m_RunAcceleration, two.acceleration);
    }
  }
}

TEST_F(VersusArenas, TheMatchTimerStartsTheCountdownOnlyWhenOn) {
  g_Game->m_MatchTimer = 1;
  g_Game->m_MatchTime = 37.0f;
  g_Game->m_HurryUp = 1;
  EnterArena();
  EXPECT_FALSE(g_Game->m_LevelCountdown->IsPaused());
  EXPECT_EQ(g_Game->m_LevelCountdown->GetRemaining(), 37.0f);
  EXPECT_EQ(g_Game->m_HurryUp, 0);

  g_Game->m_LevelCountdown->Stop();
  g_Game->m_MatchTimer = 0;
  g_Game->m_HurryUp = 1;
  EnterArena();
  EXPECT_TRUE(g_Game->m_LevelCountdown->IsPaused()) << "an untimed match starts no clock";
  EXPECT_EQ(g_Game->m_HurryUp, 1);
  // With no time limit the match runs on however long it lasts.
  game.platform.clock.AdvanceSeconds(120.0);
  game.Frames(3);
  EXPECT_EQ(g_Game->GetState(), kVersusLevel);
  EXPECT_FALSE(P1()->IsDead());
}

TEST_F(VersusArenas, QuickPlayDrawsCrayonsAndTheNextArenaFromTheClock) {
  g_Game->m_QuickPlay = 1;
  g_Game->m_VersusLevelIndex = 0;
  std::set<int> arenasPlayed, indicesDrawn;
  int arenaExpected = 0;
  for (int match = 0; match < 40; ++match) {
    SCOPED_TRACE(match);
    game.platform.clock.AdvanceSeconds(0.137 * (match + 1));
    EnterArena();
    ASSERT_EQ(g_Game->GetState(), kVersusLevel);
    // The arena is the one drawn at the previous load (index 0 for the first).
    EXPECT_EQ(ArenaLoaded(), arenaExpected);
    arenasPlayed.insert(ArenaLoaded());
    // The draws follow srand of the clock's tick count at the load: crayon 1, crayon 2, next arena.
    plat::Srand(game.platform.clock.TickCount());
    const int c1 = static_cast<int>(RandomInt(3, 0));
    const int c2 = static_cast<int>(RandomInt(3, 0));
    const int next = static_cast<int>(RandomInt(6, 0));
    EXPECT_EQ(P1()->m_CrayonIndex, c1);
    EXPECT_EQ(P2()->m_CrayonIndex, c2);
    EXPECT_EQ(g_Game->m_VersusLevelIndex, next);
    const std::uint32_t colours[3] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu};
    EXPECT_EQ(P1()->GetSprite()->GetColour(), colours[c1]);
    EXPECT_EQ(P2()->GetSprite()->GetColour(), colours[c2]);
    indicesDrawn.insert(next);
    arenaExpected = next;
  }
  EXPECT_EQ(indicesDrawn, (std::set<int>{0, 1, 2, 3, 4, 5})) << "quick play alone reaches the sixth arena";
  EXPECT_EQ(arenasPlayed.count(6), 0u);
}

TEST_F(VersusArenas, AnArenaThatCannotBeLoadedGoesBackToTheTitle) {
  std::remove(assets.Level("multi3.xml").c_str());
  g_Game->m_VersusLevelIndex = 3;
  g_Game->m_MatchTimer = 1;
  g_Game->m_LevelCountdown->Start(50.0f);
  EnterArena();
  EXPECT_EQ(g_Game->GetState(), Enter(kTitleMenu));
  EXPECT_TRUE(g_Game->m_LevelCountdown->IsPaused());
  EXPECT_EQ(P1(), nullptr);
  EXPECT_EQ(P2(), nullptr);
  game.Frame();
  EXPECT_EQ(g_Game->GetState(), kTitleMenu);
}

// A map level entered again keeps its break blocks over the reload; the arena that follows it (through
// the lose screen and the title) keeps none of them and the restart flag stays as the level left it.
TEST_F(VersusArenas, TheLastLevelsBreakBlocksStayOutOfTheArena) {
  g_Game->SetState(Enter(kGrass1));
  ASSERT_TRUE(g_Game->LoadLevel("multi2.xml"));
  cBreakBlock::CreateRow(96, 128, 3);
  ASSERT_EQ(cAutoList<cBreakBlock>::Count(), 3u);
  g_Game->m_Restart = 1;
  g_Game->SetState(kTitleMenu);
  EnterArena();
  ASSERT_EQ(g_Game->GetState(), kVersusLevel);
  EXPECT_EQ(cAutoList<cBreakBlock>::Count(), 0u);
  for (int column = 3; column < 6; ++column) EXPECT_EQ(g_TileMap->GetCell(column, 4)->GetType(), 256) << column;
  EXPECT_EQ(g_Game->m_Restart, 1);
}

TEST_F(VersusArenas, ASeriesDecidedByAFallAndATouchEndsOnTheWinnerScreen) {
  // Arena 1 holds a black pen between the players.
  g_Game->m_VersusLevelIndex = 1;
  g_Game->m_WinsNeeded = 2;
  g_Game->m_CrayonChoice[0] = 1;
  g_Game->m_CrayonChoice[1] = 2;
  EnterArena();
  ASSERT_EQ(g_Game->GetState(), kVersusLevel);
  game.Frames(5);
  ASSERT_EQ(g_Game->GetState(), kVersusLevel);

  // Player 2 falls out: player 1 wins the match, and the arena is entered again.
  P2()->m_Gravity = 0;
  P2()->SetPosition(512, g_Game->m_LevelHeight + 300);
  game.Frame();
  EXPECT_EQ(g_Game->m_VersusWins[0], 1);
  EXPECT_EQ(g_Game->GetState(), Enter(kVersusLevel));
  game.Frame();
  ASSERT_EQ(g_Game->GetState(), kVersusLevel);
  EXPECT_EQ(ArenaLoaded(), 1);
  EXPECT_EQ(g_Game->m_VersusWins[0], 1) << "the wins carry over";
  EXPECT_EQ(P2()->GetX(), 512) << "both players made afresh";
  EXPECT_EQ(P1()->GetSprite()->GetColour(), 0xFF00FF00u);
  EXPECT_EQ(P2()->GetSprite()->GetColour(), 0xFF0000FFu);

  // Player 2 touches the pen and dies: player 1 has its second win and the series is over.
  ASSERT_EQ(cAutoList<cEnemy>::Count(), 1u);
  cEnemy* pen = cAutoList<cEnemy>::Get(*cAutoList<cEnemy>::Begin());
  P2()->SetPosition(pen->GetX(), pen->GetY());
  game.Frame();
  EXPECT_EQ(g_Game->m_VersusWins[0], 2);
  EXPECT_EQ(g_Game->GetState(), Enter(kWinnerScreen));
  game.Frame();
  EXPECT_EQ(g_Game->GetState(), kWinnerScreen);
  EXPECT_EQ(g_Game->m_Player1Won, 1);
  const std::vector<std::string> playing = game.platform.audio.PlayingFiles();
  EXPECT_EQ(std::count(playing.begin(), playing.end(), "P1wins.mp3"), 1);

  // "Main Menu" resets the series.
  ReturnToMainMenu();
  EXPECT_EQ(g_Game->m_VersusWins[0], 0);
  game.Frame();
  EXPECT_EQ(g_Game->GetState(), kTitleMenu);
}

}  // namespace
