// The credits with their rocket and bursts, the ending's 35-second timeline and its invisible button,
// and the tutorial prompt, each with its ways back.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/base/globals.h"
#include "core/game.h"
#include "graphics/particle.h"
#include "graphics/renderer.h"
#include "graphics/sprite.h"
#include "graphics/tile.h"
#include "gui/gui_button.h"
#include "gui/gui_manager.h"
#include "platform/crt.h"
#include "platform/headless/recording_audio.h"
#include "support/headless_game.h"
#include "support/screen_steps.h"
#include "world/player.h"

namespace {

using namespace states;

class ScreensTest : public MenuScreenTest {
 protected:
  cParticleEffect* Effect(std::uint32_t id) { return g_Renderer->GetParticleManager()->GetEffect(id); }
};

struct Burst {
  int x, y;
  std::uint32_t colour;
};

// Runs the credits for a number of frames and notes every burst, checking each frame against the rule:
// the rocket rises 5 pixels; once it is above the burst height it bursts there in its own colour and
// starts again from the bottom with 70 particles.
std::vector<Burst> WatchCredits(HeadlessGame& game, int frames) {
  std::vector<Burst> bursts;
  cParticleManager* particles = g_Renderer->GetParticleManager();
  for (int frame = 0; frame < frames; ++frame) {
    cParticleEffect* rocket = particles->GetEffect(2);
    cParticleEffect* burst = particles->GetEffect(3);
    const int x = rocket->GetX(), y = rocket->GetY() - 5;
    const std::uint32_t colour = rocket->GetColour();
    const std::int32_t height = g_Game->m_BurstHeight;
    game.Frame();
    if (y < height) {
      bursts.push_back({x, y, colour});
      EXPECT_EQ(burst->GetX(), x);
      EXPECT_EQ(burst->GetY(), y);
      EXPECT_EQ(burst->GetColour(), colour);
      EXPECT_EQ(burst->GetParticleCount(), 600u);
      EXPECT_EQ(rocket->GetY(), 600);
      EXPECT_GE(rocket->GetX(), 150);
      EXPECT_LT(rocket->GetX(), 650);
      EXPECT_EQ(rocket->GetColour() >> 24, 0xFFu);
      EXPECT_EQ(rocket->GetParticleCount(), 70u);
      EXPECT_GE(g_Game->m_BurstHeight, 100);
      EXPECT_LT(g_Game->m_BurstHeight, 400);
    } else {
      EXPECT_EQ(rocket->GetX(), x);
      EXPECT_EQ(rocket->GetY(), y);
      EXPECT_EQ(g_Game->m_BurstHeight, height);
    }
    if (::testing::Test::HasFailure()) break;
  }
  return bursts;
}

TEST_F(ScreensTest, CreditsEnterWithTheirMusicButtonAndFirework) {
  Open(kCredits);
  const std::vector<std::string> playing = game.platform.audio.PlayingFiles();
  EXPECT_NE(std::find(playing.begin(), playing.end(), "ClickCredits.mp3"), playing.end());
  EXPECT_NE(std::find(playing.begin(), playing.end(), "BytheSea.mp3"), playing.end());
  EXPECT_EQ(std::find(playing.begin(), playing.end(), "TitlewithBrother2.mp3"), playing.end());
  ASSERT_EQ(g_GUIManager->GetButtonCount(), 2u);
  EXPECT_EQ(g_GUIManager->GetButton(1)->GetLabel(), "Main Menu");
  EXPECT_EQ(g_Renderer->GetParticleManager()->GetEffectCount(), 4u);
  EXPECT_EQ(Effect(1)->GetParticleCount(), 50u);
  EXPECT_EQ(Effect(1)->GetSpawnWidth(), 800);
  EXPECT_EQ(Effect(2)->GetColour(), 0xFFFF8000u) << "the first rocket is orange";
  EXPECT_EQ(Effect(2)->GetX(), 300);
  EXPECT_EQ(Effect(2)->GetY(), 600 - 5) << "the enter frame's update has moved it once";
  EXPECT_EQ(Effect(3)->GetParticleCount(), 0u) << "the burst has no particles before its first burst";
  EXPECT_TRUE(Effect(3)->IsOneShot());
}

// With a burst height of 100 the first burst comes in the 101st update, at y 95.
TEST_F(ScreensTest, TheRocketBurstsInTheFirstFrameAboveTheBurstHeight) {
  g_Game->m_BurstHeight = 100;
  g_Game->m_BurstHeightSet = 1;
  Open(kCredits);  // the first update
  EXPECT_EQ(Effect(3)->GetParticleCount(), 0u);
  const std::vector<Burst> bursts = WatchCredits(game, 100);
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_EQ(bursts[0].x, 300);
  EXPECT_EQ(bursts[0].y, 95);
  EXPECT_EQ(bursts[0].colour, 0xFFFF8000u);
}

// Two runs from the same seed fire the same bursts; each burst follows the rule, and leaving and coming
// back keeps the last height and starts an orange rocket from (300, 600) again.
TEST_F(ScreensTest, BurstsFromAFixedSeedRepeatAndTheHeightOutlivesAVisit) {
  auto run = [this]() {
    ReturnToMainMenu();
    game.Frame();
    plat::Srand(4242);
    g_Game->m_BurstHeightSet = 0;
    g_Game->SetState(Enter(kCredits));
    game.Frame();
    return WatchCredits(game, 600);
  };
  const std::vector<Burst> first = run();
  ASSERT_GE(first.size(), 5u);
  EXPECT_EQ(first[0].colour, 0xFFFF8000u);
  EXPECT_NE(first[1].colour, 0xFFFF8000u) << "later rockets take random colours";
  const std::vector<Burst> second = run();
  ASSERT_EQ(second.size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(second[i].x, first[i].x);
    EXPECT_EQ(second[i].y, first[i].y);
    EXPECT_EQ(second[i].colour, first[i].colour);
  }

  const std::int32_t height = g_Game->m_BurstHeight;
  steps.KeyFrame(keys::kKeyEscape);
  EXPECT_EQ(g_Game->GetState(), Enter(kTitleMenu));
  game.Frame();
  g_Game->SetState(Enter(kCredits));
  game.Frame();
  EXPECT_EQ(g_Game->m_BurstHeight, height);
  EXPECT_EQ(Effect(2)->GetX(), 300);
  EXPECT_EQ(Effect(2)->GetY(), 595);
  EXPECT_EQ(Effect(2)->GetColour(), 0xFFFF8000u);
  steps.Click(400, 475);
  EXPECT_EQ(g_Game->GetState(), Enter(kTitleMenu)) << "Main Menu";
}

// 30 seconds of scrolling meadow, then 5 in which the crayon walks right 3 pixels a frame, then the title.
TEST_F(ScreensTest, TheEndingTimeline) {
  Open(kEnding);
  cTile* first = g_Game->m_PictureTiles[0];
  cTile* second = g_Game->m_PictureTiles[1];
  ASSERT_NE(g_Game->m_Player1, nullptr);
  EXPECT_EQ(g_Game->m_Player1->GetX(), 368);
  EXPECT_EQ(g_Game->m_Player1->GetY(), 364);
  EXPECT_EQ(first->GetY(), -256);
  EXPECT_EQ(second->GetY(), -256);
  const std::vector<std::string> playing = game.platform.audio.PlayingFiles();
  EXPECT_EQ(playing, std::vector<std::string>{"CreditsFinal.mp3"});
  // The enter frame's update scrolled once.
  EXPECT_EQ(first->GetX(), -1);
  EXPECT_EQ(second->GetX(), 1023);
  game.Frames(1023);
  EXPECT_EQ(first->GetX(), 1024) << "after 1024 frames the two pictures have changed places";
  EXPECT_EQ(second->GetX(), 0);
  EXPECT_EQ(g_Game->m_Player1->GetX(), 368) << "walking on the spot";
  EXPECT_EQ(g_Game->m_Player1->GetSprite()->GetImage(), g_Game->m_Player1->m_WalkImage);

  // Every later frame either scrolls (up to 30 seconds) or walks (after them), never both.
  int walked = 0, scrolled = 1024;
  while (g_Game->GetState() == kEnding) {
    const int x = g_Game->m_Player1->GetX();
    const int meadow = first->GetX();
    game.Frame();
    if (g_Game->GetState() != kEnding) break;
    if (g_Game->m_EndingTimer.GetElapsed() > 30.0f) {
      ++walked;
      ASSERT_EQ(g_Game->m_Player1->GetX(), x + 3);
      ASSERT_EQ(first->GetX(), meadow);
    } else {
      ++scrolled;
      ASSERT_EQ(walked, 0);
      ASSERT_EQ(g_Game->m_Player1->GetX(), x);
      ASSERT_EQ(first->GetX(), meadow - 1 < -1023 ? 1024 : meadow - 1);
    }
    ASSERT_LE(walked, 400);
  }
  EXPECT_NEAR(scrolled, 30.0 / HeadlessGame::kFrameSeconds, 2);
  EXPECT_NEAR(walked, 5.0 / HeadlessGame::kFrameSeconds, 2);
  EXPECT_GT(368 + 3 * walked, 800) << "off the screen well before the end";
  EXPECT_EQ(g_Game->GetState(), Enter(kTitleMenu));
  EXPECT_GT(g_Game->m_EndingTimer.GetElapsed(), 35.0f);
  game.Frame();
  EXPECT_EQ(g_Game->GetState(), kTitleMenu);
}

// Neither the "Continue" button nor the cursor shows, yet a click inside the button's rectangle leaves.
TEST_F(ScreensTest, TheEndingsButtonIsInvisibleButAClickThereLeaves) {
  Open(kEnding);
  ASSERT_EQ(g_GUIManager->GetButtonCount(), 2u);
  cGUIButton* button = g_GUIManager->GetButton(1);
  EXPECT_EQ(button->GetLabel(), "Continue");
  // Moving the button and the cursor away changes nothing in the frame, and no label is drawn.
  plat::RecordingFonts& text = game.platform.fontLog;
  text.recording = true;
  g_Game->m_CursorTile->SetPosition(400, 475);
  g_Game->Render();
  const std::vector<std::uint32_t> shown = steps.Pixels();
  g_Game->m_CursorTile->SetPosition(100, 100);
  button->SetPosition(600, 100);
  g_Game->Render();
  text.recording = false;
  EXPECT_EQ(ScreenSteps::DiffAll(steps.Pixels(), shown), 0);
  EXPECT_TRUE(text.calls.empty()) << text.calls.size() << " texts, the first \"" << text.calls[0].text << "\"";

  // The credits do draw their button and cursor: the same moves there change the frame in both places.
  Open(kCredits);
  button = g_GUIManager->GetButton(1);
  g_Game->m_CursorTile->SetPosition(700, 100);
  g_Game->Render();
  const std::vector<std::uint32_t> credits = steps.Pixels();
  g_Game->m_CursorTile->SetPosition(100, 100);
  button->SetPosition(600, 100);
  g_Game->Render();
  EXPECT_GT(ScreenSteps::Diff(steps.Pixels(), credits, 100, 100, 120, 120), 0);
  EXPECT_GT(ScreenSteps::Diff(steps.Pixels(), credits, 325, 450, 475, 500), 0);

  Open(kEnding);
  steps.Click(400, 475);
  EXPECT_EQ(g_Game->GetState(), Enter(kTitleMenu));
  Open(kEnding);
  steps.KeyFrame(keys::kKeyEscape);
  EXPECT_EQ(g_Game->GetState(), Enter(kTitleMenu));
}

// Leaving the ending keeps a score above the high score.
TEST_F(ScreensTest, LeavingTheEndingKeepsTheHighScore) {
  g_Game->m_HighScore = 10;
  g_Game->m_Score = 500;
  Open(kEnding);
  steps.KeyFrame(keys::kKeyEscape);
  EXPECT_EQ(g_Game->m_HighScore, 500);
}

TEST_F(ScreensTest, TheTutorialPromptsButtonsAndKeys) {
  const struct {
    const char* name;
    int key;  // 0: click
    int x, y;
    std::int32_t state;
  } cases[] = {
      {"TUTORIAL", 0, 385, 445, Enter(kTutorial)},
      {"GO!", 0, 385, 555, Enter(kOverworld)},
      {"Enter", keys::kKeyReturn, 0, 0, Enter(kOverworld)},
      {"Escape", keys::kKeyEscape, 0, 0, Enter(kLevelHub)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ReturnToMainMenu();
    game.Frame();
    Open(kTutorialPrompt);
    ASSERT_EQ(g_GUIManager->GetButtonCount(), 3u);
    EXPECT_EQ(g_GUIManager->GetButton(1)->GetLabel(), "TUTORIAL");
    EXPECT_EQ(g_GUIManager->GetButton(2)->GetLabel(), "GO!");
    EXPECT_NE(g_Game->m_Player1, nullptr) << "the entities of the screen before stay";
    if (c.key) {
      steps.KeyFrame(c.key);
    } else {
      steps.Click(c.x, c.y);
    }
    EXPECT_EQ(g_Game->GetState(), c.state);
  }
  EXPECT_EQ(g_Game->m_RetryHandler, &GoToOverworld);
}

}  // namespace
