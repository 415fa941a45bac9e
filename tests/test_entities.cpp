// Entities: their one frame of motion, the death sequence, the class walks and the entity manager.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/volume_control.h"
#include "graphics/particle.h"
#include "platform/headless/recording_audio.h"
#include "support/world_fixture.h"

using namespace world_test;

namespace {

// An entity that notes its updates and renders in a shared log.
class cProbe : public cEntity {
 public:
  cProbe(std::uint32_t id, std::vector<std::string>& log) : cEntity(id, 0), m_Log(log) {}
  void Update() override {
    m_Log.push_back("u" + std::to_string(GetId()));
    cEntity::Update();
  }
  void Render() override {
    m_Log.push_back("r" + std::to_string(GetId()));
    cEntity::Render();
  }

 private:
  std::vector<std::string>& m_Log;
};

class Entities : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    LoadMap({"........"});
    // The entities here move without any controls.
    g_Game->m_MenuDemo = 1;
  }

  int SoundZeroPlays() {
    int plays = 0;
    for (const auto& event : game.platform.audio.EventsOf(plat::RecordingAudio::Event::kPlay)) {
      if (event.name.find("Explode.wav") != std::string::npos) ++plays;
    }
    return plays;
  }

  // One frame of only the entity updates.
  void Move() {
    game.platform.clock.AdvanceCounts(kFrameCounts);
    cEntity::UpdateAll();
    g_FrameTimer->Tick();
  }
};

TEST_F(Entities, UpdatedAndDrawnInCreationOrder) {
  std::vector<std::string> log;
  new cProbe(10, log);
  new cProbe(11, log);
  entities->CreateEnemy(0);
  new cProbe(12, log);
  cEntity::UpdateAll();
  cEntity::RenderAll();
  EXPECT_EQ(log, (std::vector<std::string>{"u10", "u11", "u12", "r10", "r11", "r12"}));
  // Clearing the manager destroys entities it did not make, too, and the ids start again at 0.
  entities->Clear();
  EXPECT_EQ(cAutoList<cEntity>::Count(), 0u);
  EXPECT_EQ(g_Renderer->GetSpriteManager()->GetSpriteCount(), 1u);
  EXPECT_EQ(entities->CreateEnemy(0)->GetId(), 0u);
  EXPECT_EQ(entities->CreatePlayer(0)->GetId(), 1u);
  entities->Clear();
  EXPECT_EQ(entities->CreatePlayer(0)->GetId(), 0u);
  log.clear();
  cEntity::UpdateAll();
  EXPECT_TRUE(log.empty());
}

TEST_F(Entities, ConstructorSizesTheBoxCircleAndBoundsFromTheSprite) {
  cPlayer* probe = MakePlayer(0, 0);  // a 64 x 96 frame
  cEnemy* e = entities->CreateEnemy(PlayerAnimation());
  EXPECT_EQ(e->m_BoxOffsetX, 32);
  EXPECT_EQ(e->m_BoxOffsetY, 48);
  EXPECT_EQ(e->m_HalfWidth, 32);
  EXPECT_EQ(e->m_HalfHeight, 48);
  EXPECT_EQ(e->m_CircleRadius, 32);
  EXPECT_EQ(e->m_Bounds.width, 64);
  EXPECT_EQ(e->m_Bounds.height, 97);
  EXPECT_EQ(e->m_Harmful, 1);
  EXPECT_EQ(e->m_SpeedScale, 0.0f);
  EXPECT_EQ(e->m_Mass, 1.0f);
  EXPECT_FLOAT_EQ(e->m_RunAcceleration, 0.02f);
  EXPECT_EQ(e->m_CrayonIndex, 0);
  e->SetPosition(100, 200);
  EXPECT_EQ(e->m_Bounds.centreX, 132);
  EXPECT_EQ(e->m_Bounds.centreY, 248);
  EXPECT_EQ(probe->m_Harmful, 0);
}

TEST_F(Entities, MovesByVelocityTimesSpeedScaleTruncatedEachFrame) {
  cEnemy* still = MakeBox(100, 100, 16, 16);
  still->m_SpeedScale = 0.0f;
  still->m_VelocityX = 3.0f;
  cEnemy* slow = MakeBox(200, 100, 16, 16);
  slow->m_VelocityX = 0.9f;  // below a pixel a frame: never moves
  slow->m_VelocityY = 2.5f;
  cEnemy* spinning = MakeBox(300, 100, 16, 16);
  spinning->m_Spin = 0.1f;
  spinning->m_Acceleration = 0.5f;
  for (int i = 0; i < 3; ++i) Move();
  EXPECT_EQ(still->GetX(), 100);
  EXPECT_EQ(slow->GetX(), 200);
  EXPECT_EQ(slow->GetY(), 106);
  EXPECT_EQ(slow->m_LastY, 104);
  EXPECT_NEAR(spinning->GetSprite()->GetRotation(), 0.3f, 1e-5f);
  EXPECT_NEAR(spinning->m_VelocityX, 1.5f, 1e-5f);
  EXPECT_EQ(spinning->GetX(), 300 + 0 + 1 + 1);
  // The update runs the same way for a dead entity.
  slow->SetDead(true);
  Move();
  EXPECT_EQ(slow->GetY(), 108);
}

TEST_F(Entities, RedPlayerOneMovesHalfAgainAsFast) {
  cPlayer* p1 = MakePlayer1(100, 100);
  cPlayer* p2 = MakePlayer(300, 100);
  g_Game->m_Player2 = p2;
  p1->SetColour(kCrayonRed);
  p2->SetColour(kCrayonRed);
  for (cPlayer* p : {p1, p2}) {
    p->m_Gravity = 0;
    p->m_VelocityX = 1.0f;
  }
  Move();
  EXPECT_EQ(p1->GetX(), 107);
  EXPECT_EQ(p2->GetX(), 305);
  p1->SetColour(kCrayonWhite);
  Move();
  EXPECT_EQ(p1->GetX(), 112);
}

TEST_F(Entities, APushIsAddedToOneStepOnly) {
  cEnemy* e = MakeBox(100, 100, 16, 16);
  e->m_SpeedScale = 5.0f;
  e->m_Push = 0.7f;
  Move();
  EXPECT_EQ(e->GetX(), 103);
  EXPECT_EQ(e->m_Push, 0.0f);
  Move();
  EXPECT_EQ(e->GetX(), 103);
}

TEST_F(Entities, NothingMovesPastTheLeftOrTopEdge) {
  struct Case {
    std::int32_t boxInset;  // how far the box's left and top edges lie inside the sprite's corner
    std::int32_t start;
    float push;
    std::int32_t expected;
  };
  // The frame's own move is taken back; a push is not, and an inset box ends that far inside.
  const Case cases[] = {{0, 3, 0.0f, 3}, {4, 0, 0.0f, 4}, {0, 3, -0.4f, 1}};
  for (const Case& c : cases) {
    cEnemy* e = MakeBox(c.start, c.start, 16, 16);
    e->m_BoxOffsetX += c.boxInset;
    e->m_BoxOffsetY += c.boxInset;
    e->m_SpeedScale = 5.0f;
    e->m_VelocityX = -1.0f;
    e->m_VelocityY = -1.0f;
    e->m_Push = c.push;
    Move();
    EXPECT_EQ(e->GetX(), c.expected) << c.boxInset << " " << c.push;
    if (c.push == 0.0f) {
      EXPECT_EQ(e->GetY(), c.expected) << c.boxInset;
    }
    entities->Clear();
  }
}

// A frame an hour long (a machine resumed from suspend) scales every move by 216000 with no cap; a
// distance past the int32 range or infinite ends at 2^29, one that is not a number moves nothing.
TEST_F(Entities, AnHourLongFrameMovesFarButKeepsPositionsInRange) {
  constexpr std::int32_t kLimit = 1 << 29;
  struct Case {
    float vx, vy;
    std::int32_t x, y;
  };
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {5.0f, 0.0f, 100 + 5 * 216000, 100},  // an ordinary speed: scaled in full
      {0.0f, 2.5f, 100, 100 + 540000},
      {1e5f, 1e5f, kLimit, kLimit},
      {-1e5f, 0.0f, 100, 100},  // past the left edge: the frame's move is taken back whole
      {inf, 0.0f, kLimit, 100},
      {std::numeric_limits<float>::quiet_NaN(), 0.0f, 100, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.vx << ", " << c.vy);
    cEnemy* e = MakeBox(100, 100, 16, 16);
    e->PauseAnimation();  // a running sprite's update would hold x and y at 20000
    e->m_VelocityX = c.vx;
    e->m_VelocityY = c.vy;
    game.platform.clock.AdvanceSeconds(3600.0);
    cEntity::UpdateAll();
    g_FrameTimer->Tick();
    EXPECT_EQ(e->GetX(), c.x);
    EXPECT_EQ(e->GetY(), c.y);
    EXPECT_EQ(e->m_Bounds.left, c.x);
    entities->Clear();
  }
}

TEST_F(Entities, DeathShowsTheImageTintBurstAndSoundOnce) {
  cEnemy* e = MakeBox(100, 100, 16, 16);
  e->m_DeathImage = 42;
  e->GetSprite()->SetColour(0xFF112233u);
  const int plays = SoundZeroPlays();
  ASSERT_NE(e->GetDeathEffect(), nullptr);
  EXPECT_EQ(e->GetDeathEffect()->IsVisible(), 0);
  EXPECT_EQ(e->GetDeathEffect()->GetParticleCount(), 400u);
  e->SetDead(true);
  EXPECT_TRUE(e->IsDead());
  EXPECT_EQ(e->GetSprite()->GetImage(), 42u);
  EXPECT_EQ(e->GetSprite()->GetColour(), 0xFF808080u);
  EXPECT_EQ(e->GetDeathEffect()->IsVisible(), 1);
  EXPECT_EQ(e->GetDeathEffect()->GetColour(), 0xFF112233u);
  EXPECT_EQ(e->GetDeathEffect()->GetX(), e->m_Bounds.centreX);
  EXPECT_EQ(SoundZeroPlays(), plays + 1);
  Wait(0.5);
  EXPECT_NEAR(e->m_DeathTimer.GetElapsed(), 0.5f, 1e-4f);
  e->SetDead(true);
  EXPECT_EQ(SoundZeroPlays(), plays + 1);
  EXPECT_NEAR(e->m_DeathTimer.GetElapsed(), 0.5f, 1e-4f);  // not restarted
  // Back to life: the timer stops, the picture stays.
  e->SetDead(false);
  EXPECT_FALSE(e->IsDead());
  EXPECT_EQ(e->m_DeathTimer.GetElapsed(), 0.0f);
  EXPECT_EQ(e->GetSprite()->GetImage(), 42u);
  EXPECT_EQ(e->GetSprite()->GetColour(), 0xFF808080u);
  // No sound with the effects volume at 0.
  g_Game->m_EffectsVolume->Adjust(-1.0f);
  e->SetDead(true);
  EXPECT_EQ(SoundZeroPlays(), plays + 1);
}

TEST_F(Entities, PauseAndResumeAllReachEverySprite) {
  cEnemy* a = entities->CreateEnemy(PlayerAnimation());
  cEnemy* b = entities->CreateEnemy(PlayerAnimation());
  cEntity::PauseAll();
  EXPECT_EQ(a->GetSprite()->GetAnimState().stopped, 1);
  EXPECT_EQ(b->GetSprite()->GetAnimState().stopped, 1);
  cEntity::ResumeAll();
  EXPECT_EQ(a->GetSprite()->GetAnimState().stopped, 0);
  EXPECT_EQ(b->GetSprite()->GetAnimState().stopped, 0);
}

}  // namespace
