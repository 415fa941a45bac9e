// The title menu: the game's first frame, its music, buttons and keys, the trails, and what a visit resets.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/base/globals.h"
#include "core/game.h"
#include "graphics/particle.h"
#include "graphics/renderer.h"
#include "graphics/tile.h"
#include "gui/gui_manager.h"
#include "input/input_manager.h"
#include "platform/graphics_device.h"
#include "platform/headless/recording_audio.h"
#include "support/game_test.h"
#include "support/screen_steps.h"
#include "world/player.h"

namespace {

class TitleMenuTest : public FirstFrameTest {
 protected:
  void MouseFrame(int x, int y, bool held) { steps.MouseFrame(x, y, held); }
  void Click(int x, int y) { steps.Click(x, y); }
  void KeyFrame(int key) { steps.KeyFrame(key); }

  // Bound to the fixture's game, so a mouse or key step acts on the same game whose state the
  // tests read.
  ScreenSteps steps{game};
};

TEST_F(TitleMenuTest, TheFirstFrameEntersTheTitleMenuAndDrawsIt) {
  EXPECT_EQ(g_Game->GetState(), states::kTitleMenu);
  EXPECT_EQ(game.platform.audio.PlayingFiles(), std::vector<std::string>{"TitlewithBrother2.mp3"});
  const struct {
    const char* label;
    int x, y, width;
  } expected[] = {
      {"New Game", 500, 300, 150}, {"Multiplayer", 460, 365, 150}, {"Options", 420, 430, 150},
      {"Credits", 380, 495, 150},  {"Quit", 750, 540, 50},
  };
  // One more than the five menu buttons, which have the keys 1 to 5; the table below is therefore
  // read at key - 1.
  ASSERT_EQ(g_GUIManager->GetButtonCount(), 6u);
  for (std::uint32_t key = 1; key <= 5; ++key) {
    const cGUIButton* button = g_GUIManager->GetButton(key);
    EXPECT_EQ(button->GetLabel(), expected[key - 1].label);
    EXPECT_EQ(button->GetHitLeft(), expected[key - 1].x);
    EXPECT_EQ(button->GetHitTop(), expected[key - 1].y);
    EXPECT_EQ(button->GetHitWidth(), expected[key - 1].width);
    EXPECT_EQ(button->GetHitHeight(), 50);
  }
  EXPECT_EQ(g_GUIManager->GetLabelFontId(), 2u);
  ASSERT_NE(g_Game->m_Player1, nullptr);
  EXPECT_EQ(g_Game->m_Player1->GetX(), 200);
  EXPECT_EQ(g_Game->m_Player1->GetY(), 300);
  EXPECT_EQ(g_Renderer->GetParticleManager()->GetEffectCount(), 7u) << "effect 0, the death effect, 5 trails";
  // The top byte of a colour is its alpha: the cursor is fully opaque.
  EXPECT_EQ(g_Game->m_CursorTile->GetColour() >> 24, 0xFFu);

  // The frame shows the picture, not the plain white clear, and a button differs from the picture.
  std::vector<std::uint32_t> frame;
  game.platform.graphics->ReadBack(frame);
  int white = 0;
  // The mask drops alpha, so a pixel counts as white by its red, green and blue alone.
  for (std::uint32_t pixel : frame) white += (pixel & 0xFFFFFFu) == 0xFFFFFFu;
  EXPECT_LT(white, static_cast<int>(frame.size()) / 2);
}

TEST_F(TitleMenuTest, ASecondVisitPlaysTheShortTitleAndResetsTheVisitFlags) {
  // Every value set here differs from what the title should leave behind, so a reset that does not
  // happen shows up. The completed flags all start at 1 because one of them has to keep its 1.
  for (auto& flag : g_Game->m_Completed) flag = 1;
  g_Game->m_WinsNeeded = 3;
  g_Game->m_QuickPlay = 1;
  g_Game->m_MatchTime = 55.0f;
  g_Game->m_VersusWins[1] = 4;
  g_Game->m_MenuClick = 0;
  ReturnToMainMenu();
  // ReturnToMainMenu only asks for the title; this frame runs the enter step that does the
  // resetting and starts the music.
  game.Frame();
  EXPECT_EQ(g_Game->GetState(), states::kTitleMenu);
  EXPECT_EQ(game.platform.audio.PlayingFiles(), std::vector<std::string>{"Title.mp3"});
  for (int level = cGame::kTutorial; level < cGame::kSnowLevel1; ++level) EXPECT_EQ(g_Game->m_Completed[level], 0);
  EXPECT_EQ(g_Game->m_Completed[cGame::kSnowLevel1], 1) << "snowlevel1 survives the title";
  EXPECT_EQ(g_Game->m_WinsNeeded, 10);
  EXPECT_EQ(g_Game->m_QuickPlay, 0);
  EXPECT_EQ(g_Game->m_MatchTime, 41.0f);
  EXPECT_EQ(g_Game->m_VersusWins[1], 0);
  EXPECT_EQ(g_Game->m_MenuClick, 1);
  EXPECT_EQ(g_GUIManager->GetButtonCount(), 6u) << "the old buttons went before the new ones came";
}

TEST_F(TitleMenuTest, ButtonsLeadToTheirScreens) {
  // The points are the button centres: "New Game" at 500, 300 is 150 by 50, which gives 500 + 75 =
  // 575 and 300 + 25 = 325.
  const struct {
    int x, y;
    std::int32_t state;
  } cases[] = {
      {575, 325, states::Enter(states::kOverworld)},
      {535, 390, states::Enter(states::kVersusMenu)},
      {495, 455, states::Enter(states::kOptions)},
      {455, 520, states::Enter(states::kCredits)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    ReturnToMainMenu();
    game.Frame();
    ASSERT_EQ(g_Game->GetState(), states::kTitleMenu);
    // The pointer first rests on the button unheld, then presses, then releases. The command runs
    // on the release, so the state is read after both steps.
    MouseFrame(c.x, c.y, false);
    MouseFrame(c.x, c.y, true);
    EXPECT_EQ(g_Game->GetState(), states::kTitleMenu) << "the press alone changes nothing";
    MouseFrame(c.x, c.y, false);
    // The command wrote the enter value; a screen not built yet stays on it.
    EXPECT_EQ(g_Game->GetState(), c.state);
  }
  // Quit comes after the loop because it clears g_Running, while the other buttons lead to a
  // screen.
  ReturnToMainMenu();
  game.Frame();
  Click(775, 565);
  EXPECT_EQ(g_Running, 0) << "Quit";
}

TEST_F(TitleMenuTest, EnterStartsANewGameAndEscapeQuits) {
  // A score other than zero, so that the new game's reset can be seen.
  g_Game->m_Score = 120;
  KeyFrame(keys::kKeyReturn);
  EXPECT_EQ(g_Game->GetState(), states::Enter(states::kOverworld));
  EXPECT_EQ(g_Game->m_Score, 0);
  EXPECT_EQ(g_Running, 1);
  ReturnToMainMenu();
  game.Frame();
  KeyFrame(keys::kKeyEscape);
  EXPECT_EQ(g_Running, 0);
}

TEST_F(TitleMenuTest, TrailsFollowTheCursorWhileTheButtonIsHeld) {
  cParticleManager* particles = g_Renderer->GetParticleManager();
  game.Frames(200);  // the trails' first bursts at (0, 0) are spent
  // An effect has spent its burst once its spawned counter is above its particle count. Ids 2 to 6
  // are the five trails.
  for (std::uint32_t id = 2; id <= 6; ++id)
    EXPECT_GT(particles->GetEffect(id)->GetSpawned(), particles->GetEffect(id)->GetParticleCount());
  // The press moves the trails to the cursor and starts them again: the white trail's counter was
  // above 20 after the wait and reads exactly 20 after this frame.
  MouseFrame(300, 200, true);
  for (std::uint32_t id = 2; id <= 6; ++id) {
    SCOPED_TRACE(id);
    EXPECT_EQ(particles->GetEffect(id)->GetX(), 300);
    EXPECT_EQ(particles->GetEffect(id)->GetY(), 200);
    EXPECT_EQ(particles->GetEffect(id)->GetSpawned(), 20u);
  }
  // The largest count over 60 frames is kept, since the number of visible particles may differ
  // from frame to frame and a single frame could miss them.
  std::uint32_t whiteShown = 0;
  for (int frame = 0; frame < 60; ++frame) {
    MouseFrame(300, 200, true);
    whiteShown = std::max(whiteShown, particles->GetEffect(6)->CountVisible());
  }
  EXPECT_GT(whiteShown, 0u) << "the white trail (20 particles) emits while held";
  MouseFrame(300, 200, false);
  game.Frames(200);
  EXPECT_GT(particles->GetEffect(6)->GetSpawned(), particles->GetEffect(6)->GetParticleCount())
      << "released: the trails fall quiet";
}

}  // namespace
