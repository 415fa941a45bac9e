#pragma once
// A cannon that shoots player 1 off in a set direction with a set power; while player 1 rides its shot the
// controls ask whether the shot leaves the keys to the player.
#include <cstdint>

#include "world/auto_list.h"

class cCannon : public cAutoList<cCannon> {
 public:
  cCannon(std::int32_t x, std::int32_t y, float directionX, float directionY, float power, std::uint8_t release)
      : m_Power(power), m_Release(release), m_DirectionX(directionX), m_DirectionY(directionY), m_X(x), m_Y(y) {}

  float GetPower() const { return m_Power; }
  // 1: the player keeps the key controls during the shot; 0: the keys are ignored.
  std::uint8_t GetRelease() const { return m_Release; }

 private:
  float m_Power;
  std::uint8_t m_Release;
  float m_DirectionX, m_DirectionY;
  std::int32_t m_X, m_Y;
};
