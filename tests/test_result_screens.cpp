// The lose and winner screens on read-back frames: the greyed-out loser, its drift on the winner screen,
// the texts, the sounds, the score cleared by the lose screen, and the way back to the title; and the two
// empty screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/base/globals.h"
#include "core/game.h"
#include "graphics/renderer.h"
#include "graphics/sprite.h"
#include "graphics/tile.h"
#include "gui/gui_button.h"
#include "gui/gui_manager.h"
#include "input/input_manager.h"
#include "platform/headless/recording_audio.h"
#include "platform/key_codes.h"
#include "support/game_test.h"
#include "support/hud_level.h"
#include "support/screen_steps.h"
#include "world/player.h"

namespace {

using namespace states;

// The mark counts the plays recorded so far, so a test sets it just before the step whose sounds
// it wants to name. Without a Mark call it stays 0 and every recorded play is returned.
class ResultScreensTest : public FirstFrameTest {
 protected:
  void KeyFrame(int key) { steps.KeyFrame(key); }
  void Click(int x, int y) { steps.Click(x, y); }
  std::vector<std::string> PlayedSinceMark() {
    std::vector<std::string> files;
    const auto plays = game.platform.audio.EventsOf(plat::RecordingAudio::Event::kPlay);
    // Cuts each path after its last slash. For a name without one, rfind gives npos and adding 1
    // wraps to 0, so the whole name is kept.
    for (std::size_t i = mark; i < plays.size(); ++i)
      files.push_back(plays[i].name.substr(plays[i].name.rfind('/') + 1));
    return files;
  }
  void Mark() { mark = game.platform.audio.EventsOf(plat::RecordingAudio::Event::kPlay).size(); }
  Frame ReadBack() {
    Frame frame;
    game.platform.graphics->ReadBack(frame.pixels);
    return frame;
  }
  // All three channels must be above 235, so soft near-white edges of letters count too, while the
  // loser's grey (128 per channel) adds nothing to a count.
  static bool White(std::uint32_t c) { return Red(c) > 235 && Green(c) > 235 && Blue(c) > 235; }

  ScreenSteps steps{game};
  std::size_t mark = 0;
};

TEST_F(ResultScreensTest, TheLoseScreenClearsTheScoreShowsTheGreyCrayonAndReturnsToTheTitle) {
  // Deliberately above the high score of 1000: if the lose screen or the way back to the title
  // took the score over, the check further down would see 4200.
  g_Game->m_Score = 4200;
  g_Game->m_LevelScore = 300;
  g_Game->m_HighScore = 1000;
  g_Game->m_Lives = 0;
  Mark();
  GoToLoseScreen();
  game.Frame();
  ASSERT_EQ(g_Game->GetState(), kLoseScreen);
  EXPECT_EQ(g_Game->m_Score, 0);
  EXPECT_EQ(g_Game->m_LevelScore, 0);
  EXPECT_EQ(PlayedSinceMark(), std::vector<std::string>{"loseBro.mp3"}) << "its only sound, once";
  ASSERT_NE(g_Game->m_Player1, nullptr);
  EXPECT_EQ(g_Game->m_Player2, nullptr);
  EXPECT_EQ(g_Game->m_Player1->GetX(), 368);
  EXPECT_EQ(g_Game->m_Player1->GetY(), 264);
  // The grey sits on the sprite alone. The player's own colour, checked two lines down, stays red.
  EXPECT_EQ(g_Game->m_Player1->GetSprite()->GetColour(), 0xFF808080u);
  EXPECT_EQ(g_Game->m_Player1->GetSprite()->GetImage(), g_Game->m_Player1->m_DeathImage);
  EXPECT_EQ(g_Game->m_Player1->GetColour(), 0xFFFF0000u);
  ASSERT_EQ(g_GUIManager->GetButtonCount(), 2u);
  const cGUIButton* button = g_GUIManager->GetButton(1);
  EXPECT_EQ(button->GetLabel(), "Main Menu");
  EXPECT_EQ(button->GetHitLeft(), 325);
  EXPECT_EQ(button->GetHitTop(), 450);

  // "You" and "LOSE" in white in the title font, centred a few lines down; nothing white at the top.
  game.Frames(5);
  const Frame f = ReadBack();
  // The box runs from x 330 to 470, evenly around 400, the middle of the 800 pixel wide frame.
  EXPECT_GT(f.Count(330, 95, 470, 175, White), 300);
  EXPECT_EQ(f.Count(0, 0, 800, 90, White), 0);
  EXPECT_EQ(f.Count(0, 95, 300, 175, White) + f.Count(500, 95, 800, 175, White), 0) << "centred";

  KeyFrame(keys::kKeyReturn);
  EXPECT_EQ(g_Game->GetState(), kLoseScreen) << "Enter does nothing";
  KeyFrame(keys::kKeyEscape);
  EXPECT_EQ(g_Game->GetState(), Enter(kTitleMenu));
  EXPECT_EQ(g_Game->m_HighScore, 1000) << "a lost game's score never reaches the high score";
  EXPECT_EQ(g_Game->m_Lives, 5);
  // The state still holds the pending enter of the title. This frame carries it out before the
  // lose screen is asked for a second time.
  game.Frame();
  GoToLoseScreen();
  game.Frame();
  // 75 pixels right of and 25 below the button's top left corner at (325, 450).
  Click(400, 475);
  EXPECT_EQ(g_Game->GetState(), Enter(kTitleMenu));
}

TEST_F(ResultScreensTest, TheWinnerScreenNamesTheWinnerAndTheLoserDriftsAway) {
  // One row per outcome. With player 1 winning, player 2 drifts right from 420 to 441; with player
  // 2 winning, player 1 drifts left from 320 to 299. The mirrored flag is the one the loser ends
  // with.
  const struct {
    bool player1Won;
    const char* sound;
    int loserStart, loserEnd, winnerX;
    std::uint8_t loserMirrored;
  } rows[] = {{true, "P1wins.mp3", 420, 441, 320, 0}, {false, "P2wins.mp3", 320, 299, 420, 1}};
  Frame texts[2];
  for (const auto& row : rows) {
    SCOPED_TRACE(row.sound);
    g_Game->m_Player1Won = row.player1Won ? 1 : 0;
    // Set anew in each round, so the zero found after Escape comes from leaving this screen.
    g_Game->m_VersusWins[0] = 3;
    Mark();
    GoToWinnerScreen();
    game.Frame();
    ASSERT_EQ(g_Game->GetState(), kWinnerScreen);
    // The order counts: the wave comes first, then the winner's own sound.
    EXPECT_EQ(PlayedSinceMark(), (std::vector<std::string>{"wave.mp3", row.sound}));
    cPlayer* loser = row.player1Won ? g_Game->m_Player2 : g_Game->m_Player1;
    cPlayer* winner = row.player1Won ? g_Game->m_Player1 : g_Game->m_Player2;
    ASSERT_NE(loser, nullptr);
    ASSERT_NE(winner, nullptr);
    EXPECT_EQ(g_Game->m_Player2->GetSprite()->IsMirrored(), 1) << "player 2 starts facing player 1";
    // The enter frame's update already moved the loser one pixel.
    const int step = row.loserEnd > row.loserStart ? 1 : -1;
    EXPECT_EQ(loser->GetX(), row.loserStart + step);
    EXPECT_EQ(loser->GetSprite()->GetColour(), 0xFF808080u);
    EXPECT_EQ(loser->GetSprite()->GetImage(), loser->m_DeathImage);
    EXPECT_NE(winner->GetSprite()->GetColour(), 0xFF808080u);
    // For 420 to 441 the distance is 21 and one pixel is already done, which leaves 20 frames.
    // Running 19 of them stops at 440, one short of the mark, and the single frame after that
    // reaches 441.
    const int frames = std::abs(row.loserEnd - row.loserStart) - 1;
    game.Frames(frames - 1);
    EXPECT_EQ(loser->GetX(), row.loserEnd - step);
    EXPECT_NE(loser->GetSprite()->IsMirrored(), row.loserMirrored) << "still facing the winner";
    game.Frame();
    EXPECT_EQ(loser->GetX(), row.loserEnd);
    // One more frame at the mark: x must hold while the sprite turns, so the mirroring is checked
    // here and not on the frame that arrives.
    game.Frame();
    EXPECT_EQ(loser->GetX(), row.loserEnd) << "it stops past its mark";
    EXPECT_EQ(loser->GetSprite()->IsMirrored(), row.loserMirrored) << "and turns its back";
    game.Frames(20);
    EXPECT_EQ(loser->GetX(), row.loserEnd);
    EXPECT_EQ(winner->GetX(), row.winnerX);
    EXPECT_EQ(winner->GetY(), 264);

    // The winner text in white over the background, centred three lines down.
    const Frame f = ReadBack();
    EXPECT_GT(f.Count(220, 130, 580, 200, White), 300);
    EXPECT_EQ(f.Count(0, 0, 800, 120, White), 0);
    // Kept past the round, player 1's win at index 0, for the comparison after the loop.
    texts[row.player1Won ? 0 : 1] = f;

    KeyFrame(keys::kKeyReturn);
    EXPECT_EQ(g_Game->GetState(), kWinnerScreen) << "Enter does nothing";
    KeyFrame(keys::kKeyEscape);
    EXPECT_EQ(g_Game->GetState(), Enter(kTitleMenu));
    EXPECT_EQ(g_Game->m_VersusWins[0], 0);
    game.Frame();
  }
  // "Player 1" and "Player 2" differ in the text only (both crayons stand apart from it).
  EXPECT_GT(texts[0].Diff(texts[1], 220, 130, 580, 200), 50);
}

TEST_F(ResultScreensTest, TheEmptyScreensLoadNothingAndOnlyThirtyTwoDrawsTheCursor) {
  // Taken before either screen is entered. An equal count afterwards shows that the buttons of the
  // state before are still there.
  const std::size_t buttons = g_GUIManager->GetButtonCount();
  const struct {
    std::int32_t screen;
    bool cursor;
  } rows[] = {{kEmptyScreen30, false}, {kEmptyScreen32, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.screen);
    g_Game->SetState(Enter(row.screen));
    game.Frame();
    EXPECT_EQ(g_Game->GetState(), row.screen);
    EXPECT_EQ(g_GUIManager->GetButtonCount(), buttons) << "nothing cleared";
    KeyFrame(keys::kKeyEscape);
    KeyFrame(keys::kKeyReturn);
    EXPECT_EQ(g_Game->GetState(), row.screen) << "no keys";
    // The tile is placed by hand and only Render is called, so no update of the game runs between
    // placing it and reading the frame.
    g_Game->m_CursorTile->SetPosition(300, 300);
    g_Game->Render();
    const Frame here = ReadBack();
    g_Game->m_CursorTile->SetPosition(600, 100);
    g_Game->Render();
    const Frame there = ReadBack();
    // The box is where the cursor stands in the first frame and not in the second. It differs only
    // if the cursor is drawn, and comparing with the flag checks both rows, drawn and not drawn.
    EXPECT_EQ(here.Diff(there, 300, 300, 332, 332) > 0, row.cursor);
  }
}

}  // namespace
