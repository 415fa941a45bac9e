// The pause menu: the buttons each kind of level offers, pausing at 0.3 master volume and back, and the
// menu's buttons driven by the mouse while the level stands still.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/globals.h"
#include "graphics/font_manager.h"
#include "graphics/renderer.h"
#include "graphics/tile.h"
#include "gui/gui_manager.h"
#include "input/input_manager.h"
#include "platform/headless/recording_audio.h"
#include "sound/sound_manager.h"
#include "support/level_fixture.h"
#include "support/screen_steps.h"
#include "world/player.h"

namespace {

using namespace states;

// Checks the pause menu from its making to its use: which buttons a state gets, how pausing
// changes the master volume, and where each button leads. LoadPauseMenu picks the buttons by the
// current state and stores the retry handler of that moment, so both must be set before the menu
// is made. StartLevel brings up a running level in that order, then Press and Click feed the
// headless input and run frames. The tests read the outcome from the game's state, its pause flag
// and the recorded volume.
void RetryHere() { g_Game->SetState(Enter(kGrass1)); }
// Put in place after the menu is made, to show that the Restart button keeps the earlier handler.
void SomeOtherRetry() {}

struct Expected {
  const char* label;
  int x, y;
};

class PauseTest : public LevelGameTest {
 protected:
  void StartLevel(Command retry = RetryHere) {
    g_Game->SetCurrentLevel(1, 1);
    g_Game->m_RetryHandler = retry;
    g_Game->SetState(Enter(kGrass1));
    ASSERT_TRUE(g_Game->LoadLevel("skeleton.xml"));
    g_Game->ResetAfterEnter();  // as the state machine does after every enter step
    g_Game->SetState(kGrass1);
    g_Game->m_LevelCountdown->Start(200.0f);
    g_Game->m_BebosInLevel = 1;
    g_SoundManager->Play(static_cast<std::uint32_t>(g_Game->m_MusicId));
  }
  void Press(int key) {
    game.platform.input.Press(key);
    game.Frame();
    game.platform.input.Release(key);
  }
  void Click(int x, int y) { ScreenSteps(game).Click(x, y); }
  float Master() const { return game.platform.audio.VolumeOf("master"); }
};

TEST_F(PauseTest, EachKindOfLevelGetsItsButtons) {
  const struct {
    std::int32_t enterValue;
    std::vector<Expected> buttons;
  } cases[] = {
      {Enter(kOverworld), {{"Resume", 325, 200}, {"Main Menu", 325, 300}}},
      {Enter(kLevelHub), {{"Resume", 325, 200}, {"Main Menu", 325, 300}}},
      {Enter(kVersusLevel), {{"Resume", 325, 200}, {"Restart", 325, 300}, {"Main Menu", 325, 400}}},
      {Enter(kTutorial),
       {{"Resume", 325, 200}, {"Restart", 225, 300}, {"Exit Tutorial", 425, 300}, {"Main Menu", 325, 400}}},
      {Enter(kDesert3),
       {{"Resume", 325, 200}, {"Restart", 225, 300}, {"Exit Level", 425, 300}, {"Main Menu", 325, 400}}},
      {Enter(kBonusLevel2),
       {{"Resume", 325, 200}, {"Restart", 225, 300}, {"Exit Level", 425, 300}, {"Main Menu", 325, 400}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.enterValue);
    // Clears the previous case's buttons, which would otherwise add to the count.
    g_GUIManager->RemoveAllButDefault();
    g_Game->m_RetryHandler = RetryHere;
    g_Game->SetState(c.enterValue);
    g_Game->LoadPauseMenu();
    g_Game->m_RetryHandler = SomeOtherRetry;
    // The extra one is the default button with id 0, so the menu's own start at id 1.
    ASSERT_EQ(g_GUIManager->GetButtonCount(), c.buttons.size() + 1);
    for (std::size_t i = 0; i < c.buttons.size(); ++i) {
      const cGUIButton* button = g_GUIManager->GetButton(static_cast<std::uint32_t>(i + 1));
      EXPECT_EQ(button->GetLabel(), c.buttons[i].label);
      EXPECT_EQ(button->GetHitLeft(), c.buttons[i].x);
      EXPECT_EQ(button->GetHitTop(), c.buttons[i].y);
      EXPECT_EQ(button->GetHitWidth(), 150);
      EXPECT_EQ(button->GetHitHeight(), 50);
      // Made a string so that the text is compared, not two pointers.
      if (std::string(c.buttons[i].label) == "Restart") {
        EXPECT_EQ(button->GetCallback(), &RetryHere) << "the handler held when the menu was made";
      }
    }
  }
}

TEST_F(PauseTest, TheLevelLoadMakesTheMenuAndItsFontsTakeIdsFiveToSeven) {
  StartLevel();
  // Four level buttons and the default one.
  EXPECT_EQ(g_GUIManager->GetButtonCount(), 5u);
  EXPECT_EQ(g_GUIManager->GetLabelFontId(), 6u);
  EXPECT_NE(g_Game->m_PauseLayer->GetImage(), 0u);
  EXPECT_EQ(g_Game->m_HudFontId, 8) << "the common step after the enter registers the HUD font next";
  // A second load empties the buttons before making them again.
  g_Game->SetState(Enter(kGrass1));
  ASSERT_TRUE(g_Game->LoadLevel("skeleton.xml"));
  EXPECT_EQ(g_GUIManager->GetButtonCount(), 5u);
}

TEST_F(PauseTest, PausingQuietensTheGameAndResumeRestoresIt) {
  StartLevel();
  EXPECT_FLOAT_EQ(Master(), 1.0f);
  Press(keys::kKeyEscape);
  ASSERT_EQ(g_Game->m_Paused, 1);
  EXPECT_FLOAT_EQ(Master(), 0.3f);
  // A running level could move the player during the frames of the click, so an unchanged height
  // shows that it stood still.
  const std::int32_t y = g_Game->m_Player1->GetY();
  Click(400, 225);  // "Resume"
  EXPECT_EQ(g_Game->m_Paused, 0);
  EXPECT_FLOAT_EQ(Master(), 1.0f);
  EXPECT_EQ(g_Game->m_Player1->GetY(), y) << "nothing moved while paused";
}

TEST_F(PauseTest, ButtonsDoNothingWhileTheLevelRuns) {
  StartLevel();
  Click(400, 225);
  // Inside "Restart", which spans x 225 to 375 and y 300 to 350.
  Click(300, 325);
  EXPECT_EQ(g_Game->GetState(), kGrass1);
  EXPECT_EQ(g_Game->m_Paused, 0);
}

TEST_F(PauseTest, RestartExitAndMainMenuLeaveThePausedLevel) {
  const struct {
    int x, y;
    Command retry;
    std::int32_t state;
  } cases[] = {
      {300, 325, RetryHere, Enter(kGrass1)},     // "Restart": the retry handler
      {300, 325, nullptr, Enter(kTitleMenu)},    // "Restart" in a level entered straight from its state
      {500, 325, RetryHere, Enter(kOverworld)},  // "Exit Level"
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    StartLevel(c.retry);
    Press(keys::kKeyEscape);
    ASSERT_EQ(g_Game->m_Paused, 1);
    Click(c.x, c.y);
    EXPECT_EQ(g_Game->GetState(), c.state);
  }
  StartLevel();
  Press(keys::kKeyEscape);
  Click(400, 425);  // "Main Menu"
  game.Frame();
  EXPECT_EQ(g_Game->GetState(), kTitleMenu);
  EXPECT_EQ(g_Game->m_Paused, 0);
  EXPECT_FLOAT_EQ(Master(), 1.0f);
}

}  // namespace
