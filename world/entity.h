#pragma once
// The moving objects of the game world. An entity moves its sprite by its velocity and speed scale once
// per frame, carries the geometry the collision pass works with and the contact flags it writes, and has a
// death sequence (death image, grey tint, particle burst, sound, death timer). Every entity is in the
// class-wide cEntity list, in creation order.
#include <cstdint>

#include "core/base/timer.h"
#include "world/auto_list.h"
#include "world/collision/collision_physics.h"

class cSprite;
class cParticleEffect;

class cEntity : public cAutoList<cEntity> {
 public:
  cEntity(std::uint32_t id, std::uint32_t image);
  ~cEntity() override;
  cEntity(const cEntity&) = delete;
  cEntity& operator=(const cEntity&) = delete;

  // One frame of motion: acceleration, velocity (with a one-shot push), the left and top edge
  // correction, spin and the sprite's animation. Gravity and collision come later in the frame.
  virtual void Update();
  virtual void PauseAnimation();
  virtual void ResumeAnimation();
  virtual void RestartAnimation();
  virtual void SetPosition(std::int32_t x, std::int32_t y);
  virtual void MoveTo(std::int32_t x, std::int32_t y);
  virtual std::int32_t GetX() const;
  virtual void SetX(std::int32_t x);
  virtual std::int32_t GetY() const;
  virtual void SetY(std::int32_t y);
  virtual void DrawAt(std::int32_t x, std::int32_t y);
  virtual void Render();
  virtual bool IsDead() const;
  virtual void SetDead(bool dead);
  // The factor on the horizontal velocity in Update; 1.0 unless a kind of entity runs faster.
  virtual float SpeedFactor() const;

  // Walks of every entity in creation order; what they call must not create or destroy entities.
  static void UpdateAll();
  static void RenderAll();
  static void PauseAll();
  static void ResumeAll();

  bool IsGrounded() const { return m_Grounded != 0; }
  bool IsBlockedLeft() const { return m_BlockedLeft != 0; }
  bool IsBlockedRight() const { return m_BlockedRight != 0; }
  cCollisionBox GetCollisionBox() const;
  cSprite* GetSprite() const { return m_Sprite; }
  cParticleEffect* GetDeathEffect() const { return m_DeathEffect; }
  std::uint32_t GetId() const { return m_Id; }
  void SetMass(float mass) { m_Mass = mass; }
  void SetRunAcceleration(float acceleration) { m_RunAcceleration = acceleration; }
  void SetImages(std::uint32_t idle, std::uint32_t walk, std::uint32_t jump, std::uint32_t death);

  struct Bounds {
    std::int32_t left = 0, top = 0, width = 0, height = 0, centreX = 0, centreY = 0;
  };

  // A horizontal velocity added once to the next update's step (conveyors).
  float m_Push = 0.0f;
  // Collision box: offset from the sprite position to its centre, and half extents.
  std::int32_t m_BoxOffsetX = 0, m_BoxOffsetY = 0, m_HalfWidth = 0, m_HalfHeight = 0;
  // Contact circle: offset from the sprite position, and radius.
  std::int32_t m_CircleOffsetX = 0, m_CircleOffsetY = 0, m_CircleRadius = 0;
  // The sprite position before this frame's move.
  std::int32_t m_LastX = 0, m_LastY = 0;
  std::uint8_t m_Solid = 1;
  std::uint8_t m_Active = 1;
  std::uint8_t m_Gravity = 1;
  // Written by the collision pass at the end of each frame, read by the next frame's controls.
  std::uint8_t m_Grounded = 0;
  std::uint8_t m_BlockedLeft = 0;
  std::uint8_t m_BlockedRight = 0;
  std::uint8_t m_CeilingContact = 0;
  std::uint8_t m_AtLeftLedge = 0;
  std::uint8_t m_AtRightLedge = 0;
  // Contacts with moving solids: 1 standing on one, 2 under one, 4 one on the left, 8 one on the right.
  std::uint8_t m_SolidContacts = 0;
  std::uint8_t m_SlopeKind = 0;
  std::uint32_t m_Id = 0;
  cSprite* m_Sprite = nullptr;  // lives in the entity sprite manager
  float m_VelocityX = 0.0f, m_VelocityY = 0.0f;
  float m_SpeedScale = 0.0f;  // pixels per unit of velocity per 1/60 s
  float m_Acceleration = 0.0f;
  float m_Spin = 0.0f;
  Bounds m_Bounds;
  std::uint32_t m_IdleImage = 0, m_WalkImage = 0, m_JumpImage = 0, m_DeathImage = 0;
  std::uint8_t m_Dead = 0;
  std::uint8_t m_Jumping = 0;
  std::uint8_t m_Harmful = 0;
  std::uint8_t m_JumpLatch = 0;
  cTimer m_DeathTimer;
  cParticleEffect* m_DeathEffect = nullptr;  // lives in the particle manager
  // The crayon chosen for a versus match (0 red, 1 green, 2 blue); only read in versus.
  std::int32_t m_CrayonIndex = 0;
  float m_Mass = 1.0f;
  float m_RunAcceleration = 0.02f;
};

// The sprite manager every entity creates its sprite through; set by the first entity manager.
class cSpriteManager;
extern cSpriteManager* g_EntitySpriteManager;
