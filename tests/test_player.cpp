// The crayon: its controls, jumps, power-ups, death, the versus keys, and a scripted run through a map.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "graphics/particle.h"
#include "platform/headless/recording_audio.h"
#include "support/world_fixture.h"
#include "world/objects/break_block.h"
#include "world/objects/cannon.h"

using namespace world_test;
using namespace keys;

namespace {

class Player : public WorldTest {
 protected:
  // A flat floor of full blocks at y 352 (row 11), 24 cells wide.
  void FlatMap() {
    std::vector<std::string> rows(12, std::string(24, '.'));
    rows[11] = std::string(24, '#');
    LoadMap(rows);
  }

  // Player 1 standing on the flat floor (its bottom at y 352), settled for a frame.
  cPlayer* Standing(std::int32_t x) {
    cPlayer* p = MakePlayer1(x, 352 - 96);
    Step();
    EXPECT_TRUE(p->IsGrounded());
    return p;
  }

  int PlaysOfSoundZero() {
    int plays = 0;
    for (const auto& event : game.platform.audio.EventsOf(plat::RecordingAudio::Event::kPlay)) {
      if (event.name.find("Explode.wav") != std::string::npos) ++plays;
    }
    return plays;
  }
};

TEST_F(Player, JumpHeightAndTimingByColour) {
  struct Case {
    std::uint32_t colour;
    std::int32_t peak;
    int backOnFrame;
  };
  const Case cases[] = {{kCrayonWhite, 147, 48}, {kCrayonGreen, 241, 53}, {kCrayonRed, 147, 48}};
  for (const Case& c : cases) {
    FlatMap();
    cPlayer* p = Standing(300);
    if (c.colour != kCrayonWhite) p->SetColour(c.colour);
    const std::int32_t start = p->GetY();
    Hold({kKeySpace});
    Step();
    if (c.colour != kCrayonGreen) {
      EXPECT_EQ(p->GetY(), start - 6 - 15);  // the lift, then the first frame's rise
    }
    std::int32_t highest = start - p->GetY();
    int frame = 1;
    while (p->GetY() != start && frame < 100) {
      Step();
      ++frame;
      highest = std::max(highest, start - p->GetY());
    }
    EXPECT_EQ(highest, c.peak) << std::hex << c.colour;
    EXPECT_EQ(frame, c.backOnFrame) << std::hex << c.colour;
    EXPECT_TRUE(p->IsGrounded());
    // Still holding the key does not jump again.
    Step(5);
    EXPECT_EQ(p->GetY(), start);
    ReleaseAll();
    entities->Clear();
  }
}

TEST_F(Player, JumpKeyMustBeLetGoBeforeTheNextJump) {
  FlatMap();
  cPlayer* p = Standing(300);
  const std::int32_t start = p->GetY();
  Hold({kKeyW});
  Step(60);
  EXPECT_EQ(p->GetY(), start);
  EXPECT_EQ(p->m_JumpLatch, 1);
  Release({kKeyW});
  Step();
  EXPECT_EQ(p->m_JumpLatch, 0);
  Hold({kKeyUp});
  Step();
  EXPECT_LT(p->GetY(), start);
}

TEST_F(Player, VersusJumpsByTheChosenCrayon) {
  struct Case {
    std::int32_t crayon;
    float firstVy;
    float slowing;
  };
  const Case cases[] = {{0, -3.0f, 0.16f}, {1, -5.5f, 0.33f}, {2, -3.0f, 0.16f}};
  for (const Case& c : cases) {
    FlatMap();
    cPlayer* p1 = MakePlayer1(100, 256);
    cPlayer* p2 = MakePlayer(400, 256);
    g_Game->m_Player2 = p2;
    g_Game->SetState(states::kVersusLevel);
    p2->m_CrayonIndex = c.crayon;
    Step();
    Hold({kKeyUp});
    Step();
    // The jump started in the controls, then the frame's pull and gravity acted once.
    EXPECT_NEAR(p2->m_VelocityY, c.firstVy + c.slowing, 1e-5f) << c.crayon;
    const float vy = p2->m_VelocityY;
    Step();
    EXPECT_NEAR(p2->m_VelocityY - vy, c.slowing, 1e-5f) << c.crayon;
    EXPECT_TRUE(p1->IsGrounded());  // Up is player 2's key only
    EXPECT_EQ(p2->m_SpeedScale, 5.0f);
    ReleaseAll();
    g_Game->SetState(kLevelState);
    g_Game->m_Player2 = nullptr;
    entities->Clear();
  }
}

TEST_F(Player, WalkingSpeedRedIsHalfAgainAsFast) {
  for (std::uint32_t colour : {kCrayonWhite, kCrayonRed}) {
    FlatMap();
    cPlayer* p = Standing(300);
    if (colour != kCrayonWhite) p->SetColour(colour);
    Hold({kKeyD});
    Step();
    const std::int32_t x = p->GetX();
    Step();
    EXPECT_EQ(p->GetX() - x, colour == kCrayonRed ? 7 : 5);
    EXPECT_TRUE(p->IsGrounded());
    EXPECT_EQ(p->GetSprite()->IsMirrored(), 0);
    Release({kKeyD});
    Hold({kKeyA});
    Step();
    EXPECT_EQ(p->GetX(), x);  // back where it was one frame earlier
    EXPECT_EQ(p->GetSprite()->IsMirrored(), 1);
    Release({kKeyA});
    Step();
    EXPECT_EQ(p->m_VelocityX, 0.0f);  // stops at once
    entities->Clear();
  }
}

TEST_F(Player, PurpleSwapsTheKeysButTheBlockedTestIsTheKeysSide) {
  std::vector<std::string> rows(12, std::string(24, '.'));
  rows[11] = std::string(24, '#');
  for (int r = 5; r < 11; ++r) rows[r][3] = '#';  // a wall whose right side is at x 128
  LoadMap(rows);
  cPlayer* p = Standing(200);
  p->SetColour(kCrayonPurple);
  Hold({kKeyA});
  Step();
  EXPECT_EQ(p->m_VelocityX, 1.0f);
  EXPECT_EQ(p->GetX(), 205);
  Release({kKeyA});
  // Against the wall on the left, the left key (which would move it right) does nothing.
  p->SetX(128 + 1 - 18);
  Hold({kKeyD});
  Step(3);
  EXPECT_TRUE(p->IsBlockedLeft());
  Release({kKeyD});
  Hold({kKeyA});
  const std::int32_t x = p->GetX();
  Step();
  EXPECT_EQ(p->m_VelocityX, 0.0f);
  EXPECT_EQ(p->GetX(), x);
}

TEST_F(Player, UphillIsSlowerAndDownhillFollowsTheSlope) {
  // A 45-degree slope rising to the right from a floor at y 288 up to a top-only platform at y 160.
  LoadMap({"............", "............", "............", "............", "............", "......./----",
           "....../.....", "...../......", "..../.......", "####........", "............", "............"});
  cPlayer* p = MakePlayer1(152 - 32, 100);  // foot at x 152, over the lowest slope cell
  for (int frame = 0; frame < 60 && !p->IsGrounded(); ++frame) Step();
  ASSERT_TRUE(p->IsGrounded());
  EXPECT_EQ(p->m_SlopeKind, 4);
  Hold({kKeyD});
  Step();
  for (int frame = 0; frame < 10; ++frame) {
    const std::int32_t x = p->GetX();
    const std::int32_t y = p->GetY();
    Step();
    EXPECT_EQ(p->m_SpeedScale, 3.0f);
    EXPECT_EQ(p->GetX() - x, 3);
    EXPECT_EQ(p->GetY() - y, -3);  // the floor carries it up the slope
    EXPECT_EQ(p->m_SlopeKind, 4);
  }
  Release({kKeyD});
  Hold({kKeyA});
  Step();
  // Down to the lower end of the slope cell (at a seam the cell under the foot has no surface to follow).
  for (int frame = 0; frame < 4; ++frame) {
    const std::int32_t x = p->GetX();
    const std::int32_t y = p->GetY();
    Step();
    EXPECT_EQ(p->m_SpeedScale, 5.0f);
    EXPECT_EQ(p->GetX() - x, -5);
    EXPECT_EQ(p->GetY() - y, 5);  // pulled down onto the slope instead of leaving it
    EXPECT_TRUE(p->IsGrounded());
  }
}

TEST_F(Player, BrownDigsEveryBreakBlockUnderItsBox) {
  for (std::uint32_t colour : {kCrayonBrown, kCrayonWhite}) {
    FlatMap();
    // Break blocks at cells 3 and 4 of the floor row, and the player standing across both.
    cBreakBlock* left = new cBreakBlock(96, 352);
    cBreakBlock* right = new cBreakBlock(128 + 5, 352 + 7);
    cPlayer* p = Standing(128 - 32);
    p->m_DigImage = 99;
    p->SetColour(colour);
    Hold({kKeyS});
    Step(15);
    if (colour == kCrayonBrown) {
      EXPECT_EQ(p->GetSprite()->GetImage(), 99u);
      EXPECT_NEAR(left->GetDurability(), 45.0f, 1e-3f);
      EXPECT_NEAR(right->GetDurability(), 45.0f, 1e-3f);
      Step(44);
      EXPECT_FALSE(left->IsDead());
      EXPECT_TRUE(p->IsGrounded());
      Step();
      EXPECT_TRUE(left->IsDead());
      EXPECT_TRUE(right->IsDead());
      Step(5);
      EXPECT_FALSE(p->IsGrounded());  // the cells under it are open
      EXPECT_GT(p->GetY(), 352 - 96);
    } else {
      EXPECT_EQ(left->GetDurability(), 60.0f);
      EXPECT_TRUE(p->IsGrounded());
    }
    ReleaseAll();
    cAutoList<cBreakBlock>::DeleteAll();
    entities->Clear();
  }
}

TEST_F(Player, PowerUpsLastTheirTimeAndExpireToWhite) {
  struct Case {
    std::uint32_t colour;
    double seconds;
  };
  const Case cases[] = {
      {kCrayonYellow, 100.0}, {kCrayonRed, 9.0}, {kCrayonGreen, 13.0}, {kCrayonPurple, 20.0}, {kCrayonBrown, 17.0}};
  for (const Case& c : cases) {
    FlatMap();
    cPlayer* p = Standing(300);
    p->m_SpeedScale = 2.0f;
    p->SetColour(c.colour);
    EXPECT_EQ(p->GetSprite()->GetColour(), c.colour);
    EXPECT_EQ(p->m_SpeedScale, 5.0f);
    Wait(c.seconds - 0.1);
    Step();
    EXPECT_EQ(p->GetColour(), c.colour) << std::hex << c.colour;
    Wait(0.1);
    Step();
    EXPECT_EQ(p->GetColour(), kCrayonWhite) << std::hex << c.colour;
    EXPECT_EQ(p->GetSprite()->GetColour(), kCrayonWhite);
    entities->Clear();
  }
}

TEST_F(Player, PowerUpRefillsReplacesAndCountsAgainAfterAPause) {
  FlatMap();
  cPlayer* p = Standing(300);
  p->SetColour(kCrayonRed);
  Wait(5.0);
  p->SetColour(kCrayonRed);  // taking it again refills it
  Wait(8.5);
  Step();
  EXPECT_EQ(p->GetColour(), kCrayonRed);
  p->SetColour(kCrayonGreen);  // green for 13 s from now
  Wait(12.5);
  Step();
  EXPECT_EQ(p->GetColour(), kCrayonGreen);
  Wait(1.0);
  Step();
  EXPECT_EQ(p->GetColour(), kCrayonWhite);

  // Paused for 5 s in the middle of a red power-up, red lasts another full 9 s from the resume.
  p->SetColour(kCrayonRed);
  Wait(4.0);
  p->PauseAnimation();
  Wait(5.0);
  p->ResumeAnimation();
  Wait(8.5);
  Step();
  EXPECT_EQ(p->GetColour(), kCrayonRed);
  Wait(1.0);
  Step();
  EXPECT_EQ(p->GetColour(), kCrayonWhite);
}

TEST_F(Player, BlackOnAFreshPlayerTurnsWhiteAtItsNextUpdate) {
  FlatMap();
  cPlayer* p = Standing(300);
  p->SetColour(kCrayonBlack);
  EXPECT_EQ(p->GetColour(), kCrayonBlack);
  Step();
  EXPECT_EQ(p->GetColour(), kCrayonWhite);
}

TEST_F(Player, RedFlamesBurnOnlyWhileRed) {
  FlatMap();
  cPlayer* p = Standing(300);
  p->SetColour(kCrayonRed);
  Step(10);
  for (int i = 0; i < cPlayer::kEmitterCount; ++i) {
    EXPECT_EQ(p->GetEmitter(i)->GetX(), p->GetX() + 7) << i;
    EXPECT_EQ(p->GetEmitter(i)->GetY(), p->GetY() + 72) << i;
  }
  EXPECT_GT(p->GetEmitter(1)->GetSpawned(), 0u);
  p->SetColour(kCrayonGreen);
  const std::uint32_t spawned = p->GetEmitter(1)->GetSpawned();
  Step(10);
  EXPECT_EQ(p->GetEmitter(1)->GetSpawned(), spawned);  // no longer updated
}

TEST_F(Player, DeathFacingLeftCostsOneLifeAndPlaysTheSoundTwice) {
  FlatMap();
  cPlayer* p = Standing(300);
  Hold({kKeyA});
  Step();
  ReleaseAll();
  ASSERT_EQ(p->GetSprite()->IsMirrored(), 1);
  const std::int32_t lives = g_Game->m_Lives;
  const std::int32_t x = p->GetX();
  const std::int32_t left = p->m_Bounds.left;
  const std::int32_t height = p->m_Bounds.height;
  const int plays = PlaysOfSoundZero();
  p->SetDead(true);
  EXPECT_EQ(g_Game->m_Lives, lives - 1);
  EXPECT_EQ(p->GetX(), x - 52);
  EXPECT_EQ(p->m_Bounds.left, left + 52);
  EXPECT_EQ(p->m_Bounds.height, height - 2);
  EXPECT_EQ(PlaysOfSoundZero(), plays + 2);
  EXPECT_EQ(p->GetSprite()->GetColour(), 0xFF808080u);
  p->SetDead(true);
  EXPECT_EQ(g_Game->m_Lives, lives - 1);
  EXPECT_EQ(PlaysOfSoundZero(), plays + 2);
  // A dead player reads no keys but still moves by its velocity.
  p->m_VelocityX = 1.0f;
  Hold({kKeyA});
  const std::int32_t deadX = p->GetX();
  Step();
  EXPECT_EQ(p->GetX(), deadX + 5);
}

TEST_F(Player, HalfWidthIsWiderWhenMadeWhileTheVersusLevelIsEntered) {
  cPlayer* normal = MakePlayer(0, 0);
  g_Game->SetState(states::Enter(states::kVersusLevel));
  cPlayer* versus = MakePlayer(0, 0);
  EXPECT_EQ(normal->m_HalfWidth, 14);
  EXPECT_EQ(normal->m_CircleRadius, 14);
  EXPECT_EQ(versus->m_HalfWidth, 32);
  EXPECT_EQ(versus->m_CircleRadius, 32);
  EXPECT_EQ(normal->m_BoxOffsetX, 32);
  EXPECT_EQ(normal->m_BoxOffsetY, 64);
  EXPECT_EQ(normal->m_HalfHeight, 32);
}

TEST_F(Player, MenuScreensAndTheDemoReadNoKeysButThePlayerStillMoves) {
  using namespace states;
  // kNoScreen stands for the menu-demo flag in a level state.
  for (std::int32_t state : {kTitleMenu, kScoreTally, kEnding, kWinnerScreen, kLoseScreen, kNoScreen}) {
    FlatMap();
    cPlayer* p = Standing(300);
    if (state == kNoScreen) {
      g_Game->m_MenuDemo = 1;
    } else {
      g_Game->SetState(state);
    }
    p->m_VelocityX = -1.0f;
    Hold({kKeyD});
    const std::int32_t x = p->GetX();
    Step();
    EXPECT_EQ(p->GetX(), x - 5) << state;
    ReleaseAll();
    g_Game->m_MenuDemo = 0;
    g_Game->SetState(kLevelState);
    entities->Clear();
  }
}

TEST_F(Player, ControlsOffHoldThePlayerWhereItIs) {
  FlatMap();
  cPlayer* p = MakePlayer1(300, 100);
  g_Game->m_ControlsEnabled = 0;
  Hold({kKeyD, kKeySpace});
  Step(10);
  EXPECT_EQ(p->GetX(), 300);
  EXPECT_EQ(p->GetY(), 100);
  // The red shortcut does not ask the controls flag.
  Hold({kKeyQ, kKeyX});
  Step();
  EXPECT_EQ(p->GetColour(), kCrayonRed);
}

TEST_F(Player, ControlsOffNeitherJumpNorLetGoOfTheJumpKey) {
  FlatMap();
  cPlayer* p = Standing(300);
  const std::int32_t y = p->GetY();
  g_Game->m_ControlsEnabled = 0;
  Hold({kKeySpace});
  Step(3);
  EXPECT_EQ(p->m_JumpLatch, 0);
  EXPECT_FALSE(p->m_Jumping);
  EXPECT_EQ(p->GetY(), y);

  // A latch set before the controls went off stays set while the key is up.
  p->m_JumpLatch = 1;
  ReleaseAll();
  Step();
  EXPECT_EQ(p->m_JumpLatch, 1);

  g_Game->m_ControlsEnabled = 1;
  Step();
  EXPECT_EQ(p->m_JumpLatch, 0);
  Hold({kKeySpace});
  Step();
  EXPECT_EQ(p->m_JumpLatch, 1);
  EXPECT_LT(p->GetY(), y) << "with the controls on the same key jumps";
}

TEST_F(Player, FallImageFromTheFifthFrameOffALedge) {
  FlatMap();
  cPlayer* p = MakePlayer1(300, 100);
  p->m_FallImage = 55;
  p->m_DescentImage = 56;
  int shownOn = 0;
  for (int frame = 1; frame <= 8 && !shownOn; ++frame) {
    Step();
    if (p->GetSprite()->GetImage() == 55u) shownOn = frame;
  }
  EXPECT_EQ(shownOn, 5);
  EXPECT_EQ(g_FallFrameCounter, 4);
}

TEST_F(Player, RidingACannon) {
  FlatMap();
  cPlayer* p = MakePlayer1(300, 100);
  cCannon holding(0, 0, 0.0f, -1.0f, 25.0f, 0);
  cCannon releasing(0, 0, 3.0f, -4.0f, 25.0f, 1);
  p->m_Cannon = &holding;
  g_CollisionManager->Launch(p, 0.0f, -1.0f, 25.0f);
  EXPECT_EQ(p->m_SpeedScale, 25.0f);
  EXPECT_EQ(p->m_VelocityX, 0.0f);
  EXPECT_EQ(p->m_VelocityY, -1.0f);
  Hold({kKeyD});
  Step();
  EXPECT_EQ(p->m_VelocityX, 0.0f);  // no key is read on a cannon that does not release
  EXPECT_NEAR(p->m_VelocityY, -0.97f, 1e-5f);
  EXPECT_EQ(p->m_SpeedScale, 25.0f);
  p->m_Cannon = &releasing;
  g_CollisionManager->Launch(p, 3.0f, -4.0f, 25.0f);
  EXPECT_FLOAT_EQ(p->m_VelocityX, 0.6f);
  EXPECT_FLOAT_EQ(p->m_VelocityY, -0.8f);
  Step();
  EXPECT_EQ(p->m_VelocityX, 1.0f);
  EXPECT_EQ(p->m_SpeedScale, 5.0f);
  // The first floor contact ends the ride and turns gravity back on.
  p->m_Gravity = 0;
  p->m_VelocityY = 1.0f;
  ReleaseAll();
  for (int frame = 0; frame < 200 && !p->IsGrounded(); ++frame) Step();
  EXPECT_TRUE(p->IsGrounded());
  EXPECT_EQ(p->m_Cannon, nullptr);
  EXPECT_EQ(p->m_Gravity, 1);
}

TEST_F(Player, VersusKeysSteerBothPlayersWithAccelerationAndFriction) {
  // A floor wide enough that the two never meet (meeting players push each other).
  std::vector<std::string> rows(12, std::string(60, '.'));
  rows[11] = std::string(60, '#');
  LoadMap(rows);
  cPlayer* p1 = MakePlayer1(100, 256);
  cPlayer* p2 = MakePlayer(1300, 256);
  g_Game->m_Player2 = p2;
  g_Game->SetState(states::kVersusLevel);
  Step();
  Hold({kKeyD, kKeyLeft});
  Step();
  EXPECT_NEAR(p1->m_VelocityX, 0.02f, 1e-6f);
  EXPECT_NEAR(p2->m_VelocityX, -0.02f, 1e-6f);
  int frames = 1;
  while (p1->m_VelocityX < 1.0f && frames < 100) {
    Step();
    ++frames;
  }
  EXPECT_GE(frames, 50);
  EXPECT_LE(frames, 51);
  EXPECT_LT(p1->m_VelocityX, 1.0f + 0.021f);
  EXPECT_NEAR(p2->m_VelocityX, -p1->m_VelocityX, 1e-5f);
  const float top = p1->m_VelocityX;
  Step();
  EXPECT_EQ(p1->m_Acceleration, 0.0f);  // no more acceleration past 1.0
  ReleaseAll();
  Step();
  EXPECT_NEAR(p1->m_VelocityX, top - 0.01f, 1e-5f);
  // Braking stops a player once |vx| is at most 0.1: player 1 in the same frame (the second run of the
  // controls sees its new speed), player 2 at the next frame's first run.
  for (frames = 0; frames < 200 && (p1->m_VelocityX != 0.0f || p2->m_VelocityX != 0.0f); ++frames) {
    Step();
    EXPECT_TRUE(p1->m_VelocityX == 0.0f || p1->m_VelocityX > 0.1f) << p1->m_VelocityX;
  }
  EXPECT_EQ(p1->m_VelocityX, 0.0f);
  EXPECT_EQ(p2->m_VelocityX, 0.0f);
  // W jumps player 1 only.
  Hold({kKeyW});
  Step();
  EXPECT_EQ(p1->m_Jumping, 1);
  EXPECT_EQ(p2->m_Jumping, 0);
  EXPECT_EQ(p1->m_SpeedScale, 5.0f);
}

TEST_F(Player, TimeScaleFollowsTheFrameLength) {
  game.platform.clock.AdvanceSeconds(0.02);
  EXPECT_NEAR(TimeScale(0.02f), 0.024f, 1e-7f);
  const cVector2 v = TimeScaleVector(cVector2(1.0f, -2.0f));
  EXPECT_NEAR(v.x, 1.2f, 1e-6f);
  EXPECT_NEAR(v.y, -2.4f, 1e-6f);
}

// Walk right, jump onto a ledge, walk down a slope and stop at a wall, from a script of 300 frames.
class Replay : public Player {
 protected:
  std::vector<std::pair<std::int32_t, std::int32_t>> Run() {
    // Ground at y 352; a ledge 64 pixels higher (cells 5 .. 11, with a left wall and no right wall on its
    // top row); a 45-degree slope from its right end down to the ground; a wall at x 640.
    LoadMap({"........................", "........................", "........................",
             "........................", "........................", "........................",
             "........................", "....................#...", "....................#...",
             ".....a======\\.......#...", ".....#######.\\......#...", "########################"},
            {{'a', 166}, {'=', 162}});
    cPlayer* p = MakePlayer1(40, 352 - 96);
    std::vector<std::pair<std::int32_t, std::int32_t>> trace;
    for (int frame = 0; frame < 300; ++frame) {
      ReleaseAll();
      if (frame < 200) Hold({kKeyD});
      if (frame >= 10 && frame < 15) Hold({kKeySpace});
      Step();
      trace.emplace_back(p->GetX(), p->GetY());
      if (p->IsGrounded() && p->GetY() == 288 - 96) onLedge = true;
    }
    finalPlayer = p;
    return trace;
  }

  bool onLedge = false;
  cPlayer* finalPlayer = nullptr;
};

TEST_F(Replay, AScriptedRunEndsAtTheWallAndRunsTheSameTwice) {
  const auto first = Run();
  EXPECT_TRUE(onLedge);
  // At the wall: the box's right edge (x + 32 + 14) one pixel short of x 640, standing on the ground.
  EXPECT_EQ(first.back().first, 640 - 1 - 46);
  EXPECT_EQ(first.back().second, 352 - 96);
  EXPECT_TRUE(finalPlayer->IsGrounded());
  // Reached the wall well before the key was let go, and held there.
  for (int frame = 120; frame < 300; ++frame) EXPECT_EQ(first[frame].first, 640 - 1 - 46) << frame;
  // Walking at 5 pixels a frame from x 40, the jump frame rises by the lift and the first step.
  EXPECT_EQ(first[9].first, 40 + 10 * 5);
  EXPECT_EQ(first[10].second, 256 - 21);

  entities->Clear();
  g_Game->m_Player1 = nullptr;
  onLedge = false;
  const auto second = Run();
  EXPECT_EQ(first, second);
}

}  // namespace
