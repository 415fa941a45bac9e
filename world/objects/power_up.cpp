/*
 * Ties a particle glow to a trigger's centre. With no renderer at construction the glow stays null
 * and the object still works as a plain trigger.
 */
#include "world/objects/power_up.h"

#include "core/base/globals.h"
#include "graphics/particle.h"
#include "graphics/renderer.h"

namespace {
constexpr std::int32_t kGlowHalf = 10;
}  // namespace

cPowerUp::cPowerUp(std::uint32_t colour, std::int32_t x, std::int32_t y, Command callback) : cTrigger(x, y, callback) {
  if (!g_Renderer) return;
  m_Glow = g_Renderer->GetParticleManager()->CreateEffectFromFile("Particle01.png");
  m_Glow->SetColour(colour);
  m_Glow->SetAnimated(0);
  // At x = 100 the square starts at 90 and is 20 wide.
  m_Glow->SetSpawnArea(x - kGlowHalf, y - kGlowHalf, 2 * kGlowHalf, 2 * kGlowHalf);
  m_Glow->SetInWorld(1);
  // Every particle leaves straight up.
  m_Glow->SetDirectionRange(90, 90);
  m_Glow->SetFadeBase(5);
  m_Glow->SetSpeed(2.0f);
  m_Glow->SetParticleCount(50);
}

void cPowerUp::GetArea(std::int32_t area[3]) const { cTrigger::GetArea(area); }

void cPowerUp::SetArea(const std::int32_t area[3]) {
  cTrigger::SetArea(area);
  // The base call has already stored the new centre.
  if (m_Glow) m_Glow->SetSpawnArea(m_X - kGlowHalf, m_Y - kGlowHalf, 2 * kGlowHalf, 2 * kGlowHalf);
}
