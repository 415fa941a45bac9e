#pragma once
// A cannon that shoots player 1 off; the controls ask whether its shot leaves the keys to the player.
#include <cstdint>

#include "world/auto_list.h"

class cCannon : public cAutoList<cCannon> {
 public:
  cCannon(float power, std::uint8_t release) : m_Power(power), m_Release(release) {}

  float GetPower() const { return m_Power; }
  // 1: the player keeps the key controls during the shot; 0: the keys are ignored.
  std::uint8_t GetRelease() const { return m_Release; }

 private:
  float m_Power;
  std::uint8_t m_Release;
};
