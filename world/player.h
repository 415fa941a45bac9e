#pragma once
// The player. (Placeholder until the entities land: only what the commands need.)
#include <cstdint>

class cPlayer {
 public:
  void SetColour(std::uint32_t colour) { m_Colour = colour; }
  std::uint32_t GetColour() const { return m_Colour; }
  bool IsDead() const { return m_Dead; }
  void SetDead(bool dead) { m_Dead = dead; }
  void SetMass(float mass) { m_Mass = mass; }
  void SetRunAcceleration(float acceleration) { m_RunAcceleration = acceleration; }

 private:
  std::uint32_t m_Colour = 0xFFFFFFFFu;
  bool m_Dead = false;
  float m_Mass = 1.0f;
  float m_RunAcceleration = 0.02f;
};
