/*
 * Runs the patrol of one pen as a state machine, one step per update. Walking leads to a ledge
 * pause, a turn or a bonk; the pause ends in a turn, the turn in walking, and the bonk goes
 * through stun and recovery back to walking. The states share m_Counter, which counts walking
 * updates in one state and waiting time in others, so a change of state has to reset it. Death,
 * gloating and the bonk itself are handled by the shared pen functions.
 */
#include "world/enemies/black_pen.h"

#include "core/base/globals.h"
#include "world/collision/collision_manager.h"
#include "world/enemies/enemy.h"

cPenAnimations cBlackPen::s_Animations;

namespace {
// Walking updates since the last change of course below which a wall stuns the pen.
constexpr std::int32_t kBonkWithin = 20;
constexpr std::int32_t kLedgePauseUpdates = 50;
constexpr std::int32_t kStunUpdates = 300;
}  // namespace

// Has to run before a pen is constructed, because the constructor copies the run animation's id.
void cBlackPen::LoadAssets() { LoadPenSheet("black_pen_sprite_sheet.png", s_Animations); }

cBlackPen::cBlackPen() : m_Cap(0, 0) {
  m_Cap.SetVisible(0);
  m_CurrentAnimation = s_Animations.run;
  // Starts at the limit, so a wall met on the very first walking update causes a turn and not a
  // stun.
  m_Counter = 20;
  m_Facing = kFacingRight;
}

void cBlackPen::Attach(cEnemy* owner) { AttachPen(*this, owner); }

void cBlackPen::Draw() { m_Cap.Draw(); }

void cBlackPen::Walk() {
  cEnemy& owner = *m_Owner;
  ++m_Counter;
  // Set before the ledge test, which looks only to the side of travel while the pen moves. After a
  // turn the ledge behind it therefore does not stop it again.
  owner.m_VelocityX = m_Facing == kFacingRight ? 1.0f : -1.0f;
  const bool blocked =
      (owner.IsBlockedLeft() && m_Facing == kFacingLeft) || (owner.IsBlockedRight() && m_Facing == kFacingRight);
  if (blocked) {
    // The count restarts at a turn: a wall on walking updates 1 to 19 stuns the pen, from the 20th
    // on it turns.
    if (m_Counter < kBonkWithin) {
      m_State = kBonk;
      SetAnimation(s_Animations.bonk);
    } else {
      m_State = kTurning;
      SetAnimation(s_Animations.turn);
    }
    m_Counter = 0;
    owner.m_VelocityX = 0.0f;
  }
  // A ledge wins over a wall met in the same update.
  if (g_CollisionManager && g_CollisionManager->IsAtLedge(&owner)) {
    m_State = kLedgePause;
    SetAnimation(s_Animations.pause);
    m_Counter = 0;
    owner.m_VelocityX = 0.0f;
  }
}

void cBlackPen::LedgePause() {
  // The counter enters at 0, so the turn begins on the 50th update.
  if (++m_Counter == kLedgePauseUpdates) {
    SetAnimation(s_Animations.turn);
    m_State = kTurning;
    m_Counter = 0;
  }
}

void cBlackPen::EndTurn() {
  if (!AnimationDone()) return;
  SetAnimation(s_Animations.run);
  m_State = kWalking;
  // Facing flips only once the turn animation has finished, so during the turn the pen still faces
  // the obstacle.
  TurnAround();
  // The enemy moves before its behaviour runs, so without this the next move would still use speed
  // 0.
  m_Owner->m_VelocityX = m_Facing == kFacingRight ? 1.0f : -1.0f;
}

void cBlackPen::Bonk() {
  if (PenBonkStep(*this, s_Animations)) m_State = kStunned;
}

void cBlackPen::Stunned() {
  // Tests for equality, so the counter has to enter this state below 300.
  if (++m_Counter == kStunUpdates) {
    m_State = kRecovering;
    SetAnimation(s_Animations.recover);
    m_Counter = 0;
  }
}

void cBlackPen::Recover() {
  if (!AnimationDone()) return;
  m_State = kWalking;
  // A wall within the next 19 walking updates stuns the pen again.
  m_Counter = 0;
  SetAnimation(s_Animations.run);
}

// While gloating it stays on the ground, playing the jump animation on the spot.
void cBlackPen::FacePlayer() { PenGloat(*this, s_Animations, kGloating, false); }

void cBlackPen::CheckPlayerDead() { PenCheckPlayerDead(*this, kGloating); }

void cBlackPen::Update() {
  if (m_Owner->IsDead()) {
    PenDie(*this, m_Cap, s_Animations, kDying);
    return;
  }
  // The state at entry picks both the handler and the final check, so CheckPlayerDead still runs
  // in the update in which Walk leaves the walking state.
  const std::int32_t state = m_State;
  switch (state) {
    case kWalking:
      Walk();
      break;
    case kLedgePause:
      LedgePause();
      break;
    case kTurning:
      EndTurn();
      break;
    case kBonk:
      Bonk();
      break;
    case kStunned:
      Stunned();
      break;
    case kRecovering:
      Recover();
      break;
    default:
      // States 7 to 10 all gloat; other values without a case do nothing.
      if (state >= kGloating && state < kDying) FacePlayer();
      break;
  }
  if (state == kWalking || state == kLedgePause) CheckPlayerDead();
}
