/*
 * Looks collision shapes up by tile type, finds the height of an edge at a given x, and frees the
 * extra-solid list when the manager goes.
 */
#include "world/collision/collision_manager.h"

#include "core/base/globals.h"

cCollisionManager::cCollisionManager() { BuildShapeTable(); }

cCollisionManager::~cCollisionManager() { ClearExtraSolids(); }

const cCollisionShape* cCollisionManager::GetShape(std::int16_t type) const {
  if (type < 0) return nullptr;
  if (type > 255) return m_Shapes[255];
  return m_Shapes[type];
}

const cCollisionShape* FindTileShape(std::int16_t type) {
  return g_CollisionManager ? g_CollisionManager->GetShape(type) : nullptr;
}

void cCollisionManager::SurfaceYAt(cPoint& out, const cCollisionSegment& segment, const cPoint& point) {
  // Integer division drops the fraction: dx 64, dy 32 and a point 11 past the start give 352 / 64
  // = 5. A vertical edge uses its start height, avoiding a division by zero.
  const std::int32_t q = segment.dx == 0 ? 0 : (segment.dy * (point.x - segment.x)) / segment.dx;
  out = cPoint(point.x, segment.y + q);
  m_SlopeKind = cCollisionSegment::SlopeKind(segment);
}

void cCollisionManager::ClearExtraSolids() {
  while (m_ExtraSolids) {
    ExtraSolid* next = m_ExtraSolids->next;
    delete m_ExtraSolids;
    m_ExtraSolids = next;
  }
}
