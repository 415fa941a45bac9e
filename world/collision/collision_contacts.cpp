// What entities meeting as circles means: player 1 against the enemies (the red crayon beats them, any
// other crayon loses a life), in a versus match player 2 against the enemies and the two players pushing
// each other, and the end of a versus match.
#include <cstdint>

#include "core/base/globals.h"
#include "core/game.h"
#include "graphics/sprite.h"
#include "world/collision/collision_manager.h"
#include "world/collision/collision_physics.h"
#include "world/crayon_colours.h"
#include "world/enemies/enemy.h"
#include "world/player.h"

namespace {

constexpr std::int32_t kEnemyBeatenScore = 100;
// How far below the arena a player falls out of a versus match.
constexpr std::int32_t kFallOutDepth = 256;

bool CirclesMeet(const cEntity& a, const cEntity& b) {
  return CirclesOverlap(a.GetX() + a.m_CircleOffsetX, a.GetY() + a.m_CircleOffsetY, a.m_CircleRadius,
                        b.GetX() + b.m_CircleOffsetX, b.GetY() + b.m_CircleOffsetY, b.m_CircleRadius);
}

}  // namespace

// Landing on an enemy from above costs a life like any other touch; only the red crayon beats enemies.
void cCollisionManager::CollidePlayerEnemies() {
  if (!g_Game) return;
  cPlayer* p1 = g_Game->m_Player1;
  if (!p1 || !p1->m_Active) return;

  for (cEnemy* enemy = cAutoList<cEnemy>::First(); enemy; enemy = cAutoList<cEnemy>::Next()) {
    if (p1->IsDead()) break;
    if (!enemy->m_Active || !CirclesMeet(*p1, *enemy)) continue;
    if (p1->GetColour() == kCrayonRed) {
      enemy->m_Harmful = 0;
      enemy->SetDead(true);
      enemy->m_Active = 0;
      g_Game->AddPoints(kEnemyBeatenScore);
    } else {
      p1->SetDead(true);
      if (g_Game->m_LevelCountdown) {
        g_Game->m_TimeLeftAtDeath = static_cast<std::int32_t>(g_Game->m_LevelCountdown->GetTimeLeft());
      }
    }
  }

  // Player 2 never beats an enemy, whatever its colour.
  cPlayer* p2 = g_Game->m_Player2;
  if (!g_Game || !g_Game->InVersusMatch() || !p2) return;
  for (cEnemy* enemy = cAutoList<cEnemy>::First(); enemy; enemy = cAutoList<cEnemy>::Next()) {
    if (p2->IsDead()) break;
    if (!enemy->m_Harmful) continue;
    if (CirclesMeet(*p2, *enemy)) p2->SetDead(true);
  }
}

// The player on the left is put one sprite width left of the other, and the two exchange their
// horizontal velocities weighted by their masses.
void cCollisionManager::CollidePlayers() {
  if (!g_Game) return;
  cPlayer* p1 = g_Game->m_Player1;
  cPlayer* p2 = g_Game->m_Player2;
  if (!p1 || !p2 || !CirclesMeet(*p1, *p2)) return;
  if (p1->GetX() < p2->GetX()) {
    p1->SetX(p2->GetX() - p2->GetSprite()->GetWidth());
  } else {
    p2->SetX(p1->GetX() - p1->GetSprite()->GetWidth());
  }
  const float va = p1->m_VelocityX;
  const float vb = p2->m_VelocityX;
  p1->m_VelocityX = vb * p2->m_Mass / p1->m_Mass;
  p2->m_VelocityX = p1->m_Mass * va / p2->m_Mass;
}

// The first rule that holds ends the match: time up (no win), a fall out of the arena, a death. Player
// 1's fall and death are tested before player 2's.
bool cCollisionManager::CheckVersusRoundEnd() {
  if (!g_Game) return false;
  cGame& game = *g_Game;
  cPlayer* p1 = game.m_Player1;
  cPlayer* p2 = game.m_Player2;
  if (!p1 || !p2) return false;
  const cTimer* countdown = game.m_LevelCountdown;
  if (game.m_MatchTimer && countdown && countdown->GetRemaining() - countdown->GetElapsed() <= 0.0f) return true;
  const std::int32_t fallOut = game.m_LevelHeight + kFallOutDepth;
  if (p2->GetY() > fallOut) {
    ++game.m_VersusWins[0];
    return true;
  }
  if (p1->GetY() > fallOut) {
    ++game.m_VersusWins[1];
    return true;
  }
  if (p1->IsDead()) {
    ++game.m_VersusWins[1];
    return true;
  }
  if (p2->IsDead()) {
    ++game.m_VersusWins[0];
    return true;
  }
  return false;
}
