// Progress counters read from a damaged or hand-edited save stay at the i32 limits instead of wrapping,
// on every path of play that changes them: enemies beaten by the red crayon, a death, a level completed,
// and the points taken back by "Exit Level" and a restart while alive.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/commands.h"
#include "support/level_fixture.h"
#include "world/collision/collision_manager.h"
#include "world/crayon_colours.h"
#include "world/enemies/enemy.h"
#include "world/player.h"

namespace {

using namespace states;

// The save's numbers; every completion flag is 0.
struct Saved {
  std::int32_t score, levelsBeaten, extraLives, lives;
};
struct Progress {
  std::int32_t score, levelScore, lives, extraLives, levelsBeaten;
};

std::string SaveText(const Saved& s) {
  const std::pair<const char*, std::int32_t> records[] = {{"Score:", s.score},
                                                          {"Level 1-1 Beaten:", 0},
                                                          {"Level 1-2 Beaten:", 0},
                                                          {"Level 2-1 Beaten:", 0},
                                                          {"Level 2-2 Beaten:", 0},
                                                          {"Level 3-1 Beaten:", 0},
                                                          {"Level 3-2 Beaten:", 0},
                                                          {"Overworld Position:", 1},
                                                          {"Overworld Background:", 1},
                                                          {"First Time Through:", 0},
                                                          {"Levels Beaten:", s.levelsBeaten},
                                                          {"Extra Lives:", s.extraLives},
                                                          {"Lives:", s.lives},
                                                          {"HighScore:", 0}};
  std::string text;
  for (const auto& r : records) text += std::string(r.first) + "\r\n" + std::to_string(r.second) + "\r\n";
  return text;
}

// Enemies standing on player 1's contact circle.
void EnemiesOnPlayer1(int count) {
  const cPlayer* p1 = g_Game->m_Player1;
  for (int i = 0; i < count; ++i) {
    cEnemy* e = CreateEnemy(kEnemyBlackPen, g_Game->m_EntityManager, 0, 0);
    e->SetPosition(p1->GetX() + p1->m_CircleOffsetX - e->m_CircleOffsetX,
                   p1->GetY() + p1->m_CircleOffsetY - e->m_CircleOffsetY);
  }
}

void BeatEnemies(int count) {
  PowerUpRed();
  EnemiesOnPlayer1(count);
  g_CollisionManager->CollidePlayerEnemies();
}

void BeatTwoEnemies() { BeatEnemies(2); }
void BeatOneEnemy() { BeatEnemies(1); }

void DieOnAnEnemy() {
  EnemiesOnPlayer1(1);
  g_CollisionManager->CollidePlayerEnemies();
  ASSERT_TRUE(g_Game->m_Player1->IsDead());
}

void CompleteTheLevel() { GoToOverworld(); }

// A Zave's 100 points, then the pause menu's "Exit Level" or "Restart".
void EarnThenExitLevel() {
  g_Game->AddPoints(100);
  QuitLevelToOverworld();
}
void EarnThenRestart() {
  g_Game->AddPoints(100);
  StartGrass1();
}

class ProgressLimitsTest : public LevelGameTest {
 protected:
  // Grass1 running on the skeleton map, then the save loaded over the game's progress.
  void StartLevelFrom(const Saved& saved) {
    g_Game->SetCurrentLevel(1, 1);
    g_Game->SetState(Enter(kGrass1));
    ASSERT_TRUE(g_Game->LoadLevel("skeleton.xml"));
    g_Game->ResetAfterEnter();
    g_Game->SetState(kGrass1);
    g_Game->m_LevelCountdown->Start(200.0f);
    assets.Write("assets/saves/file1.sav", SaveText(saved));
    ASSERT_TRUE(g_Game->LoadGame("file1.sav"));
    ASSERT_EQ(g_Game->m_Lives, saved.lives);
    g_Game->m_LevelScore = 0;
  }
};

TEST_F(ProgressLimitsTest, SavedCountersAtTheLimitsSaturateOnEveryPathOfPlay) {
  struct Case {
    const char* what;
    Saved saved;
    void (*play)();
    Progress expected;
  };
  const Case cases[] = {
      // Two enemies would wrap the score to -2147483496; the thousands still give lives, up to 99.
      {"red crayon beats two enemies", {2147483600, 0, 0, 3}, BeatTwoEnemies, {INT_MAX, 200, 99, 2147483, 0}},
      {"red crayon at the top of every counter",
       {INT_MAX, INT_MAX, INT_MIN, INT_MAX},
       BeatOneEnemy,
       {INT_MAX, 100, 99, 2147483, INT_MAX}},
      // One death would turn the fewest lives into the most.
      {"death", {0, 0, 0, INT_MIN}, DieOnAnEnemy, {0, 0, INT_MIN, 0, 0}},
      {"level completed", {0, INT_MAX, 0, 3}, CompleteTheLevel, {0, 0, 3, 0, INT_MAX}},
      // The Zave crosses 1000 without a life (the save claims every thousand rewarded already); taking the
      // points back then takes a life from the fewest.
      {"exit level", {950, 0, INT_MAX, INT_MIN}, EarnThenExitLevel, {950, 100, INT_MIN, INT_MAX - 1, 0}},
      {"restart while alive", {950, 0, INT_MAX, INT_MIN}, EarnThenRestart, {950, 100, INT_MIN, INT_MAX - 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartLevelFrom(c.saved);
    c.play();
    const Progress got = {g_Game->m_Score, g_Game->m_LevelScore, g_Game->m_Lives, g_Game->m_ExtraLivesAwarded,
                          g_Game->m_LevelsBeaten};
    EXPECT_EQ(got.score, c.expected.score);
    EXPECT_EQ(got.levelScore, c.expected.levelScore);
    EXPECT_EQ(got.lives, c.expected.lives);
    EXPECT_EQ(got.extraLives, c.expected.extraLives);
    EXPECT_EQ(got.levelsBeaten, c.expected.levelsBeaten);
  }
}

}  // namespace
