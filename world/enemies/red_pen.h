#pragma once
// The red pen guards: it stands and looks about, charges when player 1 comes into its sight, bonks into
// walls and lies stunned, and searches when it loses the player.
#include <cstdint>

#include "graphics/sprite.h"
#include "world/enemies/behaviors.h"
#include "world/enemies/pen_parts.h"

class cRedPen : public cBehaviors {
 public:
  cRedPen();

  void Update() override;
  void Draw() override;
  void Attach(cEnemy* owner) override;
  void Init() override;

  static void LoadAssets();

  enum {
    kOnGuard = 0,
    kIdleTurn = 1,
    kAlert = 2,
    kCharge = 3,
    kBonk = 4,
    kStunned = 5,
    kRecovering = 6,
    kSkidding = 7,
    kLooking = 8,
    kGivingUp = 9,
    kSearchTurn = 10,
    kGloating = 12,
    kDying = 16,
    kDead = 17,
  };

  void Idle();
  void Charge();
  void Bonk();
  void Stunned();
  void Recover();
  void Search();
  void FacePlayer();
  void CheckPlayerDead();
  void UpdateSight();
  bool PlayerInSight() const;

  // The band in front of the pen it spots player 1 in.
  std::int32_t m_SightX = 0, m_SightY = 0, m_SightWidth = 0, m_SightHeight = 0;
  cSprite m_Cap;

  static cPenAnimations s_Animations;

 private:
  bool PlayerInBand() const;
  // Spotted: the pen jumps up, alert, before it charges.
  bool Spot();
};
