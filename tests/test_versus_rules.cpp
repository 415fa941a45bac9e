// Versus matches in a small arena loaded from a level file: a match decided by a fall or by a touch
// leads to the next match or, once a player has the wins needed, to the winner screen; a timed match
// that runs out counts no win.
#include <gtest/gtest.h>

#include <string>

#include "core/base/globals.h"
#include "core/game.h"
#include "support/level_fixture.h"
#include "world/collision/collision_manager.h"
#include "world/enemies/enemy.h"
#include "world/player.h"

namespace {

using namespace states;

// 20 x 10 cells: a floor along the bottom row, player 1 on the left, player 2 on the right, and a black
// pen in the middle.
std::string ArenaFile() {
  std::string foreground, background;
  for (int row = 0; row < 10; ++row) {
    for (int column = 0; column < 20; ++column) {
      foreground += "256,";
      background += row == 9 ? "176," : "256,";
    }
    foreground += "\n";
    background += "\n";
  }
  return "<?xml version=\"1.0\"?>\n<Level tileset=\"grass_tiles.png\" background=\"grass_sky.png\" "
         "music=\"GrassLand.mp3\" width=\"20\" height=\"10\">\n<Foreground>\n" +
         foreground + "</Foreground>\n<Background>\n" + background +
         "</Background>\n<MapThings>\n<Player x=\"64\" y=\"192\"/>\n<Zuzud x=\"512\" y=\"192\"/>\n"
         "<BlackPen x=\"288\" y=\"192\"/>\n</MapThings>\n</Level>\n";
}

class VersusRules : public LevelGameTest {
 protected:
  void SetUp() override {
    LevelGameTest::SetUp();
    assets.Write("assets/levels/arena.xml", ArenaFile());
  }
  // A match of the arena, running; the wins so far stay.
  void StartMatch(std::int32_t winsNeeded, bool timed = false, float seconds = 41.0f) {
    g_Game->SetState(Enter(kVersusLevel));
    ASSERT_TRUE(g_Game->LoadLevel("arena.xml"));
    ASSERT_NE(P1(), nullptr);
    ASSERT_NE(P2(), nullptr);
    g_Game->SetState(kVersusLevel);
    g_Game->m_WinsNeeded = winsNeeded;
    g_Game->m_MatchTimer = timed ? 1 : 0;
    g_Game->m_LevelCountdown->Start(seconds);
    g_Game->m_VersusResult = 0;
  }
  cPlayer* P1() { return g_Game->m_Player1; }
  cPlayer* P2() { return g_Game->m_Player2; }
  cEnemy* Pen() { return cAutoList<cEnemy>::Count() ? cAutoList<cEnemy>::Get(*cAutoList<cEnemy>::Begin()) : nullptr; }
  std::int32_t FallOutY() { return g_Game->m_LevelHeight + 256; }
};

TEST_F(VersusRules, AFallDecidesTheMatchThenTheNextMatchThenTheWinnerScreen) {
  g_Game->m_VersusWins[0] = g_Game->m_VersusWins[1] = 0;
  StartMatch(2);
  ASSERT_NE(Pen(), nullptr);
  EXPECT_EQ(P2()->GetX(), 512);
  game.Frame();
  EXPECT_EQ(g_Game->GetState(), kVersusLevel);

  // Exactly at the depth the match goes on; one pixel deeper player 2 is out.
  P2()->m_Gravity = 0;
  P2()->SetPosition(512, FallOutY());
  P2()->m_VelocityY = 0.0f;
  EXPECT_FALSE(g_CollisionManager->CheckVersusRoundEnd());
  P2()->SetPosition(512, FallOutY() + 1);
  game.Frame();
  EXPECT_EQ(g_Game->m_VersusWins[0], 1);
  EXPECT_EQ(g_Game->m_VersusWins[1], 0);
  EXPECT_EQ(g_Game->GetState(), Enter(kVersusLevel));
  EXPECT_EQ(g_Game->m_VersusResult, 0);

  // The second win is the one needed.
  StartMatch(2);
  P2()->m_Gravity = 0;
  P2()->SetPosition(512, FallOutY() + 10);
  game.Frame();
  EXPECT_EQ(g_Game->m_VersusWins[0], 2);
  EXPECT_EQ(g_Game->GetState(), Enter(kWinnerScreen));
  EXPECT_EQ(g_Game->m_Player1Won, 1);
  EXPECT_EQ(g_Game->m_VersusResult, 1);
}

TEST_F(VersusRules, ATouchedEnemyKillsAndTheOtherPlayerWins) {
  g_Game->m_VersusWins[0] = g_Game->m_VersusWins[1] = 0;
  StartMatch(1);
  // Player 1 walks into the pen's contact circle.
  P1()->SetPosition(Pen()->GetX(), Pen()->GetY());
  game.Frame();
  EXPECT_TRUE(P1()->IsDead());
  EXPECT_EQ(g_Game->m_VersusWins[1], 1);
  EXPECT_EQ(g_Game->GetState(), Enter(kWinnerScreen));
  EXPECT_EQ(g_Game->m_Player1Won, 0);
  EXPECT_EQ(g_Game->m_VersusResult, 1);

  // Player 2 touching it, even red, dies and player 1 wins the match.
  g_Game->m_VersusWins[0] = g_Game->m_VersusWins[1] = 0;
  StartMatch(3);
  P2()->SetColour(kCrayonRed);
  P2()->SetPosition(Pen()->GetX(), Pen()->GetY());
  game.Frame();
  EXPECT_TRUE(P2()->IsDead());
  EXPECT_FALSE(Pen()->IsDead());
  EXPECT_EQ(g_Game->m_VersusWins[0], 1);
  EXPECT_EQ(g_Game->GetState(), Enter(kVersusLevel));
}

TEST_F(VersusRules, SimultaneousEndsFavourTheRulesOrder) {
  g_Game->m_VersusWins[0] = g_Game->m_VersusWins[1] = 0;
  StartMatch(10);
  // Both dead: player 1's death is tested first, so player 2 wins.
  P1()->SetDead(true);
  P2()->SetDead(true);
  EXPECT_TRUE(g_CollisionManager->CheckVersusRoundEnd());
  EXPECT_EQ(g_Game->m_VersusWins[0], 0);
  EXPECT_EQ(g_Game->m_VersusWins[1], 1);
  // Both fallen out: player 2's fall is tested first, so player 1 wins.
  P1()->SetPosition(0, FallOutY() + 1);
  P2()->SetPosition(0, FallOutY() + 1);
  EXPECT_TRUE(g_CollisionManager->CheckVersusRoundEnd());
  EXPECT_EQ(g_Game->m_VersusWins[0], 1);
  EXPECT_EQ(g_Game->m_VersusWins[1], 1);
}

TEST_F(VersusRules, ATimedMatchThatRunsOutCountsNoWinAndStopsItsClock) {
  g_Game->m_VersusWins[0] = g_Game->m_VersusWins[1] = 0;
  StartMatch(1, true, 0.01f);
  P2()->m_Gravity = 0;
  P2()->SetPosition(512, FallOutY() + 1);  // a fall in the same frame does not count
  game.Frame();
  EXPECT_EQ(g_Game->m_VersusWins[0], 0);
  EXPECT_EQ(g_Game->m_VersusWins[1], 0);
  EXPECT_EQ(g_Game->GetState(), Enter(kVersusLevel));
  EXPECT_TRUE(g_Game->m_LevelCountdown->IsPaused());
  EXPECT_EQ(g_Game->m_RetryHandler, &StartMultiplayerMatch);

  // Without the match timer a clock at zero ends nothing.
  StartMatch(1, false, 0.01f);
  game.Frame();
  game.Frame();
  EXPECT_EQ(g_Game->GetState(), kVersusLevel);
}

}  // namespace
