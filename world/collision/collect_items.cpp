// The Zave pickup, the last step of the collision pass outside the versus arena.
#include "core/base/globals.h"
#include "core/game.h"
#include "world/collision/collision_manager.h"
#include "world/collision/collision_physics.h"
#include "world/objects/collectible.h"
#include "world/player.h"

void cCollisionManager::CollectItems() {
  // A null g_Game or player simply means nothing is collected.
  cPlayer* p1 = g_Game ? g_Game->m_Player1 : nullptr;
  if (!p1 || p1->IsDead()) return;
  const std::int32_t x = p1->GetX() + p1->m_CircleOffsetX;
  const std::int32_t y = p1->GetY() + p1->m_CircleOffsetY;
  for (cCollectible* zave = cAutoList<cCollectible>::First(); zave; zave = cAutoList<cCollectible>::Next()) {
    // Without this skip, Collect would run again on every later frame in which the circles still
    // overlap.
    if (zave->IsCollected()) continue;
    std::int32_t zx = 0, zy = 0, radius = 0;
    zave->GetPickupCircle(zx, zy, radius);
    // The test is strict, so circles that merely touch do not count: radii 10 and 6 with centres
    // 16 apart give 256 > 256.
    if (CirclesOverlap(x, y, p1->m_CircleRadius, zx, zy, radius)) zave->Collect(1);
  }
}
