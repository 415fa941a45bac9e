// One frame of level play after another: the countdown and the hurry-up music, deaths by time and by
// falling, the retry and the lose screen, pause, completion after the last Zave and the clear banner, and
// frames an hour long in every level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/base/globals.h"
#include "graphics/renderer.h"
#include "graphics/sprite.h"
#include "graphics/tile.h"
#include "platform/key_codes.h"
#include "sound/sound_manager.h"
#include "support/level_fixture.h"
#include "world/player.h"

namespace {

using namespace states;

int g_Retries = 0;

// Stands in for the command that started the level: counts and asks for the level's enter again.
void CountedRetry() {
  ++g_Retries;
  g_Game->SetState(Enter(kGrass1));
}

class LevelUpdateTest : public LevelGameTest {
 protected:
  // Grass1's running state on the skeleton level, the countdown started as an enter step starts it.
  void StartLevel(std::int32_t runningState = kGrass1, float seconds = 301.0f) {
    g_Retries = 0;
    g_Game->SetCurrentLevel(1, 1);
    g_Game->SetState(Enter(runningState));
    ASSERT_TRUE(g_Game->LoadLevel("skeleton.xml"));
    g_Game->SetState(runningState);
    g_Game->m_HurryUp = 0;
    g_Game->m_RetryHandler = CountedRetry;
    g_SoundManager->Play(static_cast<std::uint32_t>(g_Game->m_MusicId));
    g_Game->m_LevelCountdown->Start(seconds);
    // One Zave still to find: the level is not cleared (a level without Bebos is cleared at once).
    g_Game->m_BebosInLevel = 1;
  }
  cPlayer* P1() { return g_Game->m_Player1; }
  std::vector<std::string> Playing() { return game.platform.audio.PlayingFiles(); }
  bool IsPlaying(const std::string& file) {
    const std::vector<std::string> files = Playing();
    return std::find(files.begin(), files.end(), file) != files.end();
  }
  void Press(int key) {
    game.platform.input.Press(key);
    game.Frame();
    game.platform.input.Release(key);
  }
};

TEST_F(LevelUpdateTest, HurryUpMusicStartsAt33SecondsLeft) {
  StartLevel(kGrass1, 33.5f);
  EXPECT_TRUE(IsPlaying("GrassLand.mp3"));
  game.Pass(0.25);
  EXPECT_EQ(g_Game->m_LevelCountdown->GetRemaining(), 33.25f);
  EXPECT_EQ(g_Game->m_HurryUp, 0);
  game.Pass(0.25);  // exactly 33.0 left
  EXPECT_EQ(g_Game->m_HurryUp, 1);
  EXPECT_TRUE(IsPlaying("TimeRunOut.mp3"));
  EXPECT_FALSE(IsPlaying("GrassLand.mp3"));
  // Once per level entry.
  const std::size_t plays = game.platform.audio.EventsOf(plat::RecordingAudio::Event::kPlay).size();
  game.Frames(3);
  EXPECT_EQ(game.platform.audio.EventsOf(plat::RecordingAudio::Event::kPlay).size(), plays);
}

TEST_F(LevelUpdateTest, NoHurryUpInTheOverworldTheHubOrAnUntimedMatch) {
  for (std::int32_t state : {kOverworld, kLevelHub, kVersusLevel}) {
    SCOPED_TRACE(state);
    StartLevel(state, 0.01f);
    g_Game->m_MatchTimer = 0;
    game.Frames(2);
    EXPECT_EQ(g_Game->m_HurryUp, 0);
    EXPECT_FALSE(P1()->IsDead());  // no time-out there either
  }
  StartLevel(kVersusLevel, 30.0f);
  g_Game->m_MatchTimer = 1;
  game.Frame();
  EXPECT_EQ(g_Game->m_HurryUp, 1);
}

TEST_F(LevelUpdateTest, TheTimeRunningOutKillsPlayerOne) {
  StartLevel(kGrass1, 0.5f);
  const std::int32_t lives = g_Game->m_Lives;
  game.Pass(0.25);
  EXPECT_FALSE(P1()->IsDead());
  game.Pass(0.25);  // exactly 0.0 left
  EXPECT_TRUE(P1()->IsDead());
  EXPECT_EQ(g_Game->m_Lives, lives - 1);
  EXPECT_EQ(g_Game->m_TimeLeftAtDeath, 0);
}

TEST_F(LevelUpdateTest, FallingBelowTheLevelKillsOnlyBeyondItsHeight) {
  StartLevel();
  P1()->SetPosition(100, g_Game->m_LevelHeight);
  P1()->m_VelocityX = 3.0f;
  game.Frame();
  EXPECT_FALSE(P1()->IsDead());
  P1()->SetPosition(100, g_Game->m_LevelHeight + 1);
  P1()->m_VelocityX = 3.0f;
  game.Frame();
  EXPECT_TRUE(P1()->IsDead());
  EXPECT_EQ(P1()->m_VelocityX, 0.0f);

  StartLevel(kVersusLevel);  // the arena ends its matches by other means
  P1()->SetPosition(100, g_Game->m_LevelHeight + 50);
  game.Frame();
  EXPECT_FALSE(P1()->IsDead());
}

TEST_F(LevelUpdateTest, ADeathFreezesTheTimeSilencesTheLevelAndRetriesAfterFourSeconds) {
  StartLevel(kGrass1, 100.75f);
  game.Pass(0.5);
  P1()->SetPosition(100, 1000);
  game.Pass(0.25);  // 100.0 left when the fall is seen
  ASSERT_TRUE(P1()->IsDead());
  EXPECT_EQ(g_Game->m_TimeLeftAtDeath, 100);
  EXPECT_TRUE(g_Game->m_LevelCountdown->IsPaused());
  EXPECT_EQ(g_SoundManager->GetSoundCount(), 1u);  // only the start-up sound is left
  EXPECT_FALSE(IsPlaying("GrassLand.mp3"));

  // Silence is kept every frame of the death.
  g_SoundManager->LoadSound("jump.mp3", true, false);
  game.Pass(2.0);
  EXPECT_EQ(g_SoundManager->GetSoundCount(), 1u);
  EXPECT_EQ(g_Game->m_TimeLeftAtDeath, 100);
  game.Pass(2.0);  // the death timer shows exactly 4.0: one more frame
  EXPECT_EQ(g_Retries, 0);
  EXPECT_EQ(g_Game->GetState(), kGrass1);
  game.Frame();
  EXPECT_EQ(g_Retries, 1);
  EXPECT_EQ(g_Game->GetState(), Enter(kGrass1));
}

TEST_F(LevelUpdateTest, TheLastLifeLeadsToTheLoseScreen) {
  StartLevel();
  g_Game->m_Lives = 1;
  P1()->SetPosition(100, 1000);
  game.Frame();
  ASSERT_TRUE(P1()->IsDead());
  EXPECT_EQ(g_Game->m_Lives, 0);
  game.Pass(4.5);
  EXPECT_EQ(g_Game->GetState(), Enter(kLoseScreen));
  EXPECT_EQ(g_Retries, 0);
}

TEST_F(LevelUpdateTest, EscapePausesAndResumesAndAPausedFrameMovesNothing) {
  StartLevel(kGrass1, 200.0f);
  P1()->SetPosition(40, 32);  // in the air over open cells: it falls whenever a frame runs
  Press(keys::kKeyEscape);
  ASSERT_EQ(g_Game->m_Paused, 1);
  EXPECT_TRUE(g_Game->m_LevelCountdown->IsPaused());
  const std::int32_t y = P1()->GetY();
  const float left = g_Game->m_LevelCountdown->GetRemaining();
  game.Frames(10);
  game.Pass(5.0);
  EXPECT_EQ(P1()->GetY(), y);
  EXPECT_EQ(g_Game->m_LevelCountdown->GetRemaining(), left);
  Press(keys::kKeyEscape);
  EXPECT_EQ(g_Game->m_Paused, 0);
  game.Frames(5);
  EXPECT_GT(P1()->GetY(), y);
  EXPECT_GT(g_Game->m_LevelCountdown->GetRemaining(), left - 1.0f);  // the pause cost no time
}

TEST_F(LevelUpdateTest, EscapeDoesNothingWhilePlayerOneIsDead) {
  StartLevel();
  P1()->SetDead(true);
  Press(keys::kKeyEscape);
  EXPECT_EQ(g_Game->m_Paused, 0);
}

TEST_F(LevelUpdateTest, PausingInTheFrameOfAFatalFallEndsTheLevelAtOnce) {
  StartLevel();
  P1()->SetPosition(100, 1000);
  Press(keys::kKeyEscape);
  EXPECT_TRUE(P1()->IsDead());
  EXPECT_EQ(g_Retries, 1);  // no four-second wait
  EXPECT_EQ(g_Game->GetState(), Enter(kGrass1));

  StartLevel();
  g_Game->m_Lives = 1;
  P1()->SetPosition(100, 1000);
  Press(keys::kKeyEscape);
  EXPECT_EQ(g_Game->GetState(), Enter(kLoseScreen));
  EXPECT_EQ(g_Retries, 0);
}

TEST_F(LevelUpdateTest, ALevelWithoutBebosShowsTheBannerAtOnceAndEndsFourSecondsLater) {
  StartLevel();
  g_Game->m_BebosInLevel = 0;
  cPoint* camera = g_Renderer->GetCamera();
  camera->x = -240;
  camera->y = -172;
  game.Frame();
  for (int i = 0; i < 10; ++i) {
    const cSprite& letter = g_Game->m_BannerLetters[i];
    EXPECT_EQ(letter.GetColour(), 0x0AFFFFFFu) << i;
    EXPECT_EQ(letter.GetX(), camera->x + 80 + 128 * (i % 5)) << i;
    EXPECT_EQ(letter.GetY(), camera->y + (i < 5 ? 200 : 348)) << i;
  }
  EXPECT_FALSE(g_Game->m_LevelClearStopwatch.IsPaused());
  game.Frames(24);
  EXPECT_EQ(g_Game->m_BannerLetters[0].GetColour(), 0xFAFFFFFFu);
  game.Frame();
  EXPECT_EQ(g_Game->m_BannerLetters[9].GetColour(), 0xFFFFFFFFu);  // full after 26 frames

  // Measured from the banner's first frame: exactly 4.0 seconds completes the level.
  StartLevel();
  g_Game->m_BebosInLevel = 0;
  game.Frame();
  game.Pass(2.0);
  EXPECT_EQ(g_Game->GetState(), kGrass1);
  const std::uint32_t alpha = g_Game->m_BannerLetters[0].GetColour() >> 24;
  game.Pass(2.0);
  EXPECT_EQ(g_Game->GetState(), Enter(kOverworld));
  EXPECT_EQ(g_Game->m_Completed[cGame::kGrass1], 1);
  EXPECT_TRUE(g_Game->m_LevelCountdown->IsPaused());
  // The rest of that frame still ran.
  EXPECT_EQ(g_Game->m_BannerLetters[0].GetColour() >> 24, alpha + 10);
}

TEST_F(LevelUpdateTest, ADeathAfterTheLastZaveLosesToTheEarlierClearClock) {
  StartLevel();
  g_Game->m_BebosInLevel = 0;
  game.Frame();  // the clear clock starts
  P1()->SetPosition(100, 1000);
  game.Pass(1.0);  // the death clock starts a second later
  ASSERT_TRUE(P1()->IsDead());
  game.Pass(3.0);
  EXPECT_EQ(g_Game->GetState(), Enter(kOverworld));  // cleared, 4 s after the banner
  EXPECT_EQ(g_Retries, 0);
}

TEST_F(LevelUpdateTest, TheOverworldHubAndBonusLevelsNeverCompleteThroughLevelPlay) {
  for (std::int32_t state : {kOverworld, kLevelHub, kBonusLevel1, kBonusLevel2, kVersusLevel}) {
    SCOPED_TRACE(state);
    StartLevel(state);
    g_Game->m_BebosInLevel = 0;
    game.Frame();
    game.Pass(5.0);
    EXPECT_EQ(g_Game->GetState(), state);
    const bool fades = state != kOverworld && state != kVersusLevel;
    EXPECT_EQ(g_Game->m_BannerLetters[0].GetColour(), fades ? 0x14FFFFFFu : 0x00FFFFFFu);
  }
}

TEST_F(LevelUpdateTest, AFinishedGameLeadsFromTheOverworldToTheEnding) {
  StartLevel(kOverworld);
  for (std::uint8_t& flag : g_Game->m_Completed) flag = 1;
  game.Frame();
  EXPECT_EQ(g_Game->GetState(), kOverworld);
  game.Pass(3.5);  // the finish test answers 3 seconds after it first saw every level beaten
  EXPECT_EQ(g_Game->GetState(), Enter(kEnding));
}

TEST_F(LevelUpdateTest, TheHudAndCursorTakeTheCrayonColour) {
  StartLevel();
  P1()->GetSprite()->SetColour(0xFF00FF00u);
  game.Frame();
  EXPECT_EQ(g_Game->m_LifeIcon->GetColour(), P1()->GetSprite()->GetColour());
  EXPECT_EQ(g_Game->m_CursorTile->GetColour(), P1()->GetSprite()->GetColour());
}

TEST_F(LevelUpdateTest, WithoutAPlayerLevelPlayWaits) {
  StartLevel();
  g_Game->m_Player1 = nullptr;
  const float left = g_Game->m_LevelCountdown->GetRemaining();
  game.Frames(3);
  EXPECT_EQ(g_Game->m_LevelCountdown->GetRemaining(), left);
  EXPECT_EQ(g_Game->GetState(), kGrass1);
}

// A frame an hour long (a machine resumed from suspend) in each of the game's own levels, with the keys
// of both players held: the countdown runs out, everything moves far, and every position stays in range.
TEST_F(LevelUpdateTest, HourLongFramesInEveryLevelKeepEveryEntityInRange) {
  constexpr std::int32_t kLimit = 1 << 29;
  const std::int32_t levels[] = {kTutorial, kOverworld, kGrass1, kGrass3,     kGrass2,
                                 kDesert1,  kDesert3,   kSnow1,  kSnowLevel1, kVersusLevel};
  const int keys[] = {keys::kKeyD, keys::kKeyW, keys::kKeyS, keys::kKeyRight, keys::kKeyUp};
  for (std::int32_t level : levels) {
    SCOPED_TRACE(level);
    g_Game->m_Lives = 5;
    g_Game->SetState(Enter(level));
    game.Frame();
    ASSERT_EQ(g_Game->GetState(), level);
    for (int key : keys) game.platform.input.Press(key);
    for (int i = 0; i < 3; ++i) {
      game.Pass(3600.0);
      for (cEntity* e : cAutoList<cEntity>::All()) {
        EXPECT_LE(std::abs(e->GetX()), kLimit);
        EXPECT_LE(std::abs(e->GetY()), kLimit);
      }
    }
    for (int key : keys) game.platform.input.Release(key);
    game.Frames(3);
  }
}

}  // namespace
