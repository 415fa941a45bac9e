#pragma once
// The chalk: waits, drops until it lands, rests and rises back to where it started; a crusher the players
// can stand on (a moving solid of the collision manager).
#include <cstdint>

#include "world/enemies/behaviors.h"

class cGreyChalk : public cBehaviors {
 public:
  cGreyChalk();

  void Update() override;
  void Attach(cEnemy* owner) override;
  void Init() override;

  static void LoadAssets();

  enum { kWaiting = 0, kFalling = 1, kResting = 2, kRising = 3 };

  std::int32_t m_StartY = 0;  // the y its last drop began at

  static std::uint32_t s_Idle, s_Fall, s_Land, s_Rise;

 private:
  // The cycle's animations go straight to the sprite, from their first frame.
  void Show(std::uint32_t animation);
};
