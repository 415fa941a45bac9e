#pragma once
// The black pen patrols: it walks back and forth, pauses at ledges, turns at walls, and is stunned when
// it runs into a wall right after a change of course.
#include <cstdint>

#include "graphics/sprite.h"
#include "world/enemies/behaviors.h"
#include "world/enemies/pen_parts.h"

class cBlackPen : public cBehaviors {
 public:
  cBlackPen();

  void Update() override;
  void Draw() override;
  void Attach(cEnemy* owner) override;

  static void LoadAssets();

  enum {
    kWalking = 0,
    kLedgePause = 1,
    kTurning = 2,
    kBonk = 4,
    kStunned = 5,
    kRecovering = 6,
    kGloating = 7,
    kDying = 11,
    kDead = 12,
  };

  void Walk();
  void LedgePause();
  void EndTurn();
  void Bonk();
  void Stunned();
  void Recover();
  void FacePlayer();
  void CheckPlayerDead();

  cSprite m_Cap;

  static cPenAnimations s_Animations;
};
