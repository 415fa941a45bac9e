/*
 * Holds what the enemy kinds share: switching the owner's animation, turning round, cutting
 * animations out of sprite sheets and asking about player 1. The two managers are global and stay
 * null until SetManagers runs; loading before that yields id 0 instead of failing.
 */
#include "world/enemies/behaviors.h"

#include "core/base/globals.h"
#include "core/game.h"
#include "graphics/animation.h"
#include "graphics/sprite.h"
#include "graphics/texture_manager.h"
#include "world/enemies/enemy.h"
#include "world/player.h"

cTextureManager* g_BehaviorTextures = nullptr;
cAnimationManager* g_BehaviorAnimations = nullptr;

// Needs an attached owner, whose sprite is used without a null check.
void cBehaviors::SetAnimation(std::uint32_t animation) {
  cSprite* sprite = m_Owner->GetSprite();
  sprite->SetImage(animation);
  m_CurrentAnimation = animation;
  sprite->Restart();
}

// Both values are toggled, neither is derived from the other, so facing and mirror flag must agree
// before the first turn.
void cBehaviors::TurnAround() {
  cSprite* sprite = m_Owner->GetSprite();
  sprite->SetMirrored(sprite->IsMirrored() ? 0 : 1);
  m_Facing = m_Facing == kFacingRight ? kFacingLeft : kFacingRight;
}

bool cBehaviors::AnimationDone() const { return m_Owner->GetSprite()->IsAnimationDone() != 0; }

void cBehaviors::SetManagers(cTextureManager* textures, cAnimationManager* animations) {
  g_BehaviorTextures = textures;
  g_BehaviorAnimations = animations;
}

std::uint32_t CutStrip(std::uint32_t texture, std::uint32_t frames, std::uint32_t milliseconds, std::uint32_t width,
                       std::uint32_t height, std::int32_t originX, std::int32_t originY, std::uint8_t loopLimit) {
  if (!g_BehaviorAnimations) return 0;
  // Packs x into the low and y into the high 16 bits: (64, 128) becomes 0x00800040. The mask keeps
  // the sign bits of a negative x out of y.
  const std::uint32_t origin =
      (static_cast<std::uint32_t>(originX) & 0xFFFFu) | (static_cast<std::uint32_t>(originY) << 16);
  const std::uint32_t id =
      g_BehaviorAnimations->CreateStripAnimation(texture, frames, milliseconds, width, height, origin);
  // An endless strip keeps the loop limit it was created with.
  if (loopLimit != kPlaysEndless) g_BehaviorAnimations->GetAnimation(id)->SetLoopLimit(loopLimit);
  return id;
}

std::uint32_t LoadSheet(const char* fileName) {
  return g_BehaviorTextures ? g_BehaviorTextures->LoadTexture(fileName) : 0;
}

cPlayer* BehaviorPlayer1() { return g_Game ? g_Game->m_Player1 : nullptr; }

// Without a game or a player the answer is false, the same as for a player who stands still.
bool Player1MovesRight() {
  const cPlayer* p1 = BehaviorPlayer1();
  return p1 && p1->m_VelocityX > 0.0f;
}
