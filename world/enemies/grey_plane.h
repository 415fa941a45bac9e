#pragma once
// The paper plane: flies straight left or right at a fixed height and turns back at walls.
#include <cstdint>

#include "world/enemies/behaviors.h"

class cGreyPlane : public cBehaviors {
 public:
  cGreyPlane();

  void Update() override;
  void Attach(cEnemy* owner) override;

  static void LoadAssets();

  enum { kFlying = 0, kTurning = 1 };

  static std::uint32_t s_Fly, s_Turn, s_Death;
};
