#pragma once
// A trigger that shows a glow of particles in its colour: the coloured power-ups of the level files and
// the doors of the overworld and the hub. The particle manager owns the glow, which outlives the power-up
// until the particle manager is next cleared.
#include <cstdint>

#include "world/objects/trigger.h"

class cParticleEffect;

class cPowerUp : public cTrigger {
 public:
  cPowerUp(std::uint32_t colour, std::int32_t x, std::int32_t y, Command callback);
  ~cPowerUp() override = default;

  void GetArea(std::int32_t area[3]) const override;
  // Also moves the glow's spawn square to stay centred on (x, y).
  void SetArea(const std::int32_t area[3]) override;

  cParticleEffect* GetGlow() const { return m_Glow; }

 private:
  cParticleEffect* m_Glow = nullptr;  // owned by the particle manager
};
