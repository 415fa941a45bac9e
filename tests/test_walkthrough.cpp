// A player's way through the game's frame: the title's "New Game", the overworld, a door jumped into,
// the level left through the pause menu, and the overworld again with that level counted.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "core/app.h"
#include "core/game.h"
#include "core/states.h"
#include "platform/key_codes.h"
#include "screen_steps.h"
#include "support/headless_game.h"
#include "world/player.h"

namespace {

class WalkthroughTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    ASSERT_NE(g_Game, nullptr);
    game.Frame();
  }
  void Keys(std::vector<int> held) {
    plat::InputFrame frame;
    frame.keys = std::move(held);
    game.platform.input.Queue(frame);
    game.Frame();
  }

  HeadlessGame game;
  ScreenSteps steps{game};
};

TEST_F(WalkthroughTest, NewGameOverworldDoorLevelAndBack) {
  ASSERT_EQ(g_Game->GetState(), states::kTitleMenu);
  steps.Click(575, 325);  // "New Game"
  game.Frames(30);
  ASSERT_EQ(g_Game->GetState(), states::kOverworld);
  EXPECT_EQ(g_Game->m_Completed[cGame::kTutorial], 0);

  // Walk to the tutorial's door, the first one, where the overworld puts a crayon back after it.
  const int doorX = 144;
  for (int i = 0; i < 600 && g_Game->m_Player1->GetX() != doorX; ++i) {
    const int x = g_Game->m_Player1->GetX();
    if (std::abs(x - doorX) < 5) {
      Keys({});
      ASSERT_EQ(g_Game->GetState(), states::kOverworld);
      break;
    }
    Keys({x > doorX ? keys::kKeyA : keys::kKeyD});
  }
  game.Frames(10);
  EXPECT_EQ(g_Game->GetState(), states::kOverworld) << "standing under a door never opens it";
  for (int i = 0; i < 40 && g_Game->GetState() == states::kOverworld; ++i) Keys({keys::kKeyW});
  game.Frames(10);
  ASSERT_EQ(g_Game->GetState(), states::kTutorial) << "the jump into the door opens the tutorial";

  // A few steps in, then out through the pause menu.
  for (int i = 0; i < 60; ++i) Keys({keys::kKeyD});
  Keys({keys::kKeyEscape});
  Keys({});
  steps.Click(500, 325);  // "Exit Tutorial"
  game.Frames(30);
  EXPECT_EQ(g_Game->GetState(), states::kOverworld);
  EXPECT_EQ(g_Game->m_Completed[cGame::kTutorial], 1);
  EXPECT_EQ(g_Game->m_OverworldPosition, 0);
  EXPECT_EQ(g_Game->m_Player1->GetX(), 144) << "back under the tutorial's door";
  EXPECT_EQ(g_Game->m_Player1->GetY(), 800);
}

}  // namespace
