/*
 * The commands take no arguments and work on the game behind g_Game, so each test sets that game's
 * members, calls a command and reads the members back. The plain state placed in m_State
 * beforehand matters: several commands settle scores, mark levels or choose a target by the state
 * they are called from. What they leave there is an Enter() value, so a test that calls a second
 * command usually sets m_State again. Time comes from the platform's clock, which moves only when
 * a test advances it.
 */
#include <gtest/gtest.h>

#include "core/base/globals.h"
#include "core/commands.h"
#include "core/game.h"
#include "core/states.h"
#include "core/volume_control.h"
#include "graphics/sprite.h"
#include "support/headless_game.h"
#include "world/entity_manager.h"
#include "world/player.h"

namespace {

using namespace states;

// GoogleTest builds a new fixture for every test, so no progress carries over. The platform is
// declared before the game and is therefore constructed first and destroyed last. g_Game points at
// a member, so TearDown clears it before that member goes.
class CommandsTest : public ::testing::Test {
 protected:
  void SetUp() override { g_Game = &game; }
  void TearDown() override { g_Game = nullptr; }
  plat::HeadlessPlatform platform{TestRoot()};
  cGame game{nullptr};
};

TEST_F(CommandsTest, EveryCommandWritesItsOddState) {
  struct Case {
    Command command;
    std::int32_t state;
  };
  const Case cases[] = {
      {ReturnToMainMenu, Enter(kTitleMenu)},
      {OpenOptions, Enter(kOptions)},
      {OpenControls, Enter(kControls)},
      {OpenMultiplayerControls, Enter(kVersusControls)},
      {GoToLevelHub, Enter(kLevelHub)},
      {OpenCredits, Enter(kCredits)},
      {CompleteLevelAndTally, Enter(kScoreTally)},
      {GoToEnding, Enter(kEnding)},
      {GoToWinnerScreen, Enter(kWinnerScreen)},
      {GoToLoseScreen, Enter(kLoseScreen)},
      {StartMultiplayerMatch, Enter(kVersusLevel)},
      {StartQuickPlay, Enter(kVersusLevel)},
      {StartTutorial, Enter(kTutorial)},
      {GoToMultiplayerMenu, Enter(kVersusMenu)},
      {GoToMultiplayerLevelSelect, Enter(kVersusLevelSelect)},
      {GoToMatchSettings, Enter(kMatchSettings)},
      {GoToCrayonSelect, Enter(kCrayonSelect)},
      {StartGrass1, Enter(kGrass1)},
      {StartGrass3, Enter(kGrass3)},
      {StartGrass2, Enter(kGrass2)},
      {StartDesert1, Enter(kDesert1)},
      {StartDesert3, Enter(kDesert3)},
      {StartBonusLevel1, Enter(kBonusLevel1)},
      {StartSnow1, Enter(kSnow1)},
      {StartSnowLevel1, Enter(kSnowLevel1)},
      {StartBonusLevel2, Enter(kBonusLevel2)},
      {GoToOverworld, Enter(kOverworld)},
      {QuitLevelToOverworld, Enter(kOverworld)},
      {StartNewGameSlot1, Enter(kOverworld)},
      {SetFullscreenFromOptions, Enter(kOptions)},
  };
  for (const Case& c : cases) {
    // Each command has overwritten the state, and from the overworld a level start settles no
    // score.
    game.m_State = kOverworld;
    c.command();
    EXPECT_EQ(game.m_State, c.state);
  }
}

TEST_F(CommandsTest, LevelCommandsStoreThemselvesAsTheRetryHandler) {
  const Command levels[] = {StartGrass1,      StartGrass3,   StartGrass2,     StartDesert1,
                            StartDesert3,     StartSnow1,    StartSnowLevel1, StartBonusLevel1,
                            StartBonusLevel2, StartTutorial, GoToOverworld,   StartMultiplayerMatch};
  for (Command command : levels) {
    game.m_State = kOverworld;
    command();
    EXPECT_EQ(game.m_RetryHandler, command);
  }
  // Quick play shares the match's retry handler, so only m_QuickPlay tells the two apart here.
  StartQuickPlay();
  EXPECT_EQ(game.m_RetryHandler, &StartMultiplayerMatch);
  EXPECT_EQ(game.m_QuickPlay, 1);
}

// A null handler is a normal case: both Retry and RunCommandOrMainMenu then fall back to the title
// menu instead of calling it.
TEST_F(CommandsTest, RetryWithNothingStoredReturnsToTheTitle) {
  EXPECT_EQ(game.m_RetryHandler, nullptr);
  EXPECT_EQ(game.m_NewPlayerX, 0);
  EXPECT_EQ(game.m_NewPlayerY, 0);
  game.m_State = kGrass1;
  game.Retry();
  EXPECT_EQ(game.m_State, Enter(kTitleMenu));
  game.m_State = kGrass1;
  RunCommandOrMainMenu(nullptr);
  EXPECT_EQ(game.m_State, Enter(kTitleMenu));
  game.m_RetryHandler = StartGrass1;
  game.m_State = kOverworld;
  game.Retry();
  EXPECT_EQ(game.m_State, Enter(kGrass1));
}

// The numbers of the current run go back to their starting values, while the high score and the
// completed levels outlast it. The score of 5000 does not raise the high score of 100 on this
// path.
TEST_F(CommandsTest, ReturnToMainMenuFromLoseScreenResetsTheGame) {
  game.m_State = kLoseScreen;
  game.m_Score = 5000;
  game.m_Lives = 1;
  game.m_LevelsBeaten = 3;
  game.m_FirstTimeThrough = 0;
  game.m_VersusWins[0] = 2;
  game.m_HighScore = 100;
  game.m_Completed[cGame::kGrass1] = 1;
  ReturnToMainMenu();
  EXPECT_EQ(game.m_Score, 0);
  EXPECT_EQ(game.m_Lives, 5);
  EXPECT_EQ(game.m_LevelsBeaten, 0);
  EXPECT_EQ(game.m_FirstTimeThrough, 1);
  EXPECT_EQ(game.m_VersusWins[0], 0);
  EXPECT_EQ(game.m_HighScore, 100);
  EXPECT_EQ(game.m_Completed[cGame::kGrass1], 1);
}

TEST_F(CommandsTest, ReturnToMainMenuFromALevelRaisesTheHighScore) {
  game.m_State = kGrass1;
  game.m_Score = 700;
  game.m_HighScore = 300;
  ReturnToMainMenu();
  EXPECT_EQ(game.m_HighScore, 700);
  game.m_State = kVersusLevel;
  game.m_Score = 900;
  ReturnToMainMenu();
  EXPECT_EQ(game.m_HighScore, 700) << "a versus level keeps no progress";
}

// Three outcomes are covered: the flag is cleared, kept or set. Where it must change, it starts at
// the opposite value, so a command that left it alone would fail; kControls keeps it and is
// therefore tried with both values.
TEST_F(CommandsTest, OptionsRememberWhereTheyCameFrom) {
  struct Case {
    std::int32_t state;
    std::int32_t before;
    std::int32_t after;
  };
  const Case cases[] = {{kTitleMenu, 1, 0}, {kVersusControls, 1, 0}, {kControls, 1, 1},
                        {kControls, 0, 0},  {kLevelHub, 0, 1},       {kGrass1, 0, 1}};
  for (const Case& c : cases) {
    game.m_State = c.state;
    game.m_OptionsFromHub = c.before;
    OpenOptions();
    EXPECT_EQ(game.m_OptionsFromHub, c.after) << c.state;
  }
}

TEST_F(CommandsTest, BoundedSettings) {
  // Wins stop at their bounds 1 and 10, while the level index wraps between 0 and 4 and the crayon
  // choice between 0 and 2: one step back from 0 gives 2, and three steps forward give 0 again.
  game.m_WinsNeeded = 10;
  MoreWinsToPlay();
  EXPECT_EQ(game.m_WinsNeeded, 10);
  game.m_WinsNeeded = 1;
  FewerWinsToPlay();
  EXPECT_EQ(game.m_WinsNeeded, 1);
  game.m_VersusLevelIndex = 4;
  NextMultiplayerLevel();
  EXPECT_EQ(game.m_VersusLevelIndex, 0);
  PrevMultiplayerLevel();
  EXPECT_EQ(game.m_VersusLevelIndex, 4);
  PrevCrayonPlayer1();
  EXPECT_EQ(game.m_CrayonChoice[0], 2);
  NextCrayonPlayer2();
  NextCrayonPlayer2();
  NextCrayonPlayer2();
  EXPECT_EQ(game.m_CrayonChoice[1], 0);
  // The match time stays within 31 to 61. The extra call after each loop checks that the bound
  // holds once it is reached.
  game.m_MatchTime = 41.0f;
  for (int i = 0; i < 10; ++i) ShorterMatchTime();
  EXPECT_EQ(game.m_MatchTime, 31.0f);
  ShorterMatchTime();
  EXPECT_EQ(game.m_MatchTime, 31.0f);
  game.m_MatchTime = 41.0f;
  for (int i = 0; i < 20; ++i) LongerMatchTime();
  EXPECT_EQ(game.m_MatchTime, 61.0f);
  LongerMatchTime();
  EXPECT_EQ(game.m_MatchTime, 61.0f);
  MatchTimerOn();
  EXPECT_EQ(game.m_MatchTimer, 1);
  MatchTimerOff();
  EXPECT_EQ(game.m_MatchTimer, 0);
}

TEST_F(CommandsTest, VolumeCommandsClampBarAndLevel) {
  // The whole-number level and the bar's 0 to 1 value are separate, so both are put at the limit
  // before the command tries to pass it.
  game.m_MusicLevel = 0;
  game.m_MusicVolume->Adjust(-1.0f);
  MusicVolumeDown();
  EXPECT_EQ(game.m_MusicLevel, 0);
  EXPECT_EQ(game.m_MusicVolume->GetValue(), 0.0f);
  game.m_MusicLevel = 10;
  game.m_MusicVolume->Adjust(1.0f);
  MusicVolumeUp();
  EXPECT_EQ(game.m_MusicLevel, 10);
  EXPECT_EQ(game.m_MusicVolume->GetValue(), 1.0f);
  SoundEffectsOff();
  EXPECT_EQ(game.m_EffectsVolume->GetValue(), 0.0f);
  SoundEffectsOn();
  EXPECT_EQ(game.m_EffectsVolume->GetValue(), 1.0f);
  cVolumeControl bar(0, 0);
  EXPECT_EQ(bar.GetValue(), 1.0f);
  bar.Adjust(0.1f);
  EXPECT_EQ(bar.GetValue(), 1.0f);
  bar.Adjust(-0.7f);
  // 1 - 0.7 is not exact in float, so this comparison allows for rounding; the clamped ends are
  // exact. The bar sprite's horizontal scale follows the value.
  EXPECT_FLOAT_EQ(bar.GetBar()->GetScaleX(), 0.3f);
  bar.Adjust(-1.0f);
  EXPECT_EQ(bar.GetValue(), 0.0f);
  EXPECT_EQ(bar.GetBar()->GetScaleX(), 0.0f);
}

// The count of beaten levels rises only when a level's completed flag is first set, so leaving
// Desert3 twice counts one. GoToOverworld completes the level it is called from, just as
// CompleteLevelAndTally does.
TEST_F(CommandsTest, CompletingMarksTheLevelOnceAndPlacesTheDoor) {
  game.m_State = kDesert3;
  CompleteLevelAndTally();
  EXPECT_EQ(game.m_Completed[cGame::kDesert3], 1);
  EXPECT_EQ(game.m_OverworldPosition, 4);
  EXPECT_EQ(game.m_LevelsBeaten, 1);
  EXPECT_EQ(game.m_FirstTimeThrough, 0);
  game.m_State = kDesert3;
  GoToOverworld();
  EXPECT_EQ(game.m_LevelsBeaten, 1) << "a second completion does not count again";
  game.m_State = kTutorial;
  GoToOverworld();  // "Exit Tutorial" counts the tutorial as completed
  EXPECT_EQ(game.m_Completed[cGame::kTutorial], 1);
  EXPECT_EQ(game.m_TutorialDone, 1);
  EXPECT_EQ(game.m_OverworldPosition, 0);
  EXPECT_EQ(game.m_LevelsBeaten, 2);
}

// Called from the title, GoToOverworld starts a new game instead of completing a level.
TEST_F(CommandsTest, NewGameFromTheTitleResetsProgressNumbers) {
  game.m_State = kTitleMenu;
  game.m_Score = 400;
  game.m_Lives = 2;
  game.m_ExtraLivesAwarded = 3;
  GoToOverworld();
  EXPECT_EQ(game.m_OverworldPosition, 50);
  EXPECT_EQ(game.m_Score, 0);
  EXPECT_EQ(game.m_Lives, 5);
  EXPECT_EQ(game.m_ExtraLivesAwarded, 0);
  EXPECT_EQ(game.m_NewGame, 1);
}

TEST_F(CommandsTest, QuitLevelToOverworld) {
  game.m_State = kDesert3;
  // Taking back the level's 100 points drops the score from 3050 to 2950, below the third
  // thousand, so the life earned there goes too: 5 to 4 lives and 3 to 2 awarded. m_LevelScore
  // itself is left as it was.
  game.m_Score = 3050;
  game.m_LevelScore = 100;
  game.m_Lives = 5;
  game.m_ExtraLivesAwarded = 3;
  QuitLevelToOverworld();
  EXPECT_EQ(game.m_Score, 2950);
  EXPECT_EQ(game.m_Lives, 4);
  EXPECT_EQ(game.m_ExtraLivesAwarded, 2);
  EXPECT_EQ(game.m_LevelScore, 100);
  EXPECT_EQ(game.m_OverworldPosition, 4);
  // Quitting the tutorial clears the score altogether; taking back just the 100 level points would
  // leave 2850.
  game.m_State = kTutorial;
  QuitLevelToOverworld();
  EXPECT_EQ(game.m_Score, 0);
  EXPECT_EQ(game.m_OverworldPosition, 0);
  game.m_State = kBonusLevel1;
  QuitLevelToOverworld();
  EXPECT_EQ(game.m_OverworldPosition, 50);
}

// 2950 and 2850 lie in the same thousand, so no earned life has to be returned.
TEST_F(CommandsTest, UndoLevelScoreBelowAThousandChangesNoLives) {
  game.m_Score = 2950;
  game.m_LevelScore = 100;
  game.m_Lives = 5;
  UndoLevelScore();
  EXPECT_EQ(game.m_Score, 2850);
  EXPECT_EQ(game.m_Lives, 5);
}

TEST_F(CommandsTest, LevelStartSettlesTheScoreByWhereItComesFrom) {
  cSpriteManager sprites{nullptr};
  cEntityManager entities{&sprites};
  cPlayer& player = *entities.CreatePlayer(0);
  // The game merely borrows the player, which belongs to the local entity manager. The pointer is
  // set back to null at the end, before the manager is destroyed and while the game lives on.
  game.m_Player1 = &player;
  // From another level: the draw bonus is added.
  game.m_State = kGrass3;
  // Each draw left is worth two points: 300 + 2 * 40 = 380.
  game.m_DrawsLeft = 40;
  game.m_Score = 300;
  game.m_LevelScore = 300;
  StartGrass1();
  EXPECT_EQ(game.m_Score, 380);
  EXPECT_EQ(player.GetColour(), 0xFF000000u);
  // The same level again with the player alive: the level's points are taken back.
  game.m_State = kGrass1;
  // 380 - 80 = 300, and the 40 draws still left earn nothing on a restart.
  game.m_LevelScore = 80;
  StartGrass1();
  EXPECT_EQ(game.m_Score, 300);
  // The same level again after a death: the points stay.
  game.m_State = kGrass1;
  player.SetDead(true);
  StartGrass1();
  EXPECT_EQ(game.m_Score, 300);
  // From the overworld nothing is settled.
  game.m_State = kOverworld;
  // A bonus would have added 100 here, so the unchanged 300 shows that none was given.
  game.m_DrawsLeft = 50;
  StartGrass3();
  EXPECT_EQ(game.m_Score, 300);
  game.m_Player1 = nullptr;
}

TEST_F(CommandsTest, BlackPowerUpOpensTheBonusLevelsOnlyFromTheirLevels) {
  cSpriteManager sprites{nullptr};
  cEntityManager entities{&sprites};
  cPlayer& player = *entities.CreatePlayer(0);
  game.m_Player1 = &player;
  struct Case {
    std::int32_t state;
    std::int32_t after;
  };
  // Only Grass3 and Desert1 lead to a bonus level. From the other two states m_State must keep its
  // plain value, with no Enter() applied.
  const Case cases[] = {
      {kGrass3, Enter(kBonusLevel1)}, {kDesert1, Enter(kBonusLevel2)}, {kGrass1, kGrass1}, {kOverworld, kOverworld}};
  for (const Case& c : cases) {
    game.m_State = c.state;
    PowerUpBlack();
    EXPECT_EQ(game.m_State, c.after) << c.state;
  }
  PowerUpGreen();
  EXPECT_EQ(player.GetColour(), 0xFF00FF00u);
  PowerUpBrown();
  EXPECT_EQ(player.GetColour(), 0xFFAA5500u);
  game.m_Player1 = nullptr;
}

TEST_F(CommandsTest, QuitGameStopsTheLoop) {
  // The flag is a global outside the fixture, so it is raised first to make sure that the command
  // is what clears it.
  g_Running = 1;
  QuitGame();
  EXPECT_EQ(g_Running, 0);
}

// Lives, score and level bookkeeping.
TEST_F(CommandsTest, ExtraLivesForEachThousand) {
  game.m_Lives = 5;
  game.m_Score = 1000;
  game.AwardExtraLives();
  EXPECT_EQ(game.m_Lives, 6);
  // Still within the first thousand, which has already been paid for.
  game.m_Score = 1100;
  game.AwardExtraLives();
  EXPECT_EQ(game.m_Lives, 6);
  // Four thousands are reached and one is already paid, so three lives are due; 98 + 3 is cut to
  // 99. All four still count as awarded, so the lives lost to the cap are not handed out later.
  game.m_Score = 4100;
  game.m_Lives = 98;
  game.AwardExtraLives();
  EXPECT_EQ(game.m_Lives, 99);
  EXPECT_EQ(game.m_ExtraLivesAwarded, 4);
}

TEST_F(CommandsTest, AddLevelScoreAddsTheDrawBonusOutsideBonusLevels) {
  struct Case {
    std::int32_t state;
    std::int32_t draws;
    std::int32_t levelAfter;
    std::int32_t scoreAfter;
  };
  // The bonus of 2 * 40 = 80 goes to both the level score and the total. Zero or negative draws
  // add nothing, and a bonus level adds nothing even with 40 left.
  const Case cases[] = {{Enter(kScoreTally), 40, 380, 1080},
                        {Enter(kScoreTally), 0, 300, 1000},
                        {Enter(kScoreTally), -5, 300, 1000},
                        {kBonusLevel1, 40, 300, 1000}};
  for (const Case& c : cases) {
    game.m_State = c.state;
    game.m_DrawsLeft = c.draws;
    game.m_Score = 1000;
    game.m_LevelScore = 300;
    game.m_ExtraLivesAwarded = 1;
    game.AddLevelScore();
    EXPECT_EQ(game.m_LevelScore, c.levelAfter);
    EXPECT_EQ(game.m_Score, c.scoreAfter);
  }
}

TEST_F(CommandsTest, LevelClearedNeedsAllBebosAndFourSeconds) {
  game.m_BebosInLevel = 3;
  game.m_BebosCollected = 3;
  game.m_LevelClearStopwatch.Reset();
  platform.clock.AdvanceSeconds(3.9);
  EXPECT_FALSE(game.IsLevelCleared());
  // Exactly four seconds is enough. The count is checked again on every call, so a lower count
  // makes the answer false even after the time has passed.
  platform.clock.AdvanceSeconds(0.1);
  EXPECT_TRUE(game.IsLevelCleared());
  game.m_BebosCollected = 2;
  EXPECT_FALSE(game.IsLevelCleared());
}

// Naming the current level again counts as a restart and keeps the mask of Bebos, so a retry can
// remember them. Changing just the first number already makes it a fresh start, with all the
// mask's bits set (-1).
TEST_F(CommandsTest, SetCurrentLevelTellsARestartFromAFreshStart) {
  game.SetCurrentLevel(1, 1);
  EXPECT_EQ(game.m_Restart, 0);
  game.m_ZaveMask = 5;
  game.SetCurrentLevel(1, 1);
  EXPECT_EQ(game.m_Restart, 1);
  EXPECT_EQ(game.m_ZaveMask, 5);
  game.SetCurrentLevel(2, 1);
  EXPECT_EQ(game.m_Restart, 0);
  EXPECT_EQ(game.m_ZaveMask, -1);
}

}  // namespace

namespace {

TEST_F(CommandsTest, GameFinishedThreeSecondsAfterTheFiveLevelsAreSeenBeaten) {
  for (int flag : {cGame::kGrass1, cGame::kGrass3, cGame::kDesert1, cGame::kDesert3}) game.m_Completed[flag] = 1;
  EXPECT_FALSE(game.IsGameFinished());
  // Time that passes before all five levels are beaten does not count towards the three seconds.
  platform.clock.AdvanceSeconds(10.0);
  EXPECT_FALSE(game.IsGameFinished()) << "Snow1 is still missing";
  game.m_Completed[cGame::kSnow1] = 1;
  // This call is the first to see all five beaten and starts the wait, so the function has to be
  // polled: 2.9 seconds later it still says no, and at 3.1 it says yes.
  EXPECT_FALSE(game.IsGameFinished());
  platform.clock.AdvanceSeconds(2.9);
  EXPECT_FALSE(game.IsGameFinished());
  platform.clock.AdvanceSeconds(0.2);
  EXPECT_TRUE(game.IsGameFinished()) << "the tutorial flag is not part of the test";
}

}  // namespace
