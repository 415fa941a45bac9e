// The options and controls screens: the buttons each way in offers, the music and effects steps with
// their labels, the click sound of every visit, and every way back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/base/globals.h"
#include "core/game.h"
#include "core/volume_control.h"
#include "graphics/sprite.h"
#include "gui/gui_button.h"
#include "gui/gui_manager.h"
#include "platform/headless/recording_audio.h"
#include "sound/sound_manager.h"
#include "support/screen_steps.h"
#include "world/auto_list.h"
#include "world/objects/cannon.h"
#include "world/objects/conveyor.h"
#include "world/objects/trigger.h"

namespace {

using namespace states;

struct ButtonLook {
  const char* label;
  int x, y, width;
  std::uint32_t labelColour;
};

class OptionsTest : public MenuScreenTest {
 protected:
  // Opens the options the way the title menu's "Options" button does.
  void OpenFromTitle() {
    steps.Click(495, 455);
    ASSERT_EQ(g_Game->GetState(), Enter(kOptions));
    game.Frame();
    ASSERT_EQ(g_Game->GetState(), kOptions);
  }
  void ExpectButtons(const std::vector<ButtonLook>& expected) {
    ASSERT_EQ(g_GUIManager->GetButtonCount(), expected.size() + 1);
    for (std::uint32_t key = 1; key <= expected.size(); ++key) {
      const ButtonLook& e = expected[key - 1];
      SCOPED_TRACE(e.label);
      const cGUIButton* button = g_GUIManager->GetButton(key);
      EXPECT_EQ(button->GetLabel(), e.label);
      EXPECT_EQ(button->GetHitLeft(), e.x);
      EXPECT_EQ(button->GetHitTop(), e.y);
      EXPECT_EQ(button->GetHitWidth(), e.width);
      EXPECT_EQ(button->GetLabelColour(), e.labelColour);
    }
  }
  int Playing(const std::string& file) {
    const std::vector<std::string> files = game.platform.audio.PlayingFiles();
    return static_cast<int>(std::count(files.begin(), files.end(), file));
  }
};

const ButtonLook kMinus{"-", 190, 150, 50, 0xFF0000FFu};
const ButtonLook kPlus{"+", 340, 150, 50, 0xFF0000FFu};
const ButtonLook kOff{"OFF", 190, 205, 50, 0xFFFF0000u};
const ButtonLook kOn{"ON", 340, 205, 50, 0xFFFF0000u};

TEST_F(OptionsTest, FromTheTitleTheMenuButtonsAndTheVolumeButtonsWithTheTitleMusicGoingOn) {
  OpenFromTitle();
  EXPECT_EQ(g_Game->m_OptionsFromHub, 0);
  ExpectButtons({{"Main Menu", 325, 450, 150, 0xFF000000u},
                 {"Single", 525, 150, 150, 0xFF000000u},
                 {"Multiplayer", 525, 200, 150, 0xFF000000u},
                 kMinus,
                 kPlus,
                 kOff,
                 kOn});
  EXPECT_EQ(g_GUIManager->GetLabelFontId(), 3u);
  EXPECT_EQ(Playing("TitlewithBrother2.mp3"), 1) << "the title music goes on";
  EXPECT_EQ(Playing("ClickOptions.mp3"), 1);

  // No keys: Escape and Enter leave the screen where it is.
  steps.KeyFrame(keys::kKeyEscape);
  steps.KeyFrame(keys::kKeyReturn);
  EXPECT_EQ(g_Game->GetState(), kOptions);
  EXPECT_EQ(g_Running, 1);
}

TEST_F(OptionsTest, FromTheHubGoBackInPlaceOfTheMenuButtons) {
  g_Game->SetState(kLevelHub);
  OpenOptions();
  EXPECT_EQ(g_Game->m_OptionsFromHub, 1);
  game.Frame();
  ASSERT_EQ(g_Game->GetState(), kOptions);
  ExpectButtons(
      {{"Go Back", 325, 450, 150, 0xFF000000u}, {"Single", 525, 150, 150, 0xFF000000u}, kMinus, kPlus, kOff, kOn});
  steps.Click(400, 475);
  EXPECT_EQ(g_Game->GetState(), Enter(kLevelHub));
}

// Ten steps each way reach exactly 0.0 and 1.0; a step past either end changes nothing. The number and
// the ON/OFF word change the frame inside their own boxes and nowhere else.
TEST_F(OptionsTest, MusicStepsAndTheEffectsSwitchWithTheirLabels) {
  OpenFromTitle();
  steps.MouseFrame(700, 580, false);
  std::vector<std::uint32_t> before = steps.Pixels();
  for (int step = 1; step <= 11; ++step) {
    SCOPED_TRACE(step);
    steps.Click(215, 175);
    steps.MouseFrame(700, 580, false);
    const std::vector<std::uint32_t> after = steps.Pixels();
    const int level = std::max(10 - step, 0);
    EXPECT_EQ(g_Game->m_MusicLevel, level);
    const int inNumber = ScreenSteps::Diff(after, before, 270, 160, 320, 200);
    if (step <= 10) {
      EXPECT_GT(inNumber, 10) << "the number changes";
    } else {
      EXPECT_EQ(inNumber, 0) << "past the end nothing changes";
    }
    EXPECT_EQ(ScreenSteps::DiffAll(after, before), inNumber);
    before = after;
  }
  EXPECT_EQ(g_Game->m_MusicVolume->GetValue(), 0.0f);
  EXPECT_EQ(g_Game->m_MusicVolume->GetBar()->GetScaleX(), 0.0f);
  EXPECT_EQ(game.platform.audio.VolumeOf("music"), 0.0f);
  for (int step = 1; step <= 11; ++step) steps.Click(365, 175);
  EXPECT_EQ(g_Game->m_MusicLevel, 10);
  EXPECT_EQ(g_Game->m_MusicVolume->GetValue(), 1.0f);
  EXPECT_EQ(game.platform.audio.VolumeOf("music"), 1.0f);

  // Effects: OFF shows "OFF" at once; ON twice stays at 1.0.
  steps.MouseFrame(700, 580, false);
  const std::vector<std::uint32_t> on = steps.Pixels();
  steps.Click(215, 230);
  EXPECT_EQ(g_Game->m_EffectsVolume->GetValue(), 0.0f);
  EXPECT_EQ(game.platform.audio.VolumeOf("sfx"), 0.0f);
  steps.MouseFrame(700, 580, false);
  const std::vector<std::uint32_t> off = steps.Pixels();
  const int inWord = ScreenSteps::Diff(off, on, 260, 210, 324, 244);
  EXPECT_GT(inWord, 10);
  EXPECT_EQ(ScreenSteps::DiffAll(off, on), inWord);
  steps.Click(365, 230);
  steps.Click(365, 230);
  EXPECT_EQ(g_Game->m_EffectsVolume->GetValue(), 1.0f);
  steps.MouseFrame(700, 580, false);
  EXPECT_EQ(ScreenSteps::DiffAll(steps.Pixels(), on), 0) << "back to the first picture";
}

TEST_F(OptionsTest, VolumeAdjustClampsAtBothEnds) {
  cVolumeControl volume(0, 0);
  const struct {
    float start, delta, result;
  } cases[] = {{1.0f, 0.1f, 1.0f}, {0.3f, -1.0f, 0.0f}, {0.0f, -0.1f, 0.0f}, {0.0f, 1.0f, 1.0f}, {0.5f, 0.1f, 0.6f}};
  for (const auto& c : cases) {
    volume.Adjust(-2.0f);
    volume.Adjust(c.start);
    volume.Adjust(c.delta);
    EXPECT_FLOAT_EQ(volume.GetValue(), c.result);
    EXPECT_FLOAT_EQ(volume.GetBar()->GetScaleX(), c.result);
  }
}

// Every options visit plays its click and adds one sound entry, as the sounds are not cleared.
TEST_F(OptionsTest, EveryVisitAddsOneClickSound) {
  OpenFromTitle();
  const std::size_t first = g_SoundManager->GetSoundCount();
  for (int visit = 1; visit <= 3; ++visit) {
    steps.Click(600, 175);  // "Single"
    game.Frame();
    ASSERT_EQ(g_Game->GetState(), kControls);
    steps.KeyFrame(keys::kKeyEscape);
    game.Frame();
    ASSERT_EQ(g_Game->GetState(), kOptions);
    EXPECT_EQ(g_SoundManager->GetSoundCount(), first + visit);
  }
  EXPECT_EQ(Playing("TitlewithBrother2.mp3"), 1);
}

// The ways out of the options and of the two controls screens, with the flag each leaves behind.
TEST_F(OptionsTest, ReturnPaths) {
  const struct {
    const char* name;
    int fromHub;           // the flag when the options open
    int buttonX, buttonY;  // the options button pressed
    std::int32_t screen;   // the screen it leads to
    bool escapeBack;       // leave the controls screen by Escape (else by its "Options" button)
    int flagAfter;         // the flag back on the options
  } cases[] = {
      {"single by Escape", 0, 600, 175, kControls, true, 0},
      {"single by its button", 0, 600, 175, kControls, false, 0},
      {"versus by Escape", 0, 600, 225, kVersusControls, true, 0},
      {"single from the hub keeps the flag", 1, 600, 175, kControls, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g_Game->SetState(c.fromHub ? kLevelHub : kTitleMenu);
    OpenOptions();
    game.Frame();
    ASSERT_EQ(g_Game->GetState(), kOptions);
    steps.Click(c.buttonX, c.buttonY);
    game.Frame();
    ASSERT_EQ(g_Game->GetState(), c.screen);
    ExpectButtons({{"Options", 325, 450, 150, 0xFF000000u}});
    if (c.escapeBack) {
      steps.KeyFrame(keys::kKeyEscape);
    } else {
      steps.Click(400, 475);
    }
    EXPECT_EQ(g_Game->GetState(), Enter(kOptions));
    EXPECT_EQ(g_Game->m_OptionsFromHub, c.flagAfter);
  }
  g_Game->SetState(kTitleMenu);
  OpenOptions();
  game.Frame();
  steps.Click(400, 475);
  EXPECT_EQ(g_Game->GetState(), Enter(kTitleMenu)) << "Main Menu";
}

// Opened from a level, the options take away its triggers and conveyors; its cannons stay.
TEST_F(OptionsTest, OptionsOpenedFromALevelEmptyItsObjectsButNotItsCannons) {
  new cTrigger(100, 100, GoToOverworld);
  new cConveyor(64, 64, 3, 1);
  new cCannon(200, 200, 0.0f, -1.0f, 10.0f, 0);
  ASSERT_EQ(cAutoList<cTrigger>::Count(), 1u);
  OpenFromTitle();
  EXPECT_EQ(cAutoList<cTrigger>::Count(), 0u);
  EXPECT_EQ(cAutoList<cConveyor>::Count(), 0u);
  EXPECT_EQ(cAutoList<cCannon>::Count(), 1u);
}

// The two controls screens show different pictures.
TEST_F(OptionsTest, ControlsScreensShowTheirOwnPictures) {
  g_Game->SetState(kTitleMenu);
  OpenControls();
  game.Frame();
  steps.MouseFrame(10, 10, false);
  const std::vector<std::uint32_t> single = steps.Pixels();
  OpenMultiplayerControls();
  game.Frame();
  steps.MouseFrame(10, 10, false);
  const std::vector<std::uint32_t> versus = steps.Pixels();
  EXPECT_GT(ScreenSteps::DiffAll(single, versus), 10000);
}

}  // namespace
