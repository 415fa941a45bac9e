/*
 * Runs the red pen as a state machine: Update refreshes the sight band, then passes the current
 * state to one handler, which may set the next. A sighting leads through alert to a charge; a wall
 * ends the charge in bonk, stun and recovery, a lost player in a skid, and both paths end in the
 * search. All living states share m_Timer, so a handler restarts it when it enters a timed state.
 * LoadAssets must run before construction, which copies the stand animation.
 */
#include "world/enemies/red_pen.h"

#include "core/base/globals.h"
#include "graphics/tile_size.h"
#include "world/collision/collision_manager.h"
#include "world/collision/collision_physics.h"
#include "world/enemies/enemy.h"
#include "world/player.h"

cPenAnimations cRedPen::s_Animations;

namespace {
constexpr float kGuardSeconds = 2.0f;
constexpr float kChargeLostSeconds = 0.8f;
constexpr float kStunSeconds = 5.0f;
constexpr float kLookSeconds = 1.0f;
constexpr std::int32_t kSearchTurns = 3;
constexpr std::int32_t kSightLength = 600;
constexpr std::int32_t kSightHeight = 90;

// The cell a position lies in, as the line of sight counts them.
std::int32_t SightCell(std::int32_t v) { return CellOf(v) + 1; }
}  // namespace

void cRedPen::LoadAssets() { LoadPenSheet("red_pen_sprite_sheet.png", s_Animations); }

cRedPen::cRedPen() : m_Cap(0, 0) {
  m_CurrentAnimation = s_Animations.stand;
  m_Counter = 20;
  m_Facing = kFacingRight;
  m_Timer.Reset();
}

void cRedPen::Attach(cEnemy* owner) { AttachPen(*this, owner); }

// A narrower, lower box than the black pen's; the contact circle stays as it is.
void cRedPen::Init() {
  UpdateSight();
  m_Owner->m_HalfWidth -= 6;
  m_Owner->m_HalfHeight -= 8;
  m_Owner->m_BoxOffsetY += 4;
  // Draw draws the cap in every state, so it has to stay hidden while the pen lives.
  m_Cap.SetVisible(0);
}

void cRedPen::Draw() { m_Cap.Draw(); }

void cRedPen::UpdateSight() {
  // With the pen at x 1000 the band spans 1064 to 1664 facing right and 400 to 1000 facing left.
  m_SightX = m_Facing == kFacingRight ? m_Owner->GetX() + 64 : m_Owner->GetX() - kSightLength;
  m_SightY = m_Owner->GetY() + 6;
  m_SightWidth = kSightLength;
  m_SightHeight = kSightHeight;
}

bool cRedPen::PlayerInBand() const {
  const cPlayer* p1 = BehaviorPlayer1();
  if (!p1) return false;
  const cEntity::Bounds& b = p1->m_Bounds;
  return RectsOverlap(b.left, b.top, b.width, b.height, m_SightX, m_SightY, m_SightWidth, m_SightHeight);
}

bool cRedPen::PlayerInSight() const {
  if (!PlayerInBand() || !g_CollisionManager) return false;
  // Not null here: PlayerInBand has already failed if there is no player 1.
  const cPlayer* p1 = BehaviorPlayer1();
  return g_CollisionManager->HasLineOfSight(SightCell(p1->GetX()), SightCell(p1->GetY()), SightCell(m_Owner->GetX()),
                                            SightCell(m_Owner->GetY()));
}

// Callers return at once on true, so that their own timeout cannot overwrite the alert state in
// the same frame.
bool cRedPen::Spot() {
  if (!PlayerInSight()) return false;
  m_State = kAlert;
  SetAnimation(s_Animations.jump);
  return true;
}

void cRedPen::Idle() {
  if (m_State == kOnGuard) {
    if (Spot()) return;
    if (m_Timer.GetElapsed() >= kGuardSeconds) {
      m_State = kIdleTurn;
      SetAnimation(s_Animations.idleTurn);
      m_Timer.Restart();
    }
  } else if (AnimationDone()) {
    m_State = kOnGuard;
    // The facing flips only after the turn animation, so the sight band stays on the old side
    // until then. No sighting is tested during the turn.
    TurnAround();
    SetAnimation(s_Animations.stand);
    m_Timer.Restart();
  }
}

void cRedPen::Charge() {
  if (m_State == kAlert) {
    if (AnimationDone()) {
      m_State = kCharge;
      m_Timer.Restart();
      SetAnimation(s_Animations.run);
    }
    return;
  }
  cEnemy& owner = *m_Owner;
  // Speed 4 times velocity 1 gives 4 pixels per 1/60 s. The owner's own update does the moving;
  // this only sets the velocity, which must be zeroed again on each way out of the charge.
  owner.m_SpeedScale = 4.0f;
  owner.m_VelocityX = m_Facing == kFacingRight ? 1.0f : -1.0f;
  // Keeping up a charge needs only the band, not a clear line.
  if (PlayerInBand()) m_Timer.Restart();
  // Only a wall on the side it faces counts, so a charge can start with the pen's back against
  // one. The wall is tested before the timeout and wins if both fall in one frame.
  const bool blocked =
      (owner.IsBlockedLeft() && m_Facing == kFacingLeft) || (owner.IsBlockedRight() && m_Facing == kFacingRight);
  if (blocked) {
    owner.m_VelocityX = 0.0f;
    m_State = kBonk;
    SetAnimation(s_Animations.bonk);
  } else if (m_Timer.GetElapsed() >= kChargeLostSeconds) {
    owner.m_VelocityX = 0.0f;
    m_State = kSkidding;
    SetAnimation(s_Animations.skid);
    m_Timer.Restart();
  }
}

void cRedPen::Bonk() {
  if (PenBonkStep(*this, s_Animations)) {
    m_State = kStunned;
    m_Timer.Restart();
  }
}

void cRedPen::Stunned() {
  if (m_Timer.GetElapsed() >= kStunSeconds) {
    m_State = kRecovering;
    SetAnimation(s_Animations.recover);
    m_Timer.Restart();
  }
}

void cRedPen::Recover() {
  if (!AnimationDone()) return;
  m_State = kLooking;
  SetAnimation(s_Animations.look);
  // The search counts its turns from here, so it must start at 0 after a stun just as after a
  // skid.
  m_Counter = 0;
  m_Timer.Restart();
}

void cRedPen::Search() {
  switch (m_State) {
    case kSkidding:
      if (Spot()) return;
      if (AnimationDone()) {
        m_State = kLooking;
        SetAnimation(s_Animations.look);
        m_Counter = 0;
        m_Timer.Restart();
      }
      break;
    case kLooking:
      if (Spot()) return;
      if (m_Timer.GetElapsed() >= kLookSeconds) {
        // Counts of 0, 1 and 2 lead to another turn and 3 to giving up: four looks of a second
        // each with three turns between them, unless the player is spotted first.
        if (m_Counter >= kSearchTurns) {
          m_Counter = 0;
          m_State = kGivingUp;
          SetAnimation(s_Animations.giveUp);
        } else {
          m_State = kSearchTurn;
          SetAnimation(s_Animations.searchTurn);
        }
        m_Timer.Restart();
      }
      break;
    case kGivingUp:
      if (AnimationDone()) {
        m_State = kOnGuard;
        SetAnimation(s_Animations.stand);
        m_Timer.Restart();
      }
      break;
    case kSearchTurn:
      if (AnimationDone()) {
        m_State = kLooking;
        SetAnimation(s_Animations.look);
        TurnAround();
        m_Timer.Restart();
        ++m_Counter;
      }
      break;
    default:
      break;
  }
}

void cRedPen::FacePlayer() { PenGloat(*this, s_Animations, kGloating, true); }

void cRedPen::CheckPlayerDead() { PenCheckPlayerDead(*this, kGloating); }

void cRedPen::Update() {
  if (m_Owner->IsDead()) {
    PenDie(*this, m_Cap, s_Animations, kDying);
    return;
  }
  UpdateSight();
  // Kept from before the handlers run, so the check for a dead player below goes by the state the
  // frame began in, even if a handler has just changed it.
  const std::int32_t state = m_State;
  switch (state) {
    case kOnGuard:
    case kIdleTurn:
      Idle();
      break;
    case kAlert:
    case kCharge:
      Charge();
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
    case kSkidding:
    case kLooking:
    case kGivingUp:
    case kSearchTurn:
      Search();
      break;
    default:
      // States 12 to 15, the four gloating steps that PenGloat works through.
      if (state >= kGloating && state < kDying) FacePlayer();
      break;
  }
  // Left out are the bonk, the stun and the recovery, which play to their end first, and the
  // gloating itself, which would otherwise start over every frame.
  if ((state >= kOnGuard && state <= kCharge) || (state >= kSkidding && state <= kSearchTurn)) CheckPlayerDead();
}
