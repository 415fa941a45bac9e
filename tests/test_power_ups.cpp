// Triggers and power-ups in a fixture level (level_fixture.h): which circles fire, in what order, on
// every frame of contact; the colours the map power-ups give, their durations, refills and expiry.
#include <gtest/gtest.h>

#include <vector>

#include "graphics/particle.h"
#include "graphics/sprite.h"
#include "support/hud_level.h"
#include "support/level_fixture.h"
#include "world/drawing_tool.h"
#include "world/objects/power_up.h"
#include "world/objects/trigger.h"
#include "world/player.h"

namespace {

using namespace states;

std::vector<int> g_Fired;
void FireA() { g_Fired.push_back(1); }
void FireB() { g_Fired.push_back(2); }

class PowerUpTest : public HudLevelTest {
 protected:
  void SetUp() override {
    HudLevelTest::SetUp();
    g_Fired.clear();
  }
  // Player 1 stands on the floor at (200, 512): its circle's centre is (232, 576).
  void LoadWith(const std::string& objects) {
    Load(OpenLevel(30, 20, PlayerAt(200, 512) + ZaveAt(900, 100) + objects));
  }
  cPlayer* P1() { return g_Game->m_Player1; }
};

TEST_F(PowerUpTest, TriggersFireOnStrictOverlapInOrderOfCreationEveryFrame) {
  LoadWith("");
  P1()->m_CircleRadius = 20;
  cTrigger far(232 + 30, 576, FireB);   // 30 pixels off: the circles only touch
  cTrigger near(232 + 29, 576, FireA);  // 29 pixels off: they meet
  game.Frame();
  EXPECT_EQ(g_Fired, std::vector<int>({1}));
  // Two under the player both fire, the older first, and again on the next frame.
  const std::int32_t area[3] = {232, 560, 10};
  far.SetArea(area);
  g_Fired.clear();
  game.Frames(2);
  EXPECT_EQ(g_Fired, std::vector<int>({2, 1, 2, 1}));
  // A dead player fires them too.
  P1()->m_Dead = 1;
  g_Fired.clear();
  game.Frame();
  EXPECT_FALSE(g_Fired.empty());
}

// The map's colours: the six crayon commands, the colour text in either case, and the missing-callback
// box for any other colour.
TEST_F(PowerUpTest, MapPowerUpsGiveTheirColours) {
  struct Case {
    const char* text;
    std::uint32_t colour;
  } cases[] = {{"FFFF0000", kCrayonRed},
               {"ff00ff00", kCrayonGreen},
               {"FFFFFF00", kCrayonYellow},
               {"FF8000FF", kCrayonPurple},
               {"FFAA5500", kCrayonBrown}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LoadWith(PowerUpAt(232, 576, c.text));
    ASSERT_EQ(cAutoList<cTrigger>::Count(), 1u);
    cPowerUp* powerUp = static_cast<cPowerUp*>(cAutoList<cTrigger>::First());
    ASSERT_NE(powerUp->GetGlow(), nullptr);
    EXPECT_NE(powerUp->GetGlow()->GetImage(), 0u);
    EXPECT_EQ(powerUp->GetGlow()->GetParticleCount(), 50u);
    EXPECT_EQ(powerUp->GetGlow()->GetColour(), c.colour);
    EXPECT_EQ(powerUp->GetGlow()->GetSpawnX(), 222);
    EXPECT_EQ(powerUp->GetGlow()->GetSpawnWidth(), 20);
    game.Frame();
    EXPECT_EQ(P1()->GetColour(), c.colour);
    EXPECT_EQ(P1()->GetSprite()->GetColour(), c.colour);
  }
  LoadWith(PowerUpAt(232, 576, "FF123456") + PowerUpAt(900, 500, "0xFF00FF00"));
  game.Frame();
  ASSERT_FALSE(game.platform.messageBox.boxes.empty());
  EXPECT_EQ(game.platform.messageBox.boxes.back().text, "Callback function not set.");
  EXPECT_EQ(P1()->GetColour(), kCrayonWhite);
  // A prefixed colour text reads as colour 0.
  cAutoList<cTrigger>::First();
  EXPECT_EQ(static_cast<cPowerUp*>(cAutoList<cTrigger>::Next())->GetGlow()->GetColour(), 0u);
  // The next load takes the power-ups away (their glows go with the particle manager's clear).
  Load(OpenLevel(30, 20, PlayerAt(200, 512)));
  EXPECT_EQ(cAutoList<cTrigger>::Count(), 0u);
}

// Each colour lasts its time from the pickup, then the crayon turns white again.
TEST_F(PowerUpTest, DurationsPerColourAndExpiryToWhite) {
  struct Case {
    const char* text;
    std::uint32_t colour;
    double seconds;
  } cases[] = {{"FFFF0000", kCrayonRed, 9.0},
               {"FF00FF00", kCrayonGreen, 13.0},
               {"FFFFFF00", kCrayonYellow, 100.0},
               {"FF8000FF", kCrayonPurple, 20.0},
               {"FFAA5500", kCrayonBrown, 17.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LoadWith(PowerUpAt(232, 576, c.text));
    game.Frame();
    ASSERT_EQ(P1()->GetColour(), c.colour);
    // Step off the power-up and let the time run.
    cAutoList<cTrigger>::DeleteAll();
    Wait(c.seconds - 0.3);
    EXPECT_EQ(P1()->GetColour(), c.colour);
    Wait(0.4);
    EXPECT_EQ(P1()->GetColour(), kCrayonWhite);
    EXPECT_EQ(P1()->GetSprite()->GetColour(), kCrayonWhite);
  }
}

// Standing in a power-up keeps refilling its time and the crayon meter; another colour replaces it.
TEST_F(PowerUpTest, StandingRefillsAndAnotherColourReplaces) {
  LoadWith(PowerUpAt(232, 576, "FFFF0000"));
  for (int i = 0; i < 5; ++i) {
    g_Game->m_DrawingTool->Refund(-10);
    Wait(3.0);
    EXPECT_EQ(g_Game->m_DrawingTool->GetBlocksDrawn(), 0);
  }
  EXPECT_EQ(P1()->GetColour(), kCrayonRed);  // 15 s on a 9 s power-up
  cAutoList<cTrigger>::DeleteAll();
  new cPowerUp(kCrayonGreen, 232, 576, PowerUpGreen);
  game.Frame();
  cAutoList<cTrigger>::DeleteAll();
  EXPECT_EQ(P1()->GetColour(), kCrayonGreen);
  Wait(12.5);
  EXPECT_EQ(P1()->GetColour(), kCrayonGreen);  // 13 s counted from the green pickup
  Wait(0.6);
  EXPECT_EQ(P1()->GetColour(), kCrayonWhite);
}

// The HUD shows the whole seconds left above player 1.
TEST_F(PowerUpTest, HudSecondsCountDown) {
  LoadWith(PowerUpAt(232, 576, "FFFF0000"));
  game.Frame();
  cAutoList<cTrigger>::DeleteAll();
  const Frame nine = RenderAt(0, 40);
  Shot("power-up-seconds.png");
  const int sx = P1()->GetSprite()->GetX(), sy = P1()->GetSprite()->GetY() - 40;
  // The box of the seconds, above the sprite.
  const int left = sx - 24, top = sy - 40, right = sx + 72, bottom = sy;
  game.platform.clock.AdvanceSeconds(0.5);
  const Frame eight = RenderAt(0, 40);
  EXPECT_GT(eight.Diff(nine, left, top, right, bottom), 20);  // 8.5 s left reads as 8
  game.platform.clock.AdvanceSeconds(0.4);
  EXPECT_EQ(RenderAt(0, 40).Diff(eight, left, top, right, bottom), 0);  // and so does 8.1
}

}  // namespace
