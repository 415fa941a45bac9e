// Cannons: the catch and launch of player 1, the ride's link, the turned sprite and its animations.
#include <gtest/gtest.h>

#include <cmath>

#include "support/object_frames.h"
#include "support/world_fixture.h"
#include "world/objects/cannon.h"

namespace {

using namespace world_test;

class Cannons : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    cCannon::LoadTextures();
  }
  void TearDown() override {
    cAutoList<cCannon>::DeleteAll();
    WorldTest::TearDown();
  }
  // Player 1's contact circle centre.
  static cPoint Centre(const cPlayer* p) {
    return cPoint(p->GetX() + p->m_CircleOffsetX, p->GetY() + p->m_CircleOffsetY);
  }
  // Moves player 1 so that its circle's centre lies at (x, y).
  static void PutCentre(cPlayer* p, std::int32_t x, std::int32_t y) {
    p->SetPosition(x - p->m_CircleOffsetX, y - p->m_CircleOffsetY);
  }
  // One cannon update; true when it launched player 1.
  static bool Check(cCannon* cannon, cPlayer* p) {
    const cCannon* before = p->m_Cannon;
    cannon->CheckPlayer();
    return before != cannon && p->m_Cannon == cannon;
  }
};

TEST_F(Cannons, OverlappingForManyFramesLaunchesOnceOnTheFirst) {
  LoadMap({"..........", "..........", "..........", "..........", "..........", ".........."});
  cPlayer* p = MakePlayer1(100, 20);
  cCannon* cannon = new cCannon(Centre(p).x + 30, Centre(p).y, 0.0f, -1.0f, 25.0f, 0);
  // Radii 20 and 14: 34 apart the circles only touch, which is no contact.
  PutCentre(p, Centre(p).x - 4, Centre(p).y);
  EXPECT_FALSE(Check(cannon, p));
  EXPECT_EQ(p->m_Cannon, nullptr);
  PutCentre(p, Centre(p).x + 1, Centre(p).y);
  p->m_Grounded = 1;
  p->m_SlopeKind = 3;
  EXPECT_TRUE(Check(cannon, p));
  EXPECT_EQ(p->m_VelocityX, 0.0f);
  EXPECT_EQ(p->m_VelocityY, -1.0f);
  EXPECT_EQ(p->m_SpeedScale, 25.0f);
  EXPECT_EQ(p->m_Grounded, 0);
  EXPECT_EQ(p->m_SlopeKind, 0);
  EXPECT_EQ(cannon->GetSprite().GetImage(), g_CannonFrames.firing);
  EXPECT_EQ(cannon->GetSprite().GetAnimState().frame, 0u);  // from the first frame (no time has passed)
  // Still overlapping and still linked: no second launch.
  p->m_VelocityY = 0.5f;
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(Check(cannon, p)) << i;
  EXPECT_EQ(p->m_VelocityY, 0.5f);
  // A dead player 1 is launched all the same, here by a second cannon over it.
  p->SetDead(true);
  ASSERT_TRUE(p->IsDead());
  cCannon* second = new cCannon(Centre(p).x, Centre(p).y, 3.0f, 4.0f, 9.0f, 0);
  EXPECT_TRUE(Check(second, p));
  EXPECT_FLOAT_EQ(p->m_VelocityX, 0.6f);
  EXPECT_FLOAT_EQ(p->m_VelocityY, 0.8f);
  EXPECT_EQ(p->m_SpeedScale, 9.0f);
}

TEST_F(Cannons, AnotherCannonTakesOverAndTheFirstFiresAgain) {
  LoadMap({"..........", "..........", "..........", "..........", "..........", ".........."});
  cPlayer* p = MakePlayer1(100, 20);
  cCannon* a = new cCannon(100, 100, 1.0f, 0.0f, 10.0f, 1);
  cCannon* b = new cCannon(200, 100, 0.0f, 1.0f, 12.0f, 0);
  PutCentre(p, 100, 100);
  EXPECT_TRUE(Check(a, p));
  EXPECT_FALSE(Check(b, p));
  PutCentre(p, 200, 100);
  EXPECT_TRUE(Check(b, p));
  EXPECT_EQ(p->m_SpeedScale, 12.0f);
  EXPECT_FALSE(Check(a, p));
  PutCentre(p, 100, 100);
  EXPECT_TRUE(Check(a, p));
  EXPECT_EQ(p->m_VelocityX, 1.0f);
}

// The ride ends at player 1's first contact with the map; only then does the same cannon fire again.
TEST_F(Cannons, AfterLandingTheSameCannonFiresAgain) {
  LoadMap({"..........", "..........", "..........", "..........", "..........", "..........", "##########"});
  cPlayer* p = MakePlayer1(100, 96);  // standing on the floor at y 192
  Step(3);
  ASSERT_TRUE(p->IsGrounded());
  cCannon* cannon = new cCannon(Centre(p).x, Centre(p).y, 0.0f, -1.0f, 6.0f, 0);
  EXPECT_TRUE(Check(cannon, p));
  Step(3);
  EXPECT_LT(p->GetY(), 96);  // shot upwards
  EXPECT_EQ(p->m_Cannon, cannon);
  // Back over the cannon in mid-air, before any contact: nothing.
  PutCentre(p, 132, Centre(p).y + 10);
  EXPECT_FALSE(Check(cannon, p));
  // Down on the floor: the contact ends the ride and the cannon fires again.
  p->SetPosition(100, 96);
  p->m_VelocityX = 0.0f;
  p->m_VelocityY = 1.0f;
  Step();
  EXPECT_EQ(p->m_Cannon, nullptr);
  EXPECT_EQ(p->m_Gravity, 1);
  EXPECT_TRUE(Check(cannon, p));
}

TEST_F(Cannons, TheSpriteIsTurnedTowardTheAimAroundTheCentre) {
  struct Case {
    float dx, dy;
    float angle;
  };
  const float quarter = 1.5707963f;
  const Case cases[] = {{0.0f, -1.0f, 0.0f},   {-10.0f, -100.0f, 0.0996687f}, {10.0f, 100.0f, 0.0996687f},
                        {1.0f, 0.0f, quarter}, {-1.0f, 0.0f, -quarter},       {3.0f, -3.0f, -0.7853982f}};
  for (const Case& c : cases) {
    cCannon cannon(100, 200, c.dx, c.dy, 1.0f, 0);
    EXPECT_NEAR(cannon.GetSprite().GetRotation(), c.angle, 1e-6f) << c.dx << " " << c.dy;
    EXPECT_EQ(cannon.GetSprite().GetX(), 36);
    EXPECT_EQ(cannon.GetSprite().GetY(), 163);
    EXPECT_EQ(cannon.GetSprite().GetImage(), g_CannonFrames.idle);
    EXPECT_EQ(cannon.GetRadius(), 20);
  }
  EXPECT_EQ(cAutoList<cCannon>::Count(), 0u);
}

TEST_F(Cannons, TheFiringRunSpansThreeRowsAndPlaysOnce) {
  cTextureManager* textures = g_Renderer->GetTextureManager();
  cAnimationManager* animations = g_Renderer->GetAnimationManager();
  const cAnimation* idle = animations->GetAnimation(g_CannonFrames.idle);
  ASSERT_EQ(idle->GetFrameCount(), 1u);
  EXPECT_EQ(idle->GetFrameDuration(0), 1000u);
  const cAnimation* firing = animations->GetAnimation(g_CannonFrames.firing);
  ASSERT_EQ(firing->GetFrameCount(), 22u);
  EXPECT_EQ(firing->GetLoopLimit(), 0);
  for (std::uint32_t k = 0; k < 22; ++k) {
    const cImage image = textures->GetImage(firing->GetFrameImage(k));
    const float w = static_cast<float>(textures->GetTextureWidth(image.textureId));
    const float h = static_cast<float>(textures->GetTextureHeight(image.textureId));
    const float x = k < 7 ? 128.0f * (k + 1) : k < 15 ? 128.0f * (k - 7) : 128.0f * (k - 15);
    const float y = k < 7 ? 0.0f : k < 15 ? 75.0f : 150.0f;
    EXPECT_NEAR(image.rect.left * w, x, 0.01f) << k;
    EXPECT_NEAR(image.rect.top * h, y, 0.01f) << k;
    EXPECT_NEAR((image.rect.right - image.rect.left) * w, 128.0f, 0.01f) << k;
    EXPECT_NEAR((image.rect.bottom - image.rect.top) * h, 75.0f, 0.01f) << k;
    EXPECT_EQ(firing->GetFrameDuration(k), 20u);
  }

  // After a launch the run plays once and stops on its last frame; the idle image never comes back.
  LoadMap({"....", "...."});
  cPlayer* p = MakePlayer1(0, 0);
  cCannon* cannon = new cCannon(Centre(p).x, Centre(p).y, 0.0f, -1.0f, 1.0f, 0);
  for (int i = 0; i < 60; ++i) {
    game.platform.clock.AdvanceCounts(kFrameCounts);
    cannon->CheckPlayer();
    g_FrameTimer->Tick();
  }
  EXPECT_EQ(cannon->GetSprite().GetImage(), g_CannonFrames.firing);
  EXPECT_TRUE(cannon->GetSprite().IsAnimationDone());
  EXPECT_EQ(cannon->GetSprite().GetAnimState().frame, 21u);
}

TEST_F(Cannons, CannonsOnTheScreenIdleTurnedAndFiring) {
  LoadMap({"....", "...."});
  cCannon* upright = new cCannon(100, 100, 0.0f, -1.0f, 1.0f, 0);
  cCannon* turned = new cCannon(300, 100, -10.0f, -20.0f, 1.0f, 0);  // atan(0.5): a steep aim to the left
  cCannon* firing = new cCannon(500, 100, 0.0f, -1.0f, 1.0f, 0);
  cPlayer* p = MakePlayer1(0, 0);
  PutCentre(p, 500, 100);
  for (int i = 0; i < 8; ++i) {
    game.platform.clock.AdvanceCounts(kFrameCounts);
    firing->CheckPlayer();
    g_FrameTimer->Tick();
  }
  p->SetPosition(2000, 2000);
  const auto frame = object_frames::Frame(
      0, 0,
      [&] {
        upright->Render();
        turned->Render();
        firing->Render();
      },
      "cannons");
  // The upright cannon fills its 128 x 75 frame at (36, 63); the turned one leans out of its frame.
  EXPECT_GT(object_frames::NotWhite(frame, 36, 63, 164, 138), 500);
  EXPECT_EQ(object_frames::NotWhite(frame, 0, 0, 30, 600), 0);
  const int uprightInk = object_frames::NotWhite(frame, 36, 63, 164, 138);
  const int turnedInFrame = object_frames::NotWhite(frame, 236, 63, 364, 138);
  const int turnedNear = object_frames::NotWhite(frame, 200, 20, 400, 180);
  EXPECT_GT(turnedNear, turnedInFrame);  // some of it lies outside its unturned frame
  EXPECT_GT(uprightInk, 0);
  // The firing one shows another picture than the idle one.
  int differing = 0;
  for (std::int32_t y = 63; y < 138; ++y)
    for (std::int32_t x = 0; x < 128; ++x)
      differing += object_frames::At(frame, 36 + x, y) != object_frames::At(frame, 436 + x, y);
  EXPECT_GT(differing, 50);
}

}  // namespace
