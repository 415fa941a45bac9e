// The jump start, the extra pull while a jump rises, and the launch out of a cannon.
#include <cstdint>

#include "core/base/globals.h"
#include "core/base/value_types.h"
#include "core/game.h"
#include "core/volume_control.h"
#include "sound/sound_manager.h"
#include "world/collision/collision_manager.h"
#include "world/entity.h"
#include "world/player.h"

namespace {

constexpr std::int32_t kGreenCrayonIndex = 1;

void PlayJumpSound(const cPlayer* player) {
  if (player && g_SoundManager) g_SoundManager->Play(player->m_JumpSound);
}

// Green jumps higher: the crayon chosen for a versus match, otherwise player 1 wearing green.
bool HasGreenJump(const cEntity* e) {
  if (g_Game && g_Game->InVersusMatch()) return e->m_CrayonIndex == kGreenCrayonIndex;
  const cPlayer* p1 = g_Game ? g_Game->m_Player1 : nullptr;
  return p1 && e == static_cast<const cEntity*>(p1) && p1->GetColour() == kCrayonGreen;
}

}  // namespace

void cCollisionManager::StartJump(cEntity* e, float strength) {
  if (EffectsAudible()) {
    if (g_Game->m_VersusJump[0] == 1) PlayJumpSound(g_Game->m_Player1);
    if (g_Game->m_VersusJump[1] == 1) PlayJumpSound(g_Game->m_Player2);
  }
  e->m_Jumping = 1;
  // Lift off the ground so that the next floor test does not catch the entity at once.
  e->SetY(e->GetY() - static_cast<std::int32_t>(e->m_SpeedScale) - 1);
  if (g_Game && g_Game->InVersusMatch()) {
    e->m_VelocityY = e->m_CrayonIndex == kGreenCrayonIndex ? -5.5f : -3.0f;
    return;
  }
  e->m_SpeedScale = 5.0f;
  e->m_Grounded = 0;
  e->m_SlopeKind = 0;
  e->m_VelocityY = HasGreenJump(e) ? -5.5f : -strength;
}

void cCollisionManager::ApplyJumpHold(cEntity* e) {
  if (e->m_VelocityY > 0.0f) {
    e->m_Jumping = 0;
  } else if (e->m_Jumping) {
    e->m_VelocityY = e->m_VelocityY + (HasGreenJump(e) ? 0.25f : 0.08f);
  }
}

void cCollisionManager::Launch(cEntity* e, float directionX, float directionY, float power) {
  if (EffectsAudible()) PlayJumpSound(g_Game->m_Player1);
  e->m_SpeedScale = power;
  cVector2 direction(directionX, directionY);
  cVector2 unit;
  direction.Normalize(unit);
  e->m_VelocityX = unit.x;
  e->m_VelocityY = unit.y;
  e->m_Grounded = 0;
  e->m_SlopeKind = 0;
}
