#pragma once
// The tape spider: hangs from a strip of tape under a tape roll, swings like a pendulum and turns to face
// the way it swings. Dangerous only by contact with its body.
#include <cstdint>

#include "graphics/sprite.h"
#include "world/enemies/behaviors.h"

class cGreyTapeSpider : public cBehaviors {
 public:
  cGreyTapeSpider();

  void Update() override;
  void Draw() override;
  void Attach(cEnemy* owner) override;
  void Init() override {}

  static void LoadAssets();

  enum { kHangRight = 0, kHangLeft = 1, kTurningRight = 2, kTurningLeft = 3, kDead = 4 };

  float m_Phase = 0.0f;  // 0 to 2 pi
  std::int32_t m_PivotX = 0, m_PivotY = 0;
  float m_ArmLength = 0.0f;
  cSprite m_Tape;

  static std::uint32_t s_HangRight, s_TurnLeft, s_HangLeft, s_TurnRight, s_Death, s_Tape;

 private:
  // The body's contact circle follows the sprite's rotation about the pivot.
  void PlaceContactCircle();
};
