/*
 * Joins an enemy entity to the behaviour that steers it and builds the pair for a given kind. The
 * behaviour is made first because it supplies the image the entity is created with; then it is
 * attached, and the enemy is positioned and given its starting speed. From then on each update
 * moves the entity before the behaviour reacts, and rendering follows the same order. The enemy
 * owns the behaviour and deletes it.
 */
#include "world/enemies/enemy.h"

#include "core/base/globals.h"
#include "graphics/sprite.h"
#include "world/collision/collision_manager.h"
#include "world/enemies/behaviors.h"
#include "world/enemies/black_pen.h"
#include "world/enemies/grey_chalk.h"
#include "world/enemies/grey_plane.h"
#include "world/enemies/grey_tape_spider.h"
#include "world/enemies/red_pen.h"
#include "world/entity_manager.h"

cEnemy::cEnemy(std::uint32_t id, std::uint32_t image) : cEntity(id, image) { m_Harmful = 1; }

cEnemy::~cEnemy() { delete m_Behavior; }

void cEnemy::Update() {
  cEntity::Update();
  // Runs after the move, so velocities set by the behaviour take effect in the next update.
  if (m_Behavior) m_Behavior->Update();
}

void cEnemy::Render() {
  cEntity::Render();
  if (m_Behavior) m_Behavior->Draw();
}

namespace {

// Two kind numbers each lead to the black and the red pen, and both numbers of a pair behave
// alike.
cBehaviors* NewBehavior(std::uint32_t kind) {
  switch (kind) {
    case kEnemyBlackPen:
    case kEnemyBlackPenToo:
      return new cBlackPen();
    case kEnemyRedPen:
    case kEnemyRedPenToo:
      return new cRedPen();
    case kEnemyTapeSpider:
      return new cGreyTapeSpider();
    case kEnemyChalk:
      return new cGreyChalk();
    case kEnemyPaperPlane:
      return new cGreyPlane();
    default:
      return nullptr;
  }
}

}  // namespace

cEnemy* CreateEnemy(std::uint32_t kind, cEntityManager* manager, std::int32_t x, std::int32_t y) {
  // Checked before the behaviour is allocated, as no enemy would exist to delete it.
  if (!manager) return nullptr;
  cBehaviors* behavior = NewBehavior(kind);
  // An unknown kind ends here, before the manager has created an entity.
  if (!behavior) return nullptr;
  cEnemy* enemy = manager->CreateEnemy(behavior->m_CurrentAnimation);
  enemy->m_Behavior = behavior;

  switch (kind) {
    case kEnemyBlackPen:
    case kEnemyBlackPenToo:
      behavior->Attach(enemy);
      enemy->SetPosition(x, y);
      // Matches the pen's initial facing to the right.
      enemy->m_VelocityX = 1.0f;
      enemy->m_SpeedScale = 1.5f;
      break;
    case kEnemyRedPen:
    case kEnemyRedPenToo:
      behavior->Attach(enemy);
      behavior->Init();
      enemy->SetPosition(x, y);
      enemy->m_VelocityX = 0.0f;
      enemy->m_SpeedScale = 4.0f;
      break;
    case kEnemyTapeSpider:
      // The tape roll is placed from the enemy's position, so the position comes first.
      enemy->SetPosition(x - 50, y - 400);
      behavior->Attach(enemy);
      enemy->m_VelocityX = 0.0f;
      enemy->m_SpeedScale = 0.0f;
      break;
    case kEnemyChalk:
      behavior->Attach(enemy);
      behavior->Init();
      // The offset moves the given point up and left: (200, 300) becomes (136, 236).
      enemy->SetPosition(x - 64, y - 64);
      enemy->m_VelocityX = 0.0f;
      enemy->m_SpeedScale = 0.0f;
      // Makes the chalk a moving solid that players can stand on; the other kinds are not
      // registered here.
      if (g_CollisionManager) g_CollisionManager->AddExtraSolid(enemy);
      break;
    case kEnemyPaperPlane:
      behavior->Attach(enemy);
      enemy->SetPosition(x - 50, y - 25);
      enemy->m_VelocityX = 0.0f;
      enemy->m_SpeedScale = 0.0f;
      break;
    default:
      break;
  }

  // Read after the switch because each kind applies its own offset; taken earlier, the last
  // position would not include the placement.
  enemy->m_LastX = enemy->GetSprite()->GetX();
  enemy->m_LastY = enemy->GetSprite()->GetY();
  return enemy;
}
