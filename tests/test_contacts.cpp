// Players meeting enemies and each other in the collision pass: the red crayon beats enemies, any other
// touch costs player 1 its life (also from above), player 2 in a versus match, the versus push, and the
// chalk as a moving solid for the players only.
#include "support/world_fixture.h"
#include "world/enemies/behaviors.h"
#include "world/enemies/black_pen.h"
#include "world/enemies/grey_chalk.h"
#include "world/enemies/grey_plane.h"
#include "world/enemies/grey_tape_spider.h"
#include "world/enemies/red_pen.h"

namespace {

using world_test::WorldTest;

class Contacts : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    cBlackPen::LoadAssets();
    cRedPen::LoadAssets();
    cGreyChalk::LoadAssets();
    cGreyPlane::LoadAssets();
    cGreyTapeSpider::LoadAssets();
    g_Game->m_LevelCountdown->Start(100.0f);
    g_Game->m_Score = 0;
    g_Game->m_LevelScore = 0;
    g_Game->m_ExtraLivesAwarded = 0;
  }
  cEnemy* Make(std::uint32_t kind, std::int32_t x, std::int32_t y) { return CreateEnemy(kind, entities.get(), x, y); }
  // An enemy standing still with its circle centred on the point.
  cEnemy* StillPenAt(std::int32_t cx, std::int32_t cy) {
    cEnemy* e = Make(kEnemyBlackPen, cx - 32, cy - 64);
    e->m_VelocityX = 0.0f;
    e->m_Gravity = 0;
    e->m_Solid = 0;
    delete e->m_Behavior;  // no mind: it stays put
    e->m_Behavior = nullptr;
    return e;
  }
  // Player 1 hanging in the air, its circle centred on the point.
  cPlayer* Player1At(std::int32_t cx, std::int32_t cy) {
    cPlayer* p = MakePlayer1(0, 0);
    p->SetPosition(cx - p->m_CircleOffsetX, cy - p->m_CircleOffsetY);
    p->m_Gravity = 0;
    return p;
  }
};

TEST_F(Contacts, TheRedCrayonBeatsEveryEnemyItTouchesInAFrame) {
  LoadMap(std::vector<std::string>(20, std::string(20, '.')));
  cPlayer* p1 = Player1At(300, 300);
  p1->SetColour(kCrayonRed);
  cEnemy* a = StillPenAt(300, 300);
  cEnemy* b = StillPenAt(310, 300);
  cEnemy* far = StillPenAt(500, 300);
  const std::int32_t scoreBefore = g_Game->m_Score;
  g_CollisionManager->CollidePlayerEnemies();
  for (cEnemy* e : {a, b}) {
    EXPECT_TRUE(e->IsDead());
    EXPECT_EQ(e->m_Active, 0);
    EXPECT_EQ(e->m_Harmful, 0);
  }
  EXPECT_FALSE(far->IsDead());
  EXPECT_FALSE(p1->IsDead());
  EXPECT_EQ(g_Game->m_Score, scoreBefore + 200);
  EXPECT_EQ(g_Game->m_LevelScore, 200);
  // Beaten enemies are never tested again, whatever the crayon.
  p1->SetColour(kCrayonWhite);
  g_CollisionManager->CollidePlayerEnemies();
  EXPECT_FALSE(p1->IsDead());
  EXPECT_EQ(g_Game->m_Score, scoreBefore + 200);
}

TEST_F(Contacts, AnyOtherCrayonDiesOnceAndTheTimeLeftFreezes) {
  LoadMap(std::vector<std::string>(20, std::string(20, '.')));
  for (std::uint32_t colour : {kCrayonWhite, kCrayonGreen, kCrayonYellow, kCrayonBlack}) {
    SCOPED_TRACE(colour);
    cPlayer* p1 = Player1At(300, 300);
    p1->SetColour(colour);
    cEnemy* a = StillPenAt(300, 300);
    cEnemy* b = StillPenAt(305, 300);
    Wait(2.5);
    g_Game->m_LevelCountdown->Tick();
    g_CollisionManager->CollidePlayerEnemies();
    EXPECT_TRUE(p1->IsDead());
    EXPECT_FALSE(a->IsDead());
    EXPECT_FALSE(b->IsDead());
    EXPECT_EQ(a->m_Active, 1);
    EXPECT_EQ(g_Game->m_TimeLeftAtDeath, static_cast<std::int32_t>(g_Game->m_LevelCountdown->GetTimeLeft()));
    EXPECT_EQ(g_Game->m_Score, 0);
    entities->Clear();
    g_Game->m_LevelCountdown->Start(100.0f);
  }
}

TEST_F(Contacts, LandingOnAnEnemyFromAboveCostsALife) {
  LoadMap({
      "..........",
      "..........",
      "..........",
      "..........",
      "..........",
      "..........",
      "##########",
  });
  cEnemy* pen = Make(kEnemyBlackPen, 128, 96);
  pen->m_VelocityX = 0.0f;  // it would walk away from under the player
  cPlayer* p1 = MakePlayer1(128, -60);
  bool died = false;
  for (int i = 0; i < 120 && !died; ++i) {
    Step();
    died = p1->IsDead();
  }
  EXPECT_TRUE(died);
  EXPECT_FALSE(pen->IsDead());
  EXPECT_LT(p1->GetY(), pen->GetY());  // it came down onto the pen's top
}

TEST_F(Contacts, AnInactivePlayerOnePassesThroughEnemies) {
  LoadMap(std::vector<std::string>(20, std::string(20, '.')));
  cPlayer* p1 = Player1At(300, 300);
  p1->m_Active = 0;
  StillPenAt(300, 300);
  g_CollisionManager->CollidePlayerEnemies();
  EXPECT_FALSE(p1->IsDead());
  p1->SetColour(kCrayonRed);
  cEnemy* other = StillPenAt(300, 300);
  g_CollisionManager->CollidePlayerEnemies();
  EXPECT_FALSE(other->IsDead());
}

TEST_F(Contacts, OnlyTheSpidersBodyIsDangerous) {
  LoadMap(std::vector<std::string>(40, std::string(20, '.')));
  cEnemy* spider = Make(kEnemyTapeSpider, 300, 500);  // pivot at (300, 500), body 335 below it at phase 0
  ASSERT_EQ(spider->GetX() + spider->m_CircleOffsetX, 300);
  ASSERT_EQ(spider->GetY() + spider->m_CircleOffsetY, 835);
  for (std::int32_t y : {500, 600, 700}) {  // the tape roll and the upper half of the frame
    SCOPED_TRACE(y);
    cPlayer* p1 = Player1At(300, y);
    g_CollisionManager->CollidePlayerEnemies();
    EXPECT_FALSE(p1->IsDead());
  }
  cPlayer* p1 = Player1At(300, 835 - 40);
  g_CollisionManager->CollidePlayerEnemies();
  EXPECT_TRUE(p1->IsDead());
}

TEST_F(Contacts, PlayerTwoIsTestedOnlyInAVersusMatchAndNeverBeatsAnEnemy) {
  LoadMap(std::vector<std::string>(20, std::string(20, '.')));
  Player1At(100, 100);
  cPlayer* p2 = MakePlayer(0, 0);
  p2->SetPosition(300 - p2->m_CircleOffsetX, 300 - p2->m_CircleOffsetY);
  p2->SetColour(kCrayonRed);
  g_Game->m_Player2 = p2;
  cEnemy* pen = StillPenAt(300, 300);
  g_CollisionManager->CollidePlayerEnemies();
  EXPECT_FALSE(p2->IsDead());
  g_Game->SetState(states::kVersusLevel);
  g_CollisionManager->CollidePlayerEnemies();
  EXPECT_TRUE(p2->IsDead());
  EXPECT_FALSE(pen->IsDead());
  EXPECT_EQ(pen->m_Harmful, 1);
  // A harmless (beaten) enemy does not hurt player 2.
  p2->SetDead(false);
  pen->m_Harmful = 0;
  g_CollisionManager->CollidePlayerEnemies();
  EXPECT_FALSE(p2->IsDead());
}

TEST_F(Contacts, VersusPlayersPushEachOtherByTheirMasses) {
  LoadMap(std::vector<std::string>(20, std::string(30, '.')));
  g_Game->SetState(states::kVersusLevel);
  cPlayer* p1 = MakePlayer1(200, 100);
  cPlayer* p2 = MakePlayer(220, 100);
  g_Game->m_Player2 = p2;
  p1->SetMass(1.0f);
  p2->SetMass(2.0f);
  p1->m_VelocityX = 1.0f;
  p2->m_VelocityX = -0.5f;
  g_CollisionManager->CollidePlayers();
  EXPECT_FLOAT_EQ(p1->m_VelocityX, -1.0f);
  EXPECT_FLOAT_EQ(p2->m_VelocityX, 0.5f);
  EXPECT_EQ(p1->GetX(), 220 - 64);  // the left one goes one sprite width left of the other
  EXPECT_EQ(p2->GetX(), 220);

  p1->SetPosition(300, 100);
  p2->SetPosition(300, 100);
  g_CollisionManager->CollidePlayers();
  EXPECT_EQ(p1->GetX(), 300);
  EXPECT_EQ(p2->GetX(), 300 - 64);

  // Apart, nothing changes; the collision pass pushes only in the versus arena.
  p1->m_VelocityX = 3.0f;
  g_CollisionManager->CollidePlayers();
  EXPECT_FLOAT_EQ(p1->m_VelocityX, 3.0f);
  g_Game->SetState(world_test::kLevelState);
  p2->SetPosition(300, 100);
  g_CollisionManager->Update();
  EXPECT_EQ(p2->GetX(), 300);
}

TEST_F(Contacts, TheChalkHoldsUpPlayersButNotEnemies) {
  LoadMap({
      "..........",
      "..........",
      "..........",
      "..........",
      "..........",
      "..........",
      "..........",
      "..........",
      "##########",
  });
  cEnemy* chalk = Make(kEnemyChalk, 128, 128);  // sprite at (64, 64), its box top at 64 + 68 - 46 = 86
  cPlayer* p1 = MakePlayer1(96, -20);
  cEnemy* pen = Make(kEnemyBlackPen, 130, -20);  // clear of player 1's contact circle
  pen->m_VelocityX = 0.0f;
  delete pen->m_Behavior;
  pen->m_Behavior = nullptr;
  Step(120);
  // Player 1 stands on the chalk's top; the pen fell through it to the floor.
  EXPECT_EQ(p1->GetY() + 96, 86);
  EXPECT_TRUE(p1->IsGrounded());
  EXPECT_EQ(pen->GetY() + 96, 256);
  // The chalk drops from under the player, which comes to stand on it again on the floor.
  Step(110);
  EXPECT_EQ(static_cast<cGreyChalk*>(chalk->m_Behavior)->m_State, cGreyChalk::kResting);
  EXPECT_EQ(p1->GetY() + 96, chalk->GetY() + 68 - 46);
}

}  // namespace
