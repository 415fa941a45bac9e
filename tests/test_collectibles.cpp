// Bebos in a fixture level (level_fixture.h): the pickup, its points and sound, the flight to the HUD
// counter, completion after the last one, the retry that remembers saved Bebos, and the extra lives
// that points earn.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "graphics/particle.h"
#include "graphics/renderer.h"
#include "graphics/sprite.h"
#include "graphics/tile.h"
#include "support/hud_level.h"
#include "support/level_fixture.h"
#include "world/objects/collectible.h"
#include "world/player.h"

namespace {

using namespace states;

std::vector<cCollectible*> Bebos() {
  std::vector<cCollectible*> all;
  for (cCollectible* zave : cAutoList<cCollectible>::All()) all.push_back(zave);
  return all;
}

class CollectibleTest : public HudLevelTest {
 protected:
  // Player 1 stands on the floor at (200, 512); a Zave at (212, 540) is within its reach.
  void LoadWith(const std::string& bebos) { Load(OpenLevel(30, 20, PlayerAt(200, 512) + bebos)); }
  int ZavePlays() {
    int n = 0;
    for (const auto& e : game.platform.audio.EventsOf(plat::RecordingAudio::Event::kPlay)) {
      const std::string& path = e.name;
      n += path.size() >= 8 && path.compare(path.size() - 8, 8, "Zave.mp3") == 0 ? 1 : 0;
    }
    return n;
  }
};

TEST_F(CollectibleTest, PickupScoresAtOnceCountsOnArrivalAndCompletesFourSecondsLater) {
  LoadWith(ZaveAt(212, 540));
  ASSERT_EQ(g_Game->m_BebosInLevel, 1);
  cCollectible* zave = Bebos().at(0);
  game.Frame();
  EXPECT_TRUE(zave->IsCollected());
  EXPECT_EQ(g_Game->m_Score, 100);
  EXPECT_EQ(g_Game->m_LevelScore, 100);
  EXPECT_EQ(ZavePlays(), 1);
  EXPECT_EQ(g_Game->m_BebosCollected, 0);
  // The last one: player 1 is out of the enemies' reach and the keys stop.
  EXPECT_EQ(g_Game->m_Player1->m_Active, 0);
  EXPECT_EQ(g_Game->m_ControlsEnabled, 0);
  game.Frames(5);
  EXPECT_EQ(g_Game->m_Score, 100);  // touched again, collected once
  EXPECT_EQ(ZavePlays(), 1);

  game.Pass(1.5);
  EXPECT_FALSE(zave->GetFigure()->IsInWorld());
  int frames = 0;
  while (g_Game->m_BebosCollected == 0 && frames < 200) {
    game.Frame();
    ++frames;
  }
  EXPECT_EQ(g_Game->m_BebosCollected, 1);
  EXPECT_GT(frames, 10);  // it flew there
  EXPECT_FALSE(zave->GetFigure()->IsVisible());
  EXPECT_TRUE(zave->GetBurst()->IsVisible());
  EXPECT_EQ(zave->GetBurst()->GetX(), 460);
  // The level is beaten 4 s after the counter reached the total.
  game.Pass(3.9);
  EXPECT_EQ(g_Game->GetState(), kGrass1);
  game.Pass(0.2);
  EXPECT_EQ(g_Game->GetState(), Enter(kOverworld));
}

TEST_F(CollectibleTest, CounterTextRisesOnlyWhenTheFigureArrives) {
  LoadWith(ZaveAt(212, 540) + ZaveAt(900, 100));
  const Frame before = RenderAt(0, 40);
  game.Frame();
  EXPECT_EQ(RenderAt(0, 40).Diff(before, 400, 7, 550, 50), 0);  // still "Bebos: 0/2"
  g_Game->m_BebosCollected = 1;
  EXPECT_GT(RenderAt(0, 40).Diff(before, 400, 7, 550, 50), 20);
}

// A figure at screen (440, 200) goes straight up 9 pixels an update and arrives once it is nearer than
// 50 pixels to (440, -64), that is at y = -16.
TEST_F(CollectibleTest, FigureFliesStraightToTheCounter) {
  LoadWith(ZaveAt(900, 100));
  cCollectible* zave = Bebos().at(0);
  zave->Collect(1);
  game.platform.clock.AdvanceSeconds(1.6);
  zave->Update();
  ASSERT_EQ(zave->GetState(), cCollectible::kFlying);
  zave->GetFigure()->SetPosition(440, 200);
  for (int i = 1; i <= 24; ++i) {
    zave->Update();
    ASSERT_EQ(zave->GetFigure()->GetX(), 440);
    ASSERT_EQ(zave->GetFigure()->GetY(), 200 - 9 * i);
  }
  EXPECT_EQ(g_Game->m_BebosCollected, 0);
  zave->Update();
  EXPECT_EQ(g_Game->m_BebosCollected, 1);
  EXPECT_FALSE(zave->GetFigure()->IsVisible());
  zave->Update();
  EXPECT_EQ(g_Game->m_BebosCollected, 1);
}

// The last Zave taken while an earlier figure is still flying is not yet the last one counted.
TEST_F(CollectibleTest, LastZaveWhileAnotherFliesKeepsTheControls) {
  LoadWith(ZaveAt(212, 540) + ZaveAt(900, 100));
  game.Frame();
  Bebos().at(1)->Collect(1);
  EXPECT_EQ(g_Game->m_ControlsEnabled, 1);
  EXPECT_EQ(g_Game->m_Player1->m_Active, 1);
  EXPECT_EQ(g_Game->m_Score, 200);
}

// A retry counts the Bebos saved before at once, hides them and puts player 1 where the last was saved.
TEST_F(CollectibleTest, RetryRemembersSavedBebos) {
  const std::string bebos = ZaveAt(500, 100) + ZaveAt(600, 100) + ZaveAt(700, 100);
  LoadWith(bebos);
  std::vector<cCollectible*> all = Bebos();
  all[0]->Collect(1);
  all[2]->Collect(1);
  const int lastX = g_Game->m_LastZaveX, lastY = g_Game->m_LastZaveY;
  EXPECT_EQ(lastX, 700 - 20);
  EXPECT_EQ(lastY, 100 - 28);
  LoadWith(bebos);  // the same level again
  all = Bebos();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(g_Game->m_BebosInLevel, 3);
  EXPECT_EQ(g_Game->m_BebosCollected, 2);
  EXPECT_TRUE(all[0]->IsCollected());
  EXPECT_FALSE(all[1]->IsCollected());
  EXPECT_TRUE(all[2]->IsCollected());
  EXPECT_FALSE(all[2]->GetFigure()->IsVisible());
  EXPECT_FALSE(all[2]->GetBubble()->IsVisible());
  EXPECT_EQ(g_Game->m_Player1->GetX(), lastX);
  EXPECT_EQ(g_Game->m_Player1->GetY(), lastY);
  // Another level brings every Zave back.
  g_Game->SetCurrentLevel(2, 1);
  g_Game->SetState(Enter(kGrass3));
  ASSERT_TRUE(g_Game->LoadLevel("hud.xml"));
  EXPECT_EQ(g_Game->m_BebosCollected, 0);
  for (cCollectible* zave : Bebos()) EXPECT_FALSE(zave->IsCollected());
}

// Bebos beyond the mask's 32 bits share bits: Zave 33 (number 32) and Zave 1 (number 0) come back
// together.
TEST_F(CollectibleTest, FortyBebosShareMaskBitsModulo32) {
  std::string bebos;
  for (int i = 0; i < 40; ++i) bebos += ZaveAt(300 + 10 * i, 100);
  LoadWith(bebos);
  std::vector<cCollectible*> all = Bebos();
  ASSERT_EQ(all.size(), 40u);
  EXPECT_EQ(all[32]->MaskBit(), 0u);
  EXPECT_EQ(all[39]->MaskBit(), 7u);
  all[32]->Collect(1);
  LoadWith(bebos);
  all = Bebos();
  for (int i = 0; i < 40; ++i) EXPECT_EQ(all[i]->IsCollected(), i == 0 || i == 32) << i;
  EXPECT_EQ(g_Game->m_BebosCollected, 2);
}

// Extra lives come one per thousand, all at once, capped at 99, and saved values far from a normal
// game's neither loop for long nor overflow.
TEST_F(CollectibleTest, ExtraLivesAndScoreLimits) {
  struct Case {
    std::int32_t score, awarded, lives;
    std::int32_t wantAwarded, wantLives;
  } cases[] = {
      {3100, 0, 5, 3, 8},     {0, -2000000000, 5, 0, 99}, {999, 0, 5, 0, 5},
      {99000, 0, 98, 99, 99}, {-5000, 0, 5, 0, 5},        {2000, 1, INT_MAX, 2, 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    g_Game->m_Score = c.score;
    g_Game->m_ExtraLivesAwarded = c.awarded;
    g_Game->m_Lives = c.lives;
    g_Game->AwardExtraLives();
    EXPECT_EQ(g_Game->m_ExtraLivesAwarded, c.wantAwarded);
    EXPECT_EQ(g_Game->m_Lives, c.wantLives);
  }
  g_Game->m_Lives = INT_MAX;
  g_Game->AddLife();
  EXPECT_EQ(g_Game->m_Lives, 99);
  g_Game->m_Lives = 7;
  g_Game->AddLife();
  EXPECT_EQ(g_Game->m_Lives, 8);

  g_Game->m_Score = 2147483600;
  g_Game->m_LevelScore = 2147483600;
  g_Game->m_ExtraLivesAwarded = 2147483;
  g_Game->AddPoints(100);
  EXPECT_EQ(g_Game->m_Score, INT_MAX);
  EXPECT_EQ(g_Game->m_LevelScore, INT_MAX);
  // A Zave taking the score from 900 to 1000 gives one life.
  LoadWith(ZaveAt(212, 540) + ZaveAt(900, 100));
  g_Game->m_Score = 900;
  g_Game->m_ExtraLivesAwarded = 0;
  g_Game->m_Lives = 5;
  game.Frame();
  EXPECT_EQ(g_Game->m_Score, 1000);
  EXPECT_EQ(g_Game->m_Lives, 6);
}

}  // namespace
