#pragma once
// An enemy's mind: a small state machine that runs once per frame after its enemy has moved. It sets the
// enemy's velocity, speed scale, geometry and animations, and may draw sprites of its own on top.
#include <cstdint>

#include "core/base/timer.h"

class cEnemy;
class cPlayer;
class cTextureManager;
class cAnimationManager;

class cBehaviors {
 public:
  cBehaviors() = default;
  virtual ~cBehaviors() = default;
  cBehaviors(const cBehaviors&) = delete;
  cBehaviors& operator=(const cBehaviors&) = delete;

  virtual void Update() = 0;
  virtual void Draw() {}
  // Stores the owner; the kinds also shape its geometry and flags.
  virtual void Attach(cEnemy* owner) { m_Owner = owner; }
  virtual void Init() {}

  // The owner's sprite shows the animation from its first frame.
  void SetAnimation(std::uint32_t animation);
  // Facing and the sprite's mirror flag flip together.
  void TurnAround();
  // A limited animation has stopped on its last frame.
  bool AnimationDone() const;

  // The managers every kind loads its sheet through; set once at start-up.
  static void SetManagers(cTextureManager* textures, cAnimationManager* animations);

  static constexpr std::int32_t kFacingLeft = 1;
  static constexpr std::int32_t kFacingRight = 2;

  cEnemy* m_Owner = nullptr;
  std::uint32_t m_CurrentAnimation = 0;
  std::int32_t m_State = 0;
  std::int32_t m_Facing = kFacingLeft;
  std::int32_t m_Counter = 0;
  cTimer m_Timer;  // running from construction
};

extern cTextureManager* g_BehaviorTextures;
extern cAnimationManager* g_BehaviorAnimations;

// Loop limits of the sheets' animations.
constexpr std::uint8_t kPlaysOnce = 0;
constexpr std::uint8_t kPlaysEndless = 255;

// A strip of frames cut from a loaded sheet, left to right from (originX, originY); 0 without managers.
std::uint32_t CutStrip(std::uint32_t texture, std::uint32_t frames, std::uint32_t milliseconds, std::uint32_t width,
                       std::uint32_t height, std::int32_t originX, std::int32_t originY, std::uint8_t loopLimit);
// A sheet loaded through the behaviours' texture manager; 0 without it.
std::uint32_t LoadSheet(const char* fileName);

// Player 1 of the running level, or null.
cPlayer* BehaviorPlayer1();
// A killed enemy flies off to the right only when player 1 moves right; standing still counts as left.
bool Player1MovesRight();
