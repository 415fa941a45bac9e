// Gravity and tile collision: after every entity has moved, each one falls, is pushed out of the map's
// solid cells and gets its contact flags for the next frame's controls and behaviours.
#include "world/collision/collision_physics.h"

#include <algorithm>
#include <cstdint>

#include "core/base/globals.h"
#include "core/game.h"
#include "graphics/sprite.h"
#include "graphics/tile_map.h"
#include "graphics/tile_size.h"
#include "world/collision/collision_manager.h"
#include "world/entity.h"
#include "world/player.h"

namespace {

// The bits name the side of the entity on which a moving solid lies. m_HitBits uses them for the
// current test and m_SolidContacts carries them to the next frame; 5 means one below and one on
// the left.
constexpr std::uint8_t kSolidBelow = 1;
constexpr std::uint8_t kSolidAbove = 2;
constexpr std::uint8_t kSolidLeft = 4;
constexpr std::uint8_t kSolidRight = 8;

cPlayer* Player1() { return g_Game ? g_Game->m_Player1 : nullptr; }

// Player 2 takes part in the tile pass only during a versus match.
cPlayer* VersusPlayer2() { return g_Game && g_Game->InVersusMatch() ? g_Game->m_Player2 : nullptr; }

bool IsPlayer1(const cEntity* e) {
  const cPlayer* p1 = Player1();
  return p1 && e == static_cast<const cEntity*>(p1);
}

// The first wall, floor, ceiling or moving-solid contact ends player 1's cannon ride.
void LeaveCannon(cEntity* e) {
  // Any other entity returns here, so CollideWithTiles can call this after each contact without
  // asking whose it is. A true IsPlayer1 also means Player1() is not null.
  if (!IsPlayer1(e)) return;
  cPlayer* p1 = Player1();
  p1->m_Cannon = nullptr;
  // UpdateEntities skips ApplyGravity while this is 0, so ending the ride has to switch it on.
  p1->m_Gravity = 1;
}

// Negative pushes left, positive right. TestFloorBox takes 0 to mean that the cell has no push to
// record.
float PushOf(std::uint8_t surface) {
  if (surface == kSurfaceConveyorLeft) return -0.7f;
  if (surface == kSurfaceConveyorRight) return 0.7f;
  return 0.0f;
}

// An edge of the cell's shape moved to the cell; false when the cell has no such edge.
enum class Side { Top, Bottom, Left, Right };

// out is written only when the result is true, so a caller must not read it after a false one.
bool CellEdge(std::int32_t c, std::int32_t r, Side side, cCollisionSegment& out) {
  const cCollisionShape* shape = cCollisionManager::CellShape(c, r);
  if (!shape) return false;
  const cCollisionSegment* edge = nullptr;
  switch (side) {
    case Side::Top:
      edge = shape->top;
      break;
    case Side::Bottom:
      edge = shape->bottom;
      break;
    case Side::Left:
      edge = shape->left;
      break;
    case Side::Right:
      edge = shape->right;
      break;
  }
  if (!edge) return false;
  cCollisionSegment::ToWorld(out, *edge, c, r);
  return true;
}

bool CellHas(std::int32_t c, std::int32_t r, Side side) {
  cCollisionSegment ignored;
  return CellEdge(c, r, side, ignored);
}

std::int32_t LeftEndY(const cCollisionSegment& s) {
  cPoint p;
  cCollisionSegment::GetLeftEnd(p, s);
  return p.y;
}

std::int32_t RightEndY(const cCollisionSegment& s) {
  cPoint p;
  cCollisionSegment::GetRightEnd(p, s);
  return p.y;
}

// The box's edges and rows of an entity at its current position.
struct Geometry {
  // x and y must stay declared first, because members are initialised in this order and the others
  // are computed from them. The values are a snapshot that does not follow a later SetX or SetY,
  // so each test builds its own. With y 100, box offset 4 and half height 20, top is 84 and bottom
  // 124.
  std::int32_t x, y, left, right, top, bottom, centreX;
  explicit Geometry(const cEntity* e)
      : x(e->GetX()),
        y(e->GetY()),
        left(x + e->m_BoxOffsetX - e->m_HalfWidth),
        right(x + e->m_BoxOffsetX + e->m_HalfWidth),
        top(y + e->m_BoxOffsetY - e->m_HalfHeight),
        bottom(y + e->m_BoxOffsetY + e->m_HalfHeight),
        centreX(x + e->m_BoxOffsetX) {}
};

// One side of the floor-box test: the columns from the centre to one edge of the box, searched for the
// end of a platform under the box's bottom edge.
struct LedgeScan {
  std::int32_t step;                               // -1 towards the left edge, +1 towards the right
  Side wall;                                       // the wall that closes a platform end on this side
  std::int32_t (*endY)(const cCollisionSegment&);  // the height of that end
  std::int32_t rows[2];                            // the rows tried in each column, from the bottom row
};
// The left scan finds right ends, the right scan left ends; each tries its two rows in its own order.
constexpr LedgeScan kLeftScan{-1, Side::Right, RightEndY, {-1, 0}};
constexpr LedgeScan kRightScan{1, Side::Left, LeftEndY, {0, -1}};

// The first platform end of the scan whose top edge touches the box, with a wall at the end in its cell
// or the one below, and the box's bottom at or below the end: its height and its cell's surface push.
bool FindLedge(const LedgeScan& scan, const Geometry& g, const cCollisionBox& box, std::int32_t& y, float& push) {
  const std::int32_t bottomRow = CellOf(g.bottom);
  const std::int32_t lastColumn = CellOf(scan.step < 0 ? g.left : g.right);
  cCollisionSegment top;
  // One condition serves both directions. Going left from column 5 to column 3 the product is 2,
  // 1, 0 and then -1, which stops the scan after the last column.
  for (std::int32_t c = CellOf(g.centreX); (lastColumn - c) * scan.step >= 0; c += scan.step) {
    // The first match returns, so where both rows of a column qualify, the order in rows decides
    // which height is used.
    for (const std::int32_t offset : scan.rows) {
      const std::int32_t r = bottomRow + offset;
      // The wall tells a real platform end from a joint between two floor cells: an edge with no
      // closing wall in either cell is passed over, even if the box touches it.
      if (CellEdge(c, r, Side::Top, top) && cCollisionBox::TouchesSegment(box, top) &&
          (CellHas(c, r, scan.wall) || CellHas(c, r + 1, scan.wall)) && g.bottom >= scan.endY(top)) {
        y = scan.endY(top);
        push = PushOf(cCollisionManager::CellSurface(c, r));
        return true;
      }
    }
  }
  // y and push keep the caller's values here; TestFloorBox counts on that when it compares the two
  // sides.
  return false;
}

}  // namespace

// ---- Geometric tests -------------------------------------------------------------------------------------

bool cCollisionBox::Overlaps(const cCollisionBox& a, const cCollisionBox& b) {
  // Boxes that only touch count as overlapping: half widths 10 and 20 with centres 30 apart pass.
  // ResolveExtraSolids places an entity exactly against a solid, so a strict test would lose that
  // contact while both rest. The 64-bit differences cannot overflow for any pair of 32-bit
  // centres.
  const std::int64_t dx = static_cast<std::int64_t>(a.cx) - b.cx;
  const std::int64_t dy = static_cast<std::int64_t>(a.cy) - b.cy;
  return (dx < 0 ? -dx : dx) <= static_cast<std::int64_t>(a.hw) + b.hw &&
         (dy < 0 ? -dy : dy) <= static_cast<std::int64_t>(a.hh) + b.hh;
}

bool cCollisionBox::TouchesSegment(const cCollisionBox& box, const cCollisionSegment& s) {
  auto inside = [&box](std::int64_t px, std::int64_t py) {
    const std::int64_t dx = px - box.cx;
    const std::int64_t dy = py - box.cy;
    return (dx < 0 ? -dx : dx) <= box.hw && (dy < 0 ? -dy : dy) <= box.hh;
  };
  // Just the two end points are tested, border included. A segment that runs right through the box
  // with both ends outside gives false.
  return inside(s.x, s.y) || inside(static_cast<std::int64_t>(s.x) + s.dx, static_cast<std::int64_t>(s.y) + s.dy);
}

bool RectsOverlap(std::int32_t x1, std::int32_t y1, std::int32_t w1, std::int32_t h1, std::int32_t x2, std::int32_t y2,
                  std::int32_t w2, std::int32_t h2) {
  const std::int64_t ax = x1, ay = y1, bx = x2, by = y2;
  // On each axis one interval must start inside the other, ends included, so rectangles sharing
  // only a border overlap: x 0 with width 10 meets x 10.
  const bool xs = (bx >= ax && bx <= ax + w1) || (bx <= ax && bx + w2 >= ax);
  const bool ys = (by >= ay && by <= ay + h1) || (by <= ay && by + h2 >= ay);
  return xs && ys;
}

bool CirclesOverlap(std::int32_t ax, std::int32_t ay, std::int32_t ar, std::int32_t bx, std::int32_t by,
                    std::int32_t br) {
  // Wide enough that no pair of positions overflows.
  __extension__ typedef __int128 Wide;
  const Wide r = static_cast<Wide>(ar) + br;
  const Wide dx = static_cast<Wide>(ax) - bx;
  const Wide dy = static_cast<Wide>(ay) - by;
  // Comparing squares avoids a root. Two circles of radius 0 never overlap, even at the same
  // point, because 0 > 0 is false.
  return r * r > dx * dx + dy * dy;
}

// ---- Cells ----------------------------------------------------------------------------------------------

const cCollisionShape* cCollisionManager::CellShape(std::int32_t column, std::int32_t row) {
  const cTile* cell = g_TileMap ? g_TileMap->GetCell(column, row) : nullptr;
  return cell ? cell->GetShape() : nullptr;
}

std::uint8_t cCollisionManager::CellSurface(std::int32_t column, std::int32_t row) {
  const cTile* cell = g_TileMap ? g_TileMap->GetCell(column, row) : nullptr;
  return cell ? cell->GetSurface() : static_cast<std::uint8_t>(kSurfacePlain);
}

// ---- The pass -------------------------------------------------------------------------------------------

void cCollisionManager::Update() {
  if (g_Game && g_Game->InVersusMatch()) {
    // Contacts come after the tile pass in both modes, so the circles are compared at positions
    // already pushed out of walls and floors.
    UpdateEntities();
    CollidePlayerEnemies();
    CollidePlayers();
    return;
  }
  // Runs before UpdateEntities, so it reads the m_Grounded left by the previous pass.
  StopDeadPlayer();
  UpdateEntities();
  CollidePlayerEnemies();
  CollectItems();
}

void cCollisionManager::UpdateEntities() {
  for (cEntity* e = cAutoList<cEntity>::First(); e; e = cAutoList<cEntity>::Next()) {
    // One entity goes through all its steps before the next begins. The test results live in the
    // manager's own fields, so tests of two entities must not be interleaved.
    ApplyJumpHold(e);
    if (e->m_Gravity) ApplyGravity(e);
    if (e->m_Solid) CollideWithTiles(e);
  }
}

void cCollisionManager::StopDeadPlayer() {
  cPlayer* p1 = Player1();
  if (p1 && p1->IsDead() && p1->m_Grounded) p1->m_SpeedScale = 0.0f;
}

void cCollisionManager::ApplyGravity(cEntity* e) {
  // The limit is checked before the addition, so the speed can end a little above it: 3.95 becomes
  // 4.03 and then grows no more.
  if (e->m_VelocityY >= 4.0f) return;
  cPlayer* p1 = Player1();
  const bool isP1 = IsPlayer1(e);
  // The speed is set here, not added to, so the yellow player sinks at a steady 0.4 instead of
  // accelerating. This case stands before the cannon's and wins when both hold. isP1 is true only
  // if p1 exists, so p1 needs no null test of its own.
  if (isP1 && !e->m_Jumping && !e->m_Grounded && p1->GetColour() == kCrayonYellow) {
    e->m_VelocityY = 0.4f;
    p1->GetSprite()->SetImage(p1->m_JumpImage);
  } else if (isP1 && p1->m_Cannon) {
    // A cannon ride gets a weaker pull and so a flatter arc: ten frames add 0.3 to the speed
    // instead of 0.8.
    e->m_VelocityY = e->m_VelocityY + 0.03f;
  } else {
    e->m_VelocityY = e->m_VelocityY + 0.08f;
  }
}

void cCollisionManager::CollideWithTiles(cEntity* e) {
  const bool isP1 = IsPlayer1(e);
  // m_SolidContacts still holds the previous frame's moving solids. The tile tests know nothing of
  // those, so the flags they gave player 1 must not be cleared just because no tile is there.
  // ResolveExtraSolids reads the flags later to decide whether the player is crushed: a kept
  // m_CeilingContact plus a solid rising from below is fatal.
  const std::uint8_t keptBits = isP1 ? e->m_SolidContacts : 0;

  // Walls are settled first because SetX can change the columns in which the floor and ceiling
  // tests then look.
  if (TestWalls(e)) {
    ResolveWalls(e);
    LeaveCannon(e);
  } else {
    if (!(keptBits & kSolidLeft)) e->m_BlockedLeft = 0;
    if (!(keptBits & kSolidRight)) e->m_BlockedRight = 0;
  }

  if (TestFloor(e)) {
    ResolveFloor(e);
    // Copied at once, because TestCeiling also goes through SurfaceYAt, which overwrites the
    // manager's m_SlopeKind.
    e->m_SlopeKind = m_SlopeKind;
    LeaveCannon(e);
  } else if (TestFloorBox(e)) {
    ResolveFloor(e);
    // The box test does not set the manager's m_SlopeKind, which may still describe an earlier
    // edge, so a platform end is stored as 0.
    e->m_SlopeKind = 0;
    LeaveCannon(e);
  } else {
    if (!(keptBits & kSolidBelow)) e->m_Grounded = 0;
    e->m_AtLeftLedge = 0;
    e->m_AtRightLedge = 0;
    e->m_SlopeKind = 0;
  }

  // The box test runs only when the point above the centre finds no ceiling; each of the two
  // leaves its height in m_CeilingY for ResolveCeiling.
  if (TestCeiling(e) || TestCeilingBox(e)) {
    ResolveCeiling(e);
    LeaveCannon(e);
  } else if (!(keptBits & kSolidAbove)) {
    e->m_CeilingContact = 0;
  }

  // A ceiling may have pushed the entity back onto a floor.
  if (TestFloor(e)) e->m_Grounded = 1;

  cPlayer* p2 = VersusPlayer2();
  // A dead player is no rider: moving solids neither carry nor stop it, and its contact bits are
  // cleared below.
  const bool rider = (isP1 && !e->IsDead()) || (p2 && e == static_cast<cEntity*>(p2) && !e->IsDead());
  if (rider && TestExtraSolids(e)) {
    ResolveExtraSolids(e);
    LeaveCannon(e);
  } else {
    e->m_SolidContacts = 0;
  }

  // Pinched between floor and ceiling: back to the x before this frame's move.
  if (e->m_Grounded && e->m_CeilingContact) {
    e->SetX(e->m_LastX);
    // The sign of the velocity picks the blocked side, so it has to be read before the velocity is
    // zeroed.
    if (e->m_VelocityX > 0.0f) e->m_BlockedRight = 1;
    if (e->m_VelocityX < 0.0f) e->m_BlockedLeft = 1;
    e->m_VelocityX = 0.0f;
  }
}

// ---- Walls ----------------------------------------------------------------------------------------------

bool cCollisionManager::TestWalls(cEntity* e) {
  const Geometry g(e);
  const cCollisionBox box = e->GetCollisionBox();
  // Hits are grouped by row because the corner tests may cancel only those in the top and bottom
  // rows; a hit in a middle row stands.
  enum { kTop, kMiddle, kBottom };
  bool leftMarks[3] = {false, false, false};
  bool rightMarks[3] = {false, false, false};
  std::int32_t leftX = g.left;
  std::int32_t rightX = g.right;
  m_LeftWallHit = 0;
  m_RightWallHit = 0;

  const std::int32_t topRow = CellOf(g.top);
  const std::int32_t bottomRow = CellOf(g.bottom);
  const std::int32_t leftColumn = CellOf(g.left);
  const std::int32_t rightColumn = CellOf(g.right);
  for (std::int32_t r = topRow; r <= bottomRow; ++r) {
    // A box that lies within a single row counts as top, so it leaves no bottom mark.
    const int category = r == topRow ? kTop : (r == bottomRow ? kBottom : kMiddle);
    cCollisionSegment wall;
    if (CellEdge(leftColumn, r, Side::Right, wall) && cCollisionBox::TouchesSegment(box, wall)) {
      leftMarks[category] = true;
      // The wall reaching furthest into the box wins: with walls at 98 and 101 the left contact is
      // 101.
      leftX = std::max(leftX, wall.x);
    }
    if (CellEdge(rightColumn, r, Side::Left, wall) && cCollisionBox::TouchesSegment(box, wall)) {
      rightMarks[category] = true;
      rightX = std::min(rightX, wall.x);
    }
  }
  // One pixel clear of the wall, since TouchesSegment includes the border. A wall at 101 puts the
  // box's left edge at 102, where that wall no longer touches it.
  m_LeftContactX = leftX + 1;
  m_RightContactX = rightX - 1;

  // The corner tests must run before the marks are merged into the hit flags, or a landing or a
  // bumped head would push the entity sideways.
  DropCeilingCornerHits(e, leftMarks[kTop], rightMarks[kTop]);
  DropFloorCornerHits(e, leftMarks[kBottom], rightMarks[kBottom]);

  m_LeftWallHit = (leftMarks[kTop] || leftMarks[kMiddle] || leftMarks[kBottom]) ? 1 : 0;
  m_RightWallHit = (rightMarks[kTop] || rightMarks[kMiddle] || rightMarks[kBottom]) ? 1 : 0;
  return m_LeftWallHit || m_RightWallHit;
}

void cCollisionManager::DropCeilingCornerHits(cEntity* e, bool& leftTop, bool& rightTop) {
  const Geometry g(e);
  const cCollisionBox box = e->GetCollisionBox();
  // y grows downwards. If the top was at or below the underside's end last frame, the head came up
  // from beneath and the contact belongs to the ceiling tests. With an underside at 64, a top that
  // went from 66 to 62 drops the wall mark, while one that was already at 60 keeps it.
  const std::int32_t previousTop = e->m_LastY + e->m_BoxOffsetY - e->m_HalfHeight;
  const std::int32_t topRow = CellOf(g.top);
  const std::int32_t rows[2] = {topRow + 1, topRow};
  cCollisionSegment edge;
  if (leftTop) {
    const std::int32_t c = CellOf(g.left);
    for (std::int32_t r : rows) {
      if (CellEdge(c, r, Side::Bottom, edge) && cCollisionBox::TouchesSegment(box, edge) &&
          previousTop >= RightEndY(edge))
        leftTop = false;
    }
  }
  if (rightTop) {
    const std::int32_t c = CellOf(g.right);
    for (std::int32_t r : rows) {
      if (CellEdge(c, r, Side::Bottom, edge) && cCollisionBox::TouchesSegment(box, edge) &&
          previousTop >= LeftEndY(edge))
        rightTop = false;
    }
  }
}

void cCollisionManager::DropFloorCornerHits(cEntity* e, bool& leftBottom, bool& rightBottom) {
  const Geometry g(e);
  const cCollisionBox box = e->GetCollisionBox();
  // The same idea for feet: a bottom that was at or above the floor's end last frame came down
  // onto it. With a floor at 128, a bottom going from 126 to 130 drops the mark, so landing on a
  // platform's end does not shove the entity off it.
  const std::int32_t previousBottom = e->m_LastY + e->m_BoxOffsetY + e->m_HalfHeight;
  const std::int32_t bottomRow = CellOf(g.bottom);
  const std::int32_t rows[2] = {bottomRow - 1, bottomRow};
  cCollisionSegment edge;
  if (leftBottom) {
    const std::int32_t c = CellOf(g.left);
    for (std::int32_t r : rows) {
      if (CellEdge(c, r, Side::Top, edge) && cCollisionBox::TouchesSegment(box, edge) &&
          previousBottom <= RightEndY(edge))
        leftBottom = false;
    }
  }
  if (rightBottom) {
    const std::int32_t c = CellOf(g.right);
    for (std::int32_t r : rows) {
      if (CellEdge(c, r, Side::Top, edge) && cCollisionBox::TouchesSegment(box, edge) &&
          previousBottom <= LeftEndY(edge))
        rightBottom = false;
    }
  }
}

void cCollisionManager::ResolveWalls(cEntity* e) {
  // Undoes the box arithmetic of Geometry: contact 102, half width 12 and offset 2 give x 112,
  // whose left edge is 112 + 2 - 12 = 102. If both sides hit, the right-hand position is set last
  // and holds.
  if (m_LeftWallHit) e->SetX(m_LeftContactX + e->m_HalfWidth - e->m_BoxOffsetX);
  if (m_RightWallHit) e->SetX(m_RightContactX - e->m_HalfWidth - e->m_BoxOffsetX);
  e->m_BlockedRight = m_RightWallHit;
  e->m_BlockedLeft = m_LeftWallHit;
}

// ---- Floors ---------------------------------------------------------------------------------------------

bool cCollisionManager::TestFloor(cEntity* e) {
  // These are reset even when no floor is found, because TestFloorBox only ever sets them and
  // relies on this call having come first.
  m_SurfacePush = 0.0f;
  m_LeftLedge = 0;
  m_RightLedge = 0;
  const Geometry g(e);
  const cPoint foot(g.centreX, g.bottom);
  const std::int32_t c = CellOf(foot.x);
  const std::int32_t r = CellOf(foot.y);
  // The foot's own cell, then the one above it (a foot that sank into the cell under a slope or step).
  for (std::int32_t row : {r, r - 1}) {
    cCollisionSegment top;
    if (CellEdge(c, row, Side::Top, top) && cCollisionSegment::IsPointBelow(top, foot)) {
      cPoint surface;
      // The height is taken at the box's centre, so on a slope the middle of the bottom edge
      // follows the ground, not its corners.
      SurfaceYAt(surface, top, foot);
      m_FloorY = surface.y;
      m_SurfacePush = PushOf(CellSurface(c, row));
      return true;
    }
  }
  return false;
}

bool cCollisionManager::TestFloorBox(cEntity* e) {
  // A rising entity must not be caught by a platform end that it passes on the way up. A speed of
  // exactly 0 is still tested.
  if (e->m_VelocityY < 0.0f) return false;
  const Geometry g(e);
  const cCollisionBox box = e->GetCollisionBox();
  std::int32_t yl = g.bottom;
  std::int32_t yr = g.bottom;
  float push = 0.0f;
  // Corners left of the centre are right ends of platforms: the entity hangs over a right ledge.
  const bool right = FindLedge(kLeftScan, g, box, yr, push);
  if (right) {
    m_RightLedge = 1;
    // Only a real push is stored, so a plain ledge on one side does not wipe out the conveyor
    // found on the other. If both sides push, the second scan's value stays.
    if (push != 0.0f) m_SurfacePush = push;
  }
  // Corners right of the centre are left ends of platforms.
  const bool left = FindLedge(kRightScan, g, box, yl, push);
  if (left) {
    m_LeftLedge = 1;
    if (push != 0.0f) m_SurfacePush = push;
  }
  // The smaller y is the higher end: 128 and 120 give 120. A side without an end still holds the
  // box's bottom, which FindLedge guarantees is no higher than any end it accepts.
  if (right || left) m_FloorY = std::min(yl, yr);
  return right || left;
}

void cCollisionManager::ResolveFloor(cEntity* e) {
  // The bottom edge lands exactly on the floor line: floor 128, half height 20 and offset 4 give y
  // 104, and 104 + 4 + 20 = 128.
  e->SetY(m_FloorY - e->m_HalfHeight - e->m_BoxOffsetY);
  e->m_Grounded = 1;
  e->m_AtLeftLedge = m_LeftLedge;
  e->m_AtRightLedge = m_RightLedge;
  // Without this, gravity would build up speed for as long as the entity stands.
  e->m_VelocityY = 0.0f;
  e->m_Jumping = 0;
  e->m_Push = m_SurfacePush;
}

// ---- Ceilings -------------------------------------------------------------------------------------------

bool cCollisionManager::TestCeiling(cEntity* e) {
  const Geometry g(e);
  const cPoint head(g.centreX, g.top);
  const std::int32_t c = CellOf(head.x);
  const std::int32_t r = CellOf(head.y);
  // The lower cell comes first, so if both have a matching underside, the one that pushes the
  // entity further down is used.
  for (std::int32_t row : {r + 1, r}) {
    cCollisionSegment bottom;
    if (CellEdge(c, row, Side::Bottom, bottom) && cCollisionSegment::IsPointBelow(bottom, head)) {
      cPoint surface;
      SurfaceYAt(surface, bottom, head);
      m_CeilingY = surface.y;
      return true;
    }
  }
  return false;
}

bool cCollisionManager::TestCeilingBox(cEntity* e) {
  // Falling entities are left out. A speed of 0 passes, so an entity whose speed ResolveFloor has
  // just zeroed is still tested and can be found pinched.
  if (e->m_VelocityY > 0.0f) return false;
  const Geometry g(e);
  const cCollisionBox box = e->GetCollisionBox();
  const std::int32_t hr = CellOf(g.top);
  const std::int32_t cc = CellOf(g.centreX);
  const std::int32_t leftColumn = CellOf(g.left);
  const std::int32_t rightColumn = CellOf(g.right);
  std::int32_t yl = g.top;
  std::int32_t yr = g.top;
  bool found = false;
  cCollisionSegment bottom;

  // The counterpart of FindLedge for undersides: columns go from the centre to the box's edge, the
  // first accepted end stops the scan, and the closing wall may stand in the same cell or the one
  // above.
  for (std::int32_t c = cc; c >= leftColumn; --c) {
    if (CellEdge(c, hr + 1, Side::Bottom, bottom) && cCollisionBox::TouchesSegment(box, bottom) &&
        (CellHas(c, hr + 1, Side::Right) || CellHas(c, hr, Side::Right)) && g.top <= RightEndY(bottom)) {
      yr = RightEndY(bottom);
      found = true;
      break;
    }
    if (CellEdge(c, hr, Side::Bottom, bottom) && cCollisionBox::TouchesSegment(box, bottom) &&
        (CellHas(c, hr, Side::Right) || CellHas(c, hr - 1, Side::Right)) && g.top <= RightEndY(bottom)) {
      yr = RightEndY(bottom);
      found = true;
      break;
    }
  }
  for (std::int32_t c = cc; c <= rightColumn; ++c) {
    if (CellEdge(c, hr + 1, Side::Bottom, bottom) && cCollisionBox::TouchesSegment(box, bottom) &&
        (CellHas(c, hr + 1, Side::Left) || CellHas(c, hr, Side::Left)) && g.top <= LeftEndY(bottom)) {
      yl = LeftEndY(bottom);
      found = true;
      break;
    }
    if (CellEdge(c, hr, Side::Bottom, bottom) && cCollisionBox::TouchesSegment(box, bottom) &&
        (CellHas(c, hr, Side::Left) || CellHas(c, hr - 1, Side::Left)) && g.top <= LeftEndY(bottom)) {
      yl = LeftEndY(bottom);
      found = true;
      break;
    }
  }
  // The lower underside counts: 60 and 64 give 64. A side that found nothing holds the box's top,
  // which no accepted end lies above.
  if (found) m_CeilingY = std::max(yl, yr);
  return found;
}

void cCollisionManager::ResolveCeiling(cEntity* e) {
  e->SetY(m_CeilingY - e->m_BoxOffsetY + e->m_HalfHeight);
  e->m_CeilingContact = 1;
  // Only upward speed is cancelled, so an entity already falling keeps its pace.
  if (e->m_VelocityY < 0.0f) e->m_VelocityY = 0.0f;
}

// ---- Moving solids --------------------------------------------------------------------------------------

void cCollisionManager::AddExtraSolid(cEntity* e) { m_ExtraSolids = new ExtraSolid{e, m_ExtraSolids}; }

bool cCollisionManager::TestExtraSolids(cEntity* e) {
  const Geometry g(e);
  m_HitBits = 0;
  m_Pressing = 0;
  // The entity's own edges are the starting values, so the min and max below move a contact only
  // if a solid reaches into the box.
  m_LeftContactX = g.left;
  m_RightContactX = g.right;
  m_FloorY = g.bottom;
  m_CeilingY = g.top;
  const cCollisionBox eb = e->GetCollisionBox();
  const std::int32_t previousTop = e->m_LastY + e->m_BoxOffsetY - e->m_HalfHeight;
  const std::int32_t previousBottom = e->m_LastY + e->m_BoxOffsetY + e->m_HalfHeight;
  bool any = false;
  for (ExtraSolid* node = m_ExtraSolids; node; node = node->next) {
    const cEntity* s = node->entity;
    const cCollisionBox sb = s->GetCollisionBox();
    if (!cCollisionBox::Overlaps(eb, sb)) continue;
    any = true;
    const std::int32_t solidPreviousTop = s->m_LastY + s->m_BoxOffsetY - s->m_HalfHeight;
    const std::int32_t solidPreviousBottom = s->m_LastY + s->m_BoxOffsetY + s->m_HalfHeight;
    // Last frame's positions decide the side. A previous bottom at 100 over a solid whose top was
    // at 100 is standing on it, even if the solid has since risen to 97. The bit from the last
    // frame keeps a rider in this case when the positions alone would not.
    if (previousBottom <= solidPreviousTop || (e->m_SolidContacts & kSolidBelow)) {
      m_HitBits |= kSolidBelow;
      m_FloorY = std::min(m_FloorY, sb.cy - sb.hh);
      // A solid presses when it moved towards the entity this frame. ResolveExtraSolids kills only
      // under pressure, so resting between two surfaces is harmless.
      if (s->GetY() < s->m_LastY) m_Pressing = 1;
    } else if (previousTop >= solidPreviousBottom || (e->m_SolidContacts & kSolidAbove)) {
      m_HitBits |= kSolidAbove;
      m_CeilingY = std::max(m_CeilingY, sb.cy + sb.hh);
      if (s->GetY() > s->m_LastY) m_Pressing = 1;
    } else {
      // For a sideways contact the shallower overlap names the side. A box from 100 to 124 and a
      // solid from 90 to 104 give -4 and 34, so the solid is on the left; a tie goes to the right.
      const std::int64_t toLeft = static_cast<std::int64_t>(eb.cx - eb.hw) - (sb.cx + sb.hw);
      const std::int64_t toRight = static_cast<std::int64_t>(eb.cx + eb.hw) - (sb.cx - sb.hw);
      if ((toLeft < 0 ? -toLeft : toLeft) < (toRight < 0 ? -toRight : toRight)) {
        m_HitBits |= kSolidLeft;
        m_LeftContactX = std::max(m_LeftContactX, sb.cx + sb.hw);
        if (s->GetX() > s->m_LastX) m_Pressing = 1;
      } else {
        m_HitBits |= kSolidRight;
        m_RightContactX = std::min(m_RightContactX, sb.cx - sb.hw);
        if (s->GetX() < s->m_LastX) m_Pressing = 1;
      }
    }
  }
  return any;
}

void cCollisionManager::ResolveExtraSolids(cEntity* e) {
  // Cleared first so that the early returns for a crushed entity leave no contact behind.
  e->m_SolidContacts = 0;
  std::uint8_t bits = 0;
  if (m_HitBits & kSolidBelow) {
    // Crushed: a solid pushes up while the head is against a ceiling. The tile pass must have run
    // already, since it refreshes the opposite flags that all four of these checks read.
    if (e->m_CeilingContact && m_Pressing) {
      e->SetDead(true);
      return;
    }
    bits = kSolidBelow;
    e->SetY(m_FloorY - e->m_HalfHeight - e->m_BoxOffsetY);
    e->m_VelocityY = 0.0f;
    e->m_Grounded = 1;
  } else if (m_HitBits & kSolidAbove) {
    if (e->m_Grounded && m_Pressing) {
      e->SetDead(true);
      return;
    }
    bits = kSolidAbove;
    e->SetY(m_CeilingY - e->m_BoxOffsetY + e->m_HalfHeight);
    e->m_VelocityY = 0.0f;
    e->m_CeilingContact = 1;
  }
  // Handled apart from the vertical contact, so one frame can stop the entity on both axes; a left
  // hit takes precedence over a right one.
  if (m_HitBits & kSolidLeft) {
    if (e->m_BlockedRight && m_Pressing) {
      e->SetDead(true);
      return;
    }
    bits = static_cast<std::uint8_t>((bits | kSolidLeft) & ~kSolidRight);
    e->SetX(m_LeftContactX + e->m_HalfWidth - e->m_BoxOffsetX);
    e->m_VelocityX = 0.0f;
    e->m_BlockedLeft = 1;
  } else if (m_HitBits & kSolidRight) {
    if (e->m_BlockedLeft && m_Pressing) {
      e->SetDead(true);
      return;
    }
    bits = static_cast<std::uint8_t>((bits | kSolidRight) & ~kSolidLeft);
    e->SetX(m_RightContactX - e->m_HalfWidth - e->m_BoxOffsetX);
    e->m_VelocityX = 0.0f;
    e->m_BlockedRight = 1;
  }
  // Read again next frame, by CollideWithTiles for the flags to keep and by TestExtraSolids to
  // recognise a rider.
  e->m_SolidContacts = bits;
}
