/*
 * A bare cCollisionManager, with no level loaded, is asked for its shapes by tile type, and their
 * edges are compared with literal numbers. Those edges are in pixels inside one 32-pixel cell, y
 * growing downwards, each a start point plus a delta. The later tests feed them to the segment
 * helpers and to SurfaceYAt, so a wrong table entry also shows up there. The last test ties the
 * characters of the world fixture's text maps to the same table.
 */
#include <gtest/gtest.h>

#include <map>

#include "support/world_fixture.h"
#include "world/collision/collision_manager.h"

namespace {

// A copy of a segment's four numbers that can be compared by value. The full sides run round the
// cell: top from right to left, left side down, bottom from left to right, right side up.
struct Edge {
  int x, y, dx, dy;
  bool operator==(const Edge& o) const { return x == o.x && y == o.y && dx == o.dx && dy == o.dy; }
};

// A missing edge becomes the same -99 sentinel as kNone, so the tests can compare it without
// dereferencing null. The two must stay equal.
Edge Of(const cCollisionSegment* s) { return s ? Edge{s->x, s->y, s->dx, s->dy} : Edge{-99, -99, -99, -99}; }

const Edge kNone{-99, -99, -99, -99};

// Only the negative type gives null. Types past 255 get the very object of type 255, and equal
// types such as 160 and 176 share one object too, hence the pointer comparisons.
TEST(CollisionShapes, GetShapeMapsOutOfRangeTypes) {
  cCollisionManager manager;
  EXPECT_EQ(manager.GetShape(-1), nullptr);
  const cCollisionShape* empty = manager.GetShape(255);
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->IsEmpty());
  EXPECT_EQ(manager.GetShape(256), empty);
  EXPECT_EQ(manager.GetShape(257), empty);
  EXPECT_EQ(manager.GetShape(1000), empty);
  EXPECT_EQ(manager.GetShape(100), empty);
  EXPECT_EQ(manager.GetShape(160), manager.GetShape(176));
  EXPECT_FALSE(manager.GetShape(176)->IsEmpty());
}

TEST(CollisionShapes, EveryTypeHasAShapeAndSampleTypesHaveTheirEdges) {
  cCollisionManager manager;
  for (int type = 0; type < 256; ++type) ASSERT_NE(manager.m_Shapes[type], nullptr) << type;
  struct Case {
    int type;
    Edge top, bottom, left, right;
  };
  const Edge e1{32, 0, -32, 0}, e2{0, 32, 32, 0}, e3{0, 0, 0, 32}, e4{32, 32, 0, -32};
  // Reading a slope: type 10 starts at (32, 0) and ends at (32 - 32, 0 + 32) = (0, 32), so it
  // rises to the right. Type 45 ends at (16, 32) and covers just the right half of the cell.
  const Case cases[] = {
      {176, e1, e2, e3, e4},
      {3, e1, kNone, kNone, kNone},
      {161, e1, e2, e3, kNone},     // conveyor left end
      {162, e1, e2, kNone, kNone},  // conveyor middle
      {163, e1, e2, kNone, e4},     // conveyor right end
      {10, {32, 0, -32, 32}, kNone, kNone, kNone},
      {79, {32, 32, -32, -32}, kNone, kNone, kNone},
      {0, {32, 16, -32, 16}, kNone, kNone, kNone},
      {130, {32, 16, -32, -16}, kNone, kNone, kNone},
      {45, {32, 0, -16, 32}, kNone, kNone, kNone},
      {101, kNone, kNone, {16, 0, 0, 32}, kNone},
      {62, kNone, kNone, kNone, {16, 32, 0, -32}},
      {146, kNone, {0, 16, 32, 0}, kNone, kNone},
      {129, {32, 16, -32, 0}, kNone, kNone, kNone},
      {241, kNone, e2, kNone, e4},
  };
  for (const Case& c : cases) {
    const cCollisionShape* s = manager.GetShape(static_cast<std::int16_t>(c.type));
    EXPECT_EQ(Of(s->top), c.top) << c.type;
    EXPECT_EQ(Of(s->bottom), c.bottom) << c.type;
    EXPECT_EQ(Of(s->left), c.left) << c.type;
    EXPECT_EQ(Of(s->right), c.right) << c.type;
  }
  // 48 distinct shapes serve the 256 types.
  std::map<const cCollisionShape*, int> distinct;
  // Keyed by address, so this counts shape objects, not different sets of edges.
  for (int type = 0; type < 256; ++type) ++distinct[manager.m_Shapes[type]];
  EXPECT_EQ(distinct.size(), 48u);
  int emptyTypes = 0;
  for (int type = 0; type < 256; ++type) emptyTypes += manager.m_Shapes[type]->IsEmpty() ? 1 : 0;
  EXPECT_EQ(emptyTypes, 1 + 5 + 1 + 9 + 2 + 10 + 12 + 12 + 12);
}

// A point on the line counts as below it. The slope is the line y = 32 - x, which is followed
// beyond the cell: at x = -10 it is at 42, and 50 lies below that. ToWorld adds 32 pixels a cell,
// so cell (2, -1) moves (32, 0) to (96, -32).
TEST(CollisionShapes, SideOfEdgeUsesTheWholeLine) {
  cCollisionManager manager;
  cCollisionSegment top;
  cCollisionSegment::ToWorld(top, *manager.GetShape(3)->top, 0, 0);
  EXPECT_TRUE(cCollisionSegment::IsPointBelow(top, cPoint(16, 0)));
  EXPECT_FALSE(cCollisionSegment::IsPointBelow(top, cPoint(16, -1)));
  cCollisionSegment slope;
  cCollisionSegment::ToWorld(slope, *manager.GetShape(10)->top, 0, 0);
  EXPECT_TRUE(cCollisionSegment::IsPointBelow(slope, cPoint(-10, 50)));
  cCollisionSegment moved;
  cCollisionSegment::ToWorld(moved, *manager.GetShape(3)->top, 2, -1);
  EXPECT_EQ(moved.x, 96);
  EXPECT_EQ(moved.y, -32);
  EXPECT_EQ(-1 >> 5, -1) << "pixel -1 lies in cell -1";
}

TEST(CollisionShapes, SurfaceHeightAndSlopeKind) {
  cCollisionManager manager;
  struct Case {
    int type;
    int x;
    int y;
    int kind;
  };
  const Case cases[] = {{0, 16, 24, 2}, {79, 8, 8, 3},  {5, 31, 32, 1}, {3, 5, 0, 0},
                        {10, 8, 24, 4}, {38, 8, 16, 5}, {37, 24, 16, 6}};
  // Type 0 falls from y = 16 at the right side to 32 at the left, which gives 24 at x = 16. The
  // kind is left in the manager by the call, so it has to be read before the next one.
  for (const Case& c : cases) {
    cPoint out;
    manager.SurfaceYAt(out, *manager.GetShape(static_cast<std::int16_t>(c.type))->top, cPoint(c.x, 0));
    EXPECT_EQ(out.x, c.x);
    EXPECT_EQ(out.y, c.y) << c.type;
    EXPECT_EQ(manager.m_SlopeKind, c.kind) << c.type;
  }
  cPoint out;
  manager.SurfaceYAt(out, *manager.GetShape(101)->left, cPoint(3, 7));  // dx = 0
  EXPECT_EQ(out.y, 0);
}

// The ends are chosen by x, not by the stored direction: the top edge starts at x = 32, yet its
// left end is x = 0. On the wall both calls give y = 0.
TEST(CollisionShapes, EndPoints) {
  cCollisionManager manager;
  cPoint left, right;
  const cCollisionSegment& e1 = *manager.GetShape(3)->top;
  cCollisionSegment::GetLeftEnd(left, e1);
  cCollisionSegment::GetRightEnd(right, e1);
  EXPECT_EQ(left.x, 0);
  EXPECT_EQ(right.x, 32);
  const cCollisionSegment& wall = *manager.GetShape(69)->left;
  cCollisionSegment::GetLeftEnd(left, wall);
  cCollisionSegment::GetRightEnd(right, wall);
  EXPECT_EQ(left.y, 0);
  EXPECT_EQ(right.y, 0);
}

TEST(CollisionShapes, TheTestMapLegendGivesEachCharacterTheShapeItsCommentNames) {
  cCollisionManager manager;
  // The top edge by its heights at the cell's left and right sides (-1: no top), then the other sides.
  struct Case {
    char c;
    int leftY, rightY;
    bool bottom, left, right;
  };
  const Case cases[] = {
      {'#', 0, 0, true, true, true},      {'L', 0, 0, true, true, true},      {'R', 0, 0, true, true, true},
      {'/', 32, 0, false, false, false},  {'\\', 0, 32, false, false, false},  // 45 degrees, rising right / left
      {'<', 32, 16, false, false, false}, {'>', 16, 32, false, false, false},  // gentle, rising right / left
      {'-', 0, 0, false, false, false},   {'[', 0, 0, false, true, false},    {']', 0, 0, false, false, true},
  };
  for (const Case& c : cases) {
    const int type = world_test::TypeOf(c.c, {});
    const cCollisionShape* s = manager.GetShape(static_cast<std::int16_t>(type));
    ASSERT_NE(s, nullptr) << c.c;
    // The end points below are read through this pointer, so a missing top must stop the test
    // here.
    ASSERT_NE(s->top, nullptr) << c.c;
    cPoint left, right;
    cCollisionSegment::GetLeftEnd(left, *s->top);
    cCollisionSegment::GetRightEnd(right, *s->top);
    EXPECT_EQ(left.x, 0) << c.c;
    EXPECT_EQ(right.x, 32) << c.c;
    EXPECT_EQ(left.y, c.leftY) << c.c << " type " << type;
    EXPECT_EQ(right.y, c.rightY) << c.c << " type " << type;
    EXPECT_EQ(s->bottom != nullptr, c.bottom) << c.c << " type " << type;
    EXPECT_EQ(s->left != nullptr, c.left) << c.c << " type " << type;
    EXPECT_EQ(s->right != nullptr, c.right) << c.c << " type " << type;
  }
  // GetShape answers null for this -1, as the first test shows.
  EXPECT_EQ(world_test::TypeOf('.', {}), -1);
  EXPECT_EQ(world_test::TypeOf('>', {{'>', 3}}), 3);  // the extra legend comes first
}

}  // namespace
