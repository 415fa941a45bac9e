// The score tally: the level's points and draw bonus settled into the score, the texts that show the
// sums, the crayon and the two pens walking the screen row by row, and "Continue" as the only way out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/globals.h"
#include "core/commands.h"
#include "core/game.h"
#include "frontend/score_tally.h"
#include "graphics/font_manager.h"
#include "graphics/renderer.h"
#include "graphics/sprite.h"
#include "graphics/texture_manager.h"
#include "input/input_manager.h"
#include "platform/key_codes.h"
#include "support/game_test.h"
#include "support/screen_steps.h"
#include "world/enemies/enemy.h"
#include "world/player.h"

namespace {

using namespace states;

class ScoreTallyTest : public FirstFrameTest {
 protected:
  void EnterTally() {
    g_Game->SetState(Enter(kScoreTally));
    game.Frame();
    ASSERT_EQ(g_Game->GetState(), kScoreTally);
  }
  void MouseFrame(int x, int y, bool held) { steps.MouseFrame(x, y, held); }
  void KeyFrame(int key) { steps.KeyFrame(key); }

  ScreenSteps steps{game};
};

// The bonus exit starts decoding the tally's pictures; the enter step takes each of them and leaves
// nothing decoding or held back in the pictures' budget.
TEST_F(ScoreTallyTest, TheBonusExitDecodesTheTallysPicturesAhead) {
  cTextureManager* textures = g_Renderer->GetTextureManager();
  if (textures->PrefetchThreads() == 0) GTEST_SKIP() << "no threads to decode on";
  textures->UnloadAll();
  textures->DropKept();
  const std::size_t taken = textures->PrefetchTaken();
  CompleteLevelAndTally();
  EXPECT_GT(textures->ReservedBytes(), 0u);
  game.Frame();
  ASSERT_EQ(g_Game->GetState(), kScoreTally);
  EXPECT_EQ(textures->PrefetchTaken(), taken + 3) << "the back, the picture and the button";
  EXPECT_EQ(textures->ReservedBytes(), 0u);
}

TEST_F(ScoreTallyTest, TheEnterSettlesTheDrawBonusAndTheTextsShowTheSums) {
  struct Case {
    std::int32_t score, levelScore, drawsLeft;
    std::int32_t newScore;
    const char* drawBonus;
    const char* oldScore;
    const char* newScoreText;
  };
  const char* const kHead = "\n\n\n\nDraw Limit For Bonus: 100\nAmount of Times Drawn: ";
  const char* const kNew = "\n\n\nYour New Score Is :\n ";
  const Case cases[] = {
      {1300, 300, 100, 1500, "0\nDraw Bonus: (100 - 0) x 2 = 200", "\nOld Score: 1000", "1500"},
      {1300, 300, 0, 1300, "100\nDraw Bonus: (100 - 100) x 2 = 0", "\nOld Score: 1000", "1300"},
      {1300, 300, 60, 1420, "40\nDraw Bonus: (100 - 40) x 2 = 120", "\nOld Score: 1000", "1420"},
      {-50, 0, 100, 150, "0\nDraw Bonus: (100 - 0) x 2 = 200", "\nOld Score: -50", "150"},
      {1300, 300, -5, 1300, nullptr, "\nOld Score: 1000", "1300"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drawsLeft);
    g_Game->m_Score = c.score;
    g_Game->m_LevelScore = c.levelScore;
    g_Game->m_DrawsLeft = c.drawsLeft;
    EnterTally();
    EXPECT_EQ(g_Game->m_Score, c.newScore);
    cTallyTexts texts;
    FormatTallyTexts(*g_Game, texts);
    EXPECT_EQ(std::string(texts.drawBonus),
              c.drawBonus ? std::string(kHead) + c.drawBonus : std::string("\n\n\n\nDraw Bonus:\n+0"));
    EXPECT_STREQ(texts.oldScore, c.oldScore);
    EXPECT_EQ(std::string(texts.newScore), kNew + std::string(c.newScoreText));
  }
}

TEST_F(ScoreTallyTest, TheEnterBuildsTheScreen) {
  EnterTally();
  EXPECT_EQ(game.platform.audio.PlayingFiles(), std::vector<std::string>{"wave.mp3"});
  // Fonts 1 to 4 of the tally, then the HUD font every enter is followed by.
  EXPECT_EQ(g_Renderer->GetFontManager()->GetFontCount(), 6u);
  ASSERT_NE(g_Game->m_Player1, nullptr);
  // Placed at (100, 0) and already one step on: the first pen starts 150 pixels ahead.
  EXPECT_EQ(g_Game->m_Player1->GetX(), 105);
  EXPECT_EQ(g_Game->m_Player1->GetY(), 0);
  ASSERT_NE(g_Game->m_TallyEnemies[0], nullptr);
  ASSERT_NE(g_Game->m_TallyEnemies[1], nullptr);
  // Both pens are in the enemy list, and nothing else is.
  EXPECT_EQ(cAutoList<cEnemy>::Count(), 2u);
}

TEST_F(ScoreTallyTest, TheCrayonSlowsNearTheFirstPenAndEveryWalkerWrapsRowByRow) {
  EnterTally();
  cPlayer* crayon = g_Game->m_Player1;
  cEnemy* pen = g_Game->m_TallyEnemies[0];
  cEnemy* second = g_Game->m_TallyEnemies[1];
  // Marks a wrapped walker in the table; it is no real coordinate, since the exact x after a wrap
  // depends on the walker's box.
  constexpr std::int32_t kWrapped = -1000;
  struct Step {
    const char* what;
    std::int32_t crayonX, crayonY, penX, penY;
    std::int32_t crayonAfterX, crayonAfterY, penAfterX, penAfterY;
  };
  // Pens move 3 a step. The crayon moves 5, or 3 while the first pen is on its row and less than
  // 128 ahead, which a pen behind it also is. Crossing 820 drops a walker 96 lower, and from row
  // 480 back to 0: 816 + 5 = 821 wraps, 815 + 5 = 820 does not. At 818 with the pen 1 ahead the
  // crayon takes 3 and still wraps at 821.
  const Step steps[] = {
      {"150 ahead on the same row", 100, 0, 250, 0, 105, 0, 253, 0},
      {"127 ahead", 100, 0, 227, 0, 103, 0, 230, 0},
      {"128 ahead", 100, 0, 228, 0, 105, 0, 231, 0},
      {"the pen behind counts as close", 300, 96, 200, 96, 303, 96, 203, 96},
      {"the pen a row further", 100, 0, 150, 96, 105, 0, 153, 96},
      {"past 820: one row lower", 816, 192, 500, 0, kWrapped, 288, 503, 0},
      {"from the last row back to the top", 818, 480, 819, 480, kWrapped, 0, kWrapped, 0},
      {"820 itself stays", 815, 0, 817, 96, 820, 0, 820, 96},
  };
  // A walker past x 820 is put at x -64; its own update then keeps its box inside the left edge.
  auto expectX = [](std::int32_t x, std::int32_t expected, const char* what) {
    if (expected == kWrapped) {
      EXPECT_GE(x, -64) << what;
      EXPECT_LT(x, 0) << what;
    } else {
      EXPECT_EQ(x, expected) << what;
    }
  };
  for (const Step& s : steps) {
    // Positions are set anew for each case and one update is called directly, so no case depends
    // on the one before.
    crayon->SetPosition(s.crayonX, s.crayonY);
    pen->SetPosition(s.penX, s.penY);
    second->SetPosition(0, 288);
    g_Game->UpdateScoreTally();
    expectX(crayon->GetX(), s.crayonAfterX, s.what);
    EXPECT_EQ(crayon->GetY(), s.crayonAfterY) << s.what;
    expectX(pen->GetX(), s.penAfterX, s.what);
    EXPECT_EQ(pen->GetY(), s.penAfterY) << s.what;
    EXPECT_EQ(second->GetX(), 3) << s.what;
    EXPECT_EQ(crayon->GetSprite()->GetImage(), crayon->m_WalkImage);
    EXPECT_EQ(pen->GetSprite()->GetImage(), pen->m_WalkImage);
  }
}

TEST_F(ScoreTallyTest, OnlyContinueLeavesAndItLeadsToTheOverworld) {
  EnterTally();
  KeyFrame(keys::kKeyEscape);
  KeyFrame(keys::kKeyReturn);
  EXPECT_EQ(g_Game->GetState(), kScoreTally);
  // Emptied so that finding GoToOverworld there afterwards can only be the click's doing.
  g_Game->m_RetryHandler = nullptr;
  // "Continue" is 150 x 50 at (325, 450).
  MouseFrame(400, 475, false);
  // (400, 475) is the button's centre. The frame before rests the cursor there with the button up,
  // so this one brings a fresh press.
  MouseFrame(400, 475, true);
  MouseFrame(400, 475, false);
  // The press runs GoToOverworld, which also makes itself the retry handler.
  EXPECT_EQ(g_Game->m_RetryHandler, &GoToOverworld);
  EXPECT_NE(g_Game->GetState(), kScoreTally);
}

}  // namespace
