// Questions about entities and the map that the controls, the behaviours, the drawing tool and the
// level render ask; none of them changes anything.
#include <cstdint>
#include <cstdlib>

#include "graphics/tile_map.h"
#include "graphics/tile_size.h"
#include "world/collision/collision_manager.h"
#include "world/collision/collision_physics.h"
#include "world/entity.h"

// A moving entity asks only about the ledge on its side of travel, so one that has just turned can
// walk away from a drop behind it. Without horizontal speed a ledge on either side counts.
bool cCollisionManager::IsAtLedge(const cEntity* e) const {
  if (e->m_VelocityX > 0.0f) return e->m_AtRightLedge != 0;
  if (e->m_VelocityX < 0.0f) return e->m_AtLeftLedge != 0;
  return e->m_AtLeftLedge || e->m_AtRightLedge;
}

// Top edges run right to left, so a negative dy means the left end is the higher one and moving
// right goes downhill: dy -16 passes with a positive velocity and fails with a negative one. In
// the air or without horizontal speed the answer is false.
bool cCollisionManager::IsOnLevelOrDownhillGround(const cEntity* e) const {
  if (!e->m_Grounded || e->m_VelocityX == 0.0f || !g_TileMap) return false;
  const std::int32_t footX = e->GetX() + e->m_BoxOffsetX;
  const std::int32_t footY = e->GetY() + e->m_BoxOffsetY + e->m_HalfHeight;
  const cTile* cell =
      g_TileMap->GetTile(static_cast<std::uint32_t>(CellOf(footX)), static_cast<std::uint32_t>(CellOf(footY)), true);
  const cCollisionShape* shape = cell ? cell->GetShape() : nullptr;
  if (!shape || !shape->top) return false;
  const std::int32_t dy = shape->top->dy;
  return dy == 0 || (dy < 0 && e->m_VelocityX > 0.0f) || (dy > 0 && e->m_VelocityX < 0.0f);
}

// Borders count, so a caller that lets entities stand flush against its area has to pass a
// slightly smaller box, as the drawing tool does.
bool cCollisionManager::AnyEntityTouches(cCollisionBox box) {
  for (cEntity* e = cAutoList<cEntity>::First(); e; e = cAutoList<cEntity>::Next()) {
    if (cCollisionBox::Overlaps(e->GetCollisionBox(), box)) return true;
  }
  return false;
}

// Tests m_Bounds instead of the collision box used by AnyEntityTouches, so the two can answer
// differently for the same entity.
bool cCollisionManager::AnyEntityInRect(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
  for (cEntity* e = cAutoList<cEntity>::First(); e; e = cAutoList<cEntity>::Next()) {
    const cEntity::Bounds& b = e->m_Bounds;
    if (RectsOverlap(b.left, b.top, b.width, b.height, x, y, w, h)) return true;
  }
  return false;
}

// Walks along the longer axis and gives up at the first cell that has edges. The loops run one
// step less than the longer distance and do not test the target cell, so neighbouring cells,
// diagonal ones included, see each other whatever they hold.
bool cCollisionManager::HasLineOfSight(std::int32_t c0, std::int32_t r0, std::int32_t c1, std::int32_t r1) const {
  // Nothing lies between a cell and itself.
  if (c0 == c1 && r0 == r1) return true;
  const std::int32_t dx = c1 - c0;
  const std::int32_t dy = r1 - r0;
  const std::int32_t sx = dx >= 0 ? 1 : -1;
  const std::int32_t sy = dy >= 0 ? 1 : -1;
  const std::int32_t ax = std::abs(dx);
  const std::int32_t ay = std::abs(dy);
  // A cell without a shape and a cell with the empty shape are both open.
  auto blocks = [](std::int32_t c, std::int32_t r) {
    const cCollisionShape* shape = CellShape(c, r);
    return shape && !shape->IsEmpty();
  };
  std::int32_t c = c0;
  std::int32_t r = r0;
  if (ay >= ax) {
    // From (0, 0) to (2, 4) err starts at 8, and the cells tested are (1, 1), (1, 2) and (2, 3).
    std::int32_t err = 2 * ay;
    for (std::int32_t i = 0; i < ay - 1; ++i) {
      r += sy;
      if (err >= 2 * ay) {
        c += sx;
        err -= 2 * ay;
      }
      if (blocks(c, r)) return false;
      err += 2 * ax;
    }
  } else {
    std::int32_t acc = 2 * ay;
    std::int32_t err = 0;
    for (std::int32_t i = 0; i < ax - 1; ++i) {
      if (blocks(c, r)) return false;
      c += sx;
      acc += err;
      if (acc >= ax) {
        r += sy;
        err -= 2 * ax;
      }
      err += 2 * ay;
    }
  }
  return true;
}
