// Gravity and tile collision on small hand-made maps, one frame of exactly 1/60 s at a time.
#include <gtest/gtest.h>

#include "support/world_fixture.h"
#include "world/collision/collision_physics.h"

using namespace world_test;

namespace {

class Physics : public WorldTest {};

// Boxes of 16 x 40 pixels (hh 20) stand with their head two rows above a floor, clear of the floor's
// own cells.
constexpr std::int32_t kHw = 8, kHh = 20;

TEST_F(Physics, FallingGainsPerFrameUntilTheCapWhichItMayPassByOneStep) {
  LoadMap({"..........", ".........."});
  cEnemy* e = MakeBox(100, 0, kHw, kHh);
  float previous = 0.0f;
  float highest = 0.0f;
  for (int frame = 1; frame <= 80; ++frame) {
    Step();
    const float vy = e->m_VelocityY;
    if (previous < 4.0f) {
      EXPECT_NEAR(vy - previous, 0.08f, 1e-5f) << frame;
    } else {
      EXPECT_EQ(vy, previous) << frame;
    }
    highest = std::max(highest, vy);
    previous = vy;
  }
  EXPECT_GE(highest, 4.0f);
  EXPECT_LT(highest, 4.08f + 1e-5f);
  EXPECT_FALSE(e->IsGrounded());
}

TEST_F(Physics, YellowPlayerOneFloatsAtAConstantSpeedShowingItsJumpImage) {
  LoadMap({"..........", ".........."});
  cPlayer* p = MakePlayer1(100, 0);
  p->SetColour(kCrayonYellow);
  p->m_JumpImage = 77;
  for (int frame = 0; frame < 5; ++frame) {
    p->GetSprite()->SetImage(1);
    Step();
    EXPECT_EQ(p->m_VelocityY, 0.4f);
    EXPECT_EQ(p->GetSprite()->GetImage(), 77u);
  }
}

// A floor of the given type in column 3 of row 5 with full blocks below; a box dropped onto it with its
// foot at x = 96 + footX lands with its bottom on the surface and takes the edge's slope kind. (The feet
// are placed so that the box does not reach a slope's high end, where the wall of the block below would
// hold the box at the corner's height.)
TEST_F(Physics, LandingOnEveryKindOfFloor) {
  struct Case {
    int type;
    std::int32_t footX;  // in the cell
    std::int32_t floorY;
    std::uint8_t kind;
  };
  const Case cases[] = {
      {176, 16, 160, 0}, {3, 16, 160, 0},  {1, 16, 176, 0},  // flat: full, top only, half height
      {10, 16, 176, 4},  {11, 16, 176, 3},                   // 45 degrees, rising right / left
      {0, 16, 184, 2},   {4, 16, 168, 1},                    // gentle, rising right / left
      {37, 20, 184, 6},  {38, 12, 184, 5},                   // steep, rising right / left
      {10, 23, 169, 4},                                      // near the high end of a slope
      {10, 0, 192, 0},                                       // its low end: on the block under it
  };
  for (const Case& c : cases) {
    LoadMap({"........", "........", "........", "........", "........", "...x....", "########"}, {{'x', c.type}});
    cEnemy* e = MakeBox(96 + c.footX - kHw, 60, kHw, kHh);
    for (int frame = 0; frame < 200 && !e->IsGrounded(); ++frame) Step();
    Step();  // standing still on it for a frame
    EXPECT_TRUE(e->IsGrounded()) << c.type;
    EXPECT_EQ(e->GetY() + 2 * kHh, c.floorY) << c.type << " foot " << c.footX;
    EXPECT_EQ(e->m_SlopeKind, c.kind) << c.type;
    EXPECT_EQ(e->m_VelocityY, 0.0f);
    entities->Clear();
  }
}

TEST_F(Physics, ABoxOnAFullBlockStaysOnItsTop) {
  std::vector<std::string> rows(12, std::string(10, '.'));
  rows[10][5] = '#';
  LoadMap(rows);
  // oy 32 and hh 32, the box centred over the block in cell (5, 10), dropped from 56 pixels above it.
  cEnemy* e = MakeBox(176 - 14, 200, 14, 32);
  e->m_SpeedScale = 5.0f;
  int frame = 0;
  while (!e->IsGrounded() && frame < 60) {
    Step();
    ++frame;
  }
  for (int i = 0; i < 5; ++i) {
    Step();
    EXPECT_EQ(e->GetY(), 256);
    EXPECT_TRUE(e->IsGrounded());
    EXPECT_EQ(e->m_VelocityY, 0.0f);
    EXPECT_EQ(e->m_SlopeKind, 0);
  }
}

TEST_F(Physics, AFootSunkIntoTheCellUnderASlopeIsLiftedBackOntoIt) {
  LoadMap({"........", "........", "........", "...x....", "........", "........"}, {{'x', 10}});
  // Foot at (112, 130): two pixels into the empty cell under the slope cell, where the slope is at y 112.
  cEnemy* e = MakeBox(104, 130 - 2 * kHh, kHw, kHh);
  e->m_VelocityY = 0.0f;
  e->m_Gravity = 0;
  Step();
  EXPECT_TRUE(e->IsGrounded());
  EXPECT_EQ(e->GetY() + 2 * kHh, 112);
  EXPECT_EQ(e->m_SlopeKind, 4);
}

TEST_F(Physics, WallsStopAMoveOnePixelShortOnEitherSide) {
  const std::vector<std::string> rows = {"........", ".#....#.", ".#....#.", ".#....#.",
                                         ".#....#.", ".#....#.", "########"};
  struct Case {
    float vx;
    std::int32_t expectedX;  // box left edge when stopped
    bool right;
  };
  const Case cases[] = {{+1.0f, 192 - 1 - 2 * kHw, true}, {-1.0f, 64 + 1, false}};
  for (const Case& c : cases) {
    LoadMap(rows);
    cEnemy* e = MakeBox(120, 192 - 2 * kHh, kHw, kHh);
    e->m_VelocityX = c.vx;
    e->m_SpeedScale = 5.0f;
    for (int frame = 0; frame < 30; ++frame) Step();
    EXPECT_EQ(e->GetX(), c.expectedX) << c.vx;
    EXPECT_EQ(e->IsBlockedRight(), c.right);
    EXPECT_EQ(e->IsBlockedLeft(), !c.right);
    EXPECT_TRUE(e->IsGrounded());
    EXPECT_EQ(e->GetY(), 192 - 2 * kHh);  // the floor's seams never stopped it
    entities->Clear();
  }
}

TEST_F(Physics, CeilingStopsARisingBoxAndTakesItsUpwardSpeed) {
  LoadMap({"........", "........", "########", "........", "........", "........", "........"});
  cEnemy* e = MakeBox(100, 140, kHw, kHh);
  e->m_Gravity = 0;
  e->m_VelocityY = -3.0f;
  e->m_SpeedScale = 2.0f;
  int frames = 0;
  while (!e->m_CeilingContact && frames < 40) {
    Step();
    ++frames;
  }
  EXPECT_EQ(e->m_CeilingContact, 1);
  EXPECT_EQ(e->GetY(), 96);  // its top on the blocks' underside
  EXPECT_EQ(e->m_VelocityY, 0.0f);
  EXPECT_EQ(e->GetX(), 100);
  EXPECT_FALSE(e->IsBlockedLeft() || e->IsBlockedRight());
}

TEST_F(Physics, JumpingIntoTheCornerOfABlockIsACeilingNotAWall) {
  // The box rises under the left end of a block whose left wall reaches into the box's top row.
  LoadMap({"........", "........", "....#...", "........", "........", "........"});
  cEnemy* e = MakeBox(120, 120, kHw, kHh);  // x 120 .. 136 spans the block's left wall at x 128
  e->m_Gravity = 0;
  e->m_VelocityY = -4.0f;
  e->m_SpeedScale = 2.0f;
  for (int frames = 0; frames < 20 && !e->m_CeilingContact; ++frames) Step();
  EXPECT_EQ(e->m_CeilingContact, 1);
  EXPECT_EQ(e->GetY(), 96);
  EXPECT_EQ(e->GetX(), 120);
  EXPECT_FALSE(e->IsBlockedRight());
}

TEST_F(Physics, RightLedgeHoldsTheBoxUntilItsLeftEdgePassesTheCorner) {
  // A platform of three full blocks ends at x 160; the box walks right off it.
  LoadMap({"........", "........", "........", "........", "........", "..###...", "........", "........"});
  cEnemy* e = MakeBox(140, 160 - 2 * kHh, kHw, kHh);
  e->m_VelocityX = 1.0f;
  e->m_SpeedScale = 1.0f;
  bool sawLedge = false;
  while (e->GetX() + kHw < 200) {
    Step();
    const std::int32_t left = e->GetX();
    const std::int32_t centre = e->GetX() + kHw;
    if (centre >= 160 && left < 160) {
      EXPECT_TRUE(e->IsGrounded()) << centre;
      EXPECT_EQ(e->GetY() + 2 * kHh, 160) << centre;
      if (centre > 160) {
        EXPECT_EQ(e->m_AtRightLedge, 1) << centre;
        EXPECT_TRUE(g_CollisionManager->IsAtLedge(e));
        sawLedge = true;
      }
    }
    // Once the box's left column is past the platform, nothing holds it.
    if (left >= 160) {
      EXPECT_FALSE(e->IsGrounded()) << left;
      break;
    }
  }
  EXPECT_TRUE(sawLedge);
}

TEST_F(Physics, TopOnlyPlatformGivesNoCornerSupport) {
  LoadMap({"........", "........", "........", "........", "........", "..---...", "........", "........"});
  cEnemy* e = MakeBox(140, 160 - 2 * kHh, kHw, kHh);
  e->m_VelocityX = 1.0f;
  for (int frame = 0; frame < 40; ++frame) {
    Step();
    const std::int32_t centre = e->GetX() + kHw;
    if (centre < 160) {
      EXPECT_TRUE(e->IsGrounded()) << centre;
    }
    if (centre > 161) {
      EXPECT_FALSE(e->IsGrounded()) << centre;
      break;
    }
  }
}

TEST_F(Physics, ConveyorsPushOncePerFrameAndBreakBlocksDoNot) {
  struct Case {
    char piece;
    std::uint8_t surface;
    float push;
  };
  const Case cases[] = {
      {'R', kSurfaceConveyorRight, 0.7f}, {'L', kSurfaceConveyorLeft, -0.7f}, {'#', kSurfaceBreakBlock, 0.0f}};
  for (const Case& c : cases) {
    LoadMap({"..........", "..........", "..........", "..........", "..........", std::string(10, c.piece)});
    for (int x = 0; x < 10; ++x) g_TileMap->GetCell(x, 5)->SetSurface(c.surface);
    cEnemy* e = MakeBox(140, 160 - 2 * kHh, kHw, kHh);
    e->m_SpeedScale = 5.0f;
    Step();
    EXPECT_FLOAT_EQ(e->m_Push, c.push) << c.piece;
    const std::int32_t x = e->GetX();
    Step();
    // The push moves the next step by trunc(0.7 x 5) = 3 pixels and is set again by the floor.
    EXPECT_EQ(e->GetX() - x, c.push > 0 ? 3 : c.push < 0 ? -3 : 0) << c.piece;
    EXPECT_FLOAT_EQ(e->m_Push, c.push);
    entities->Clear();
  }
}

TEST_F(Physics, PinchedBetweenFloorAndCeilingGoesBackAndIsBlockedTowardItsMove) {
  // A half-height underside (y 144) over a floor at y 192 leaves less room than a 64-pixel box needs.
  const std::vector<std::string> rows = {"........", "........", "........", "........",
                                         "xxxxxxxx", "........", "########"};
  for (float vx : {1.0f, -1.0f, 0.0f}) {
    LoadMap(rows, {{'x', 20}});
    cEnemy* e = MakeBox(100, 128, kHw, 32);
    e->m_VelocityX = vx;
    e->m_SpeedScale = 2.0f;
    Step();
    EXPECT_EQ(e->GetX(), 100) << vx;
    EXPECT_EQ(e->m_VelocityX, 0.0f);
    EXPECT_EQ(e->IsBlockedRight(), vx > 0) << vx;
    EXPECT_EQ(e->IsBlockedLeft(), vx < 0) << vx;
    EXPECT_TRUE(e->IsGrounded());
    EXPECT_EQ(e->m_CeilingContact, 1);
    entities->Clear();
  }
}

TEST_F(Physics, ContactFlagsOfOneFrameAreWhatTheNextFrameControlsRead) {
  LoadMap({"........", "........", "........", "........", "........", "........", "........", "########"});
  cPlayer* p = MakePlayer1(100, 224 - 96 - 12);  // 12 pixels above the floor
  Hold({keys::kKeySpace});
  int landing = -1;
  for (int frame = 0; frame < 30 && landing < 0; ++frame) {
    Step();
    if (p->IsGrounded()) landing = frame;
  }
  ASSERT_GE(landing, 0);
  // The controls of the landing frame ran before the pass that set grounded: no jump yet.
  EXPECT_EQ(p->m_Jumping, 0);
  EXPECT_EQ(p->GetY(), 224 - 96);
  Step();
  EXPECT_EQ(p->m_Jumping, 1);
  EXPECT_LT(p->m_VelocityY, 0.0f);
  EXPECT_FALSE(p->IsGrounded());
}

TEST_F(Physics, BoxesAtTheTopAndLeftOfTheGridAndAtTheRightEdgeOfAWideLevel) {
  // A 500 x 40 level with a full last column and bottom row: collision reads rows above the grid, columns
  // left of it and the column past its right edge, all of which have no shape.
  std::vector<std::string> rows(40, std::string(500, '.'));
  for (std::string& row : rows) row[499] = '#';
  rows[39] = std::string(500, '#');
  LoadMap(rows);
  cEnemy* top = MakeBox(300, 0, kHw, kHh);
  cEnemy* outside = MakeBox(-40, -100, kHw, kHh);
  cEnemy* edge = MakeBox(500 * 32 - 10, 600, kHw, kHh);
  cEnemy* rising = MakeBox(200, 2, kHw, kHh);
  rising->m_VelocityY = -3.0f;
  edge->m_VelocityX = 1.0f;
  for (cEnemy* e : {top, outside, edge, rising}) e->m_SpeedScale = 2.0f;
  for (int frame = 0; frame < 20; ++frame) {
    Step();
    // Rising against the top of the level: the move up is undone and there is no ceiling above the grid.
    if (rising->m_VelocityY < 0.0f) {
      EXPECT_GE(rising->GetY(), 0) << frame;
      EXPECT_LE(rising->GetY(), 2) << frame;
      EXPECT_EQ(rising->m_CeilingContact, 0);
    }
    EXPECT_EQ(top->GetX(), 300);
  }
  // Left of and above the level, the edge correction holds the box where it is and nothing collides.
  EXPECT_FALSE(outside->IsGrounded());
  EXPECT_EQ(outside->GetX(), -40);
  EXPECT_EQ(outside->GetY(), -100);
  // Pushed out of the last column past the grid's edge, nothing holds it up.
  EXPECT_GT(edge->GetX(), 500 * 32);
  EXPECT_GT(edge->GetY(), 600);
  EXPECT_FALSE(edge->IsGrounded());
}

TEST_F(Physics, StandingOnAStillChalkAndBeingSqueezedByARisingOne) {
  // Row 7 is a ceiling of full blocks (underside y 256); the player starts on a chalk 2 pixels below it.
  for (bool ceiling : {false, true}) {
    std::vector<std::string> rows(12, std::string(12, '.'));
    if (ceiling) rows[7] = std::string(12, '#');
    LoadMap(rows);
    cEnemy* chalk = MakeBox(176, 322, 32, 16);
    chalk->m_Gravity = 0;
    chalk->m_Solid = 0;
    chalk->m_SpeedScale = 1.0f;
    g_CollisionManager->AddExtraSolid(chalk);
    cPlayer* p = MakePlayer1(176, 322 - 96);
    Step();
    EXPECT_EQ(p->m_SolidContacts, 1);
    EXPECT_TRUE(p->IsGrounded());
    EXPECT_EQ(p->GetY() + 96, 322);
    EXPECT_EQ(p->m_VelocityY, 0.0f);
    // An enemy in the chalk is not affected by it.
    cEnemy* other = MakeBox(180, 330, kHw, kHh);
    other->m_Gravity = 0;
    chalk->m_VelocityY = -2.0f;
    Step(5);
    EXPECT_EQ(other->m_SolidContacts, 0);
    EXPECT_EQ(other->GetY(), 330);
    EXPECT_EQ(p->IsDead(), ceiling);
    if (!ceiling) {
      EXPECT_EQ(p->GetY() + 96, chalk->GetY());
    }
    g_CollisionManager->ClearExtraSolids();
    g_Game->m_Player1 = nullptr;
    entities->Clear();
  }
}

TEST(Geometry, RectanglesAndCircles) {
  EXPECT_TRUE(RectsOverlap(0, 0, 10, 10, 10, 10, 5, 5));
  EXPECT_FALSE(RectsOverlap(0, 0, 10, 10, 11, 0, 5, 5));
  EXPECT_FALSE(RectsOverlap(0, 5, 10, 10, 0, 0, 10, 4));
  EXPECT_TRUE(RectsOverlap(0, 5, 10, 10, 0, 0, 10, 5));
  EXPECT_FALSE(CirclesOverlap(0, 0, 5, 10, 0, 5));
  EXPECT_TRUE(CirclesOverlap(0, 0, 5, 9, 0, 5));
  EXPECT_FALSE(CirclesOverlap(0, 0, 10, 20, 0, 10));
  EXPECT_TRUE(CirclesOverlap(0, 0, 10, 19, 0, 10));
  // Far-apart circles do not overflow.
  EXPECT_FALSE(CirclesOverlap(-2000000000, 0, 5, 2000000000, 0, 5));
  const cCollisionSegment wall{128, 96, 0, -32};
  EXPECT_TRUE(cCollisionBox::TouchesSegment(cCollisionBox(120, 80, 8, 16), wall));
  EXPECT_FALSE(cCollisionBox::TouchesSegment(cCollisionBox(128, 80, 8, 4), wall));  // crosses, no end in it
  EXPECT_TRUE(cCollisionBox::Overlaps(cCollisionBox(0, 0, 5, 5), cCollisionBox(10, 10, 5, 5)));
  EXPECT_FALSE(cCollisionBox::Overlaps(cCollisionBox(0, 0, 5, 5), cCollisionBox(11, 0, 5, 5)));
}

TEST_F(Physics, LineOfSight) {
  LoadMap({"........", "........", "........", "........", "........", "........", "........"});
  cCollisionManager& cm = *g_CollisionManager;
  EXPECT_TRUE(cm.HasLineOfSight(3, 3, 3, 3));
  EXPECT_TRUE(cm.HasLineOfSight(3, 4, 3, 5));
  EXPECT_TRUE(cm.HasLineOfSight(3, 4, 4, 4));
  // (2, 2) to (2, 6) tests (3, 3), (3, 4) and (3, 5).
  SetCell(3, 4, 176);
  EXPECT_FALSE(cm.HasLineOfSight(2, 2, 2, 6));
  SetCell(3, 4, 255);  // the empty shape does not block
  SetCell(2, 4, 176);  // not one of the tested cells
  EXPECT_TRUE(cm.HasLineOfSight(2, 2, 2, 6));
  // A solid cell between two equal cells: nothing is between them.
  SetCell(3, 3, 176);
  EXPECT_TRUE(cm.HasLineOfSight(3, 3, 3, 3));
  // Columns dominate: the start cell is tested, the one before the end is not.
  EXPECT_FALSE(cm.HasLineOfSight(3, 3, 7, 3));
  EXPECT_TRUE(cm.HasLineOfSight(6, 3, 2, 3));
  // Walks that leave the grid read no shape.
  EXPECT_TRUE(cm.HasLineOfSight(-5, -5, -1, 2));
  EXPECT_TRUE(cm.HasLineOfSight(498, 0, 505, 1));
}

TEST_F(Physics, EntityQueriesForTheDrawingToolAndTheRender) {
  LoadMap({"........"});
  MakeBox(100, 100, 10, 10);  // box 100 .. 120, bounds from the sprite
  cCollisionManager& cm = *g_CollisionManager;
  EXPECT_TRUE(cm.AnyEntityTouches(cCollisionBox(135, 110, 15, 15)));
  EXPECT_FALSE(cm.AnyEntityTouches(cCollisionBox(136, 110, 15, 15)));
  EXPECT_TRUE(cm.AnyEntityInRect(90, 90, 10, 10));
  EXPECT_FALSE(cm.AnyEntityInRect(0, 0, 10, 10));
}

}  // namespace
