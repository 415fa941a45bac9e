#pragma once
// A cannon that shoots player 1 off in a set direction with a set power as soon as player 1 touches it;
// while player 1 rides its shot the controls ask whether the shot leaves the keys to the player.
#include <cstdint>

#include "graphics/sprite.h"
#include "world/auto_list.h"

// The cannon's animations, cut from "cannon_sprite_sheet.png": standing idle, and firing once.
struct cCannonFrames {
  std::uint32_t idle = 0;
  std::uint32_t firing = 0;
};
extern cCannonFrames g_CannonFrames;

class cCannon : public cAutoList<cCannon> {
 public:
  // A cannon centred on (x, y); the direction need not be of unit length.
  cCannon(std::int32_t x, std::int32_t y, float directionX, float directionY, float power, std::uint8_t release);
  ~cCannon() override;
  cCannon(const cCannon&) = delete;
  cCannon& operator=(const cCannon&) = delete;

  static void LoadTextures();

  // Each frame: launches player 1 when it touches the cannon and does not already ride its shot, then
  // steps the sprite's animation.
  void CheckPlayer();
  void Render();
  // The square around the contact circle, for finding cannons while building a level.
  void DrawOutline();

  float GetPower() const { return m_Power; }
  // 1: the player keeps the key controls during the shot; 0: the keys are ignored.
  std::uint8_t GetRelease() const { return m_Release; }
  const cSprite& GetSprite() const { return m_Sprite; }
  std::int32_t GetRadius() const { return m_CircleRadius; }

 private:
  float m_Power;
  std::uint8_t m_Release;
  float m_DirectionX, m_DirectionY;
  std::int32_t m_X, m_Y;
  std::int32_t m_CircleX, m_CircleY, m_CircleRadius;
  cSprite m_Sprite;
};
