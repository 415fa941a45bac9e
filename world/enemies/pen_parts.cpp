/*
 * Free functions that act on a behaviour object and its owner and keep no state of their own:
 * progress lives in the pen's m_State, m_Counter and current animation. The caller passes its
 * animation set and the number of its first gloating or dying state, and the steps count up from
 * there. PenCheckPlayerDead only enters the first gloating state; PenGloat must then be called
 * once per update to move on. PenBonkStep goes by the current animation instead, so the caller
 * must set the bonk animation first.
 */
#include "world/enemies/pen_parts.h"

#include <cstdlib>

#include "graphics/sprite.h"
#include "world/enemies/behaviors.h"
#include "world/enemies/enemy.h"
#include "world/player.h"

namespace {
constexpr std::int32_t kGloatDistance = 20;
constexpr std::int32_t kGloatPauseUpdates = 50;
constexpr std::uint8_t kSixPlays = 5;
}  // namespace

void LoadPenSheet(const char* fileName, cPenAnimations& a) {
  const std::uint32_t sheet = LoadSheet(fileName);
  // Normal frames are 64 by 96 and start at the left edge, with y a multiple of 96. The dead
  // picture shares the row of the death strip: seven frames of 128 pixels end at x 896, where it
  // begins.
  auto row = [sheet](std::uint32_t frames, std::uint32_t ms, std::int32_t y, std::uint8_t plays) {
    return CutStrip(sheet, frames, ms, 64, 96, 0, y, plays);
  };
  a.pause = row(1, 1000, 0, kPlaysEndless);
  a.run = row(9, 20, 96, kPlaysEndless);
  a.turn = row(7, 20, 192, kPlaysOnce);
  a.jump = row(8, 30, 288, kPlaysOnce);
  a.skid = row(5, 30, 384, kPlaysOnce);
  a.look = row(1, 1000, 480, kPlaysEndless);
  a.searchTurn = row(7, 20, 576, kPlaysOnce);
  a.giveUp = row(5, 30, 672, kPlaysOnce);
  a.stand = row(1, 30, 768, kPlaysEndless);
  a.walk = row(9, 20, 864, kPlaysEndless);
  a.idleTurn = row(7, 20, 960, kPlaysOnce);
  a.bonk = row(4, 30, 1056, kPlaysOnce);
  a.reel = row(8, 50, 1152, kSixPlays);
  a.fallDown = row(5, 50, 1248, kPlaysOnce);
  a.stunned = row(10, 80, 1344, kPlaysEndless);
  a.recover = row(13, 30, 1440, kPlaysOnce);
  a.death = CutStrip(sheet, 7, 30, 128, 96, 0, 1536, kPlaysOnce);
  a.dead = CutStrip(sheet, 1, 30, 128, 96, 896, 1536, kPlaysOnce);
  a.cap = row(1, 30, 1632, kPlaysOnce);
}

void AttachPen(cBehaviors& pen, cEnemy* owner) {
  pen.m_Owner = owner;
  const std::int32_t w = owner->GetSprite()->GetWidth();
  owner->m_BoxOffsetX = w >> 1;
  // For a 64 by 96 frame the box centre is (32, 64) and the half extents are 14 and 32, so the box
  // spans x 18 to 46 and the lower 64 pixels of the frame.
  owner->m_BoxOffsetY = 96 - 32;
  owner->m_HalfHeight = 32;
  owner->m_HalfWidth = (w >> 1) - 18;
  owner->m_CircleOffsetX = owner->m_BoxOffsetX;
  owner->m_CircleOffsetY = owner->m_BoxOffsetY;
  owner->m_CircleRadius = owner->m_HalfWidth;
}

bool PenBonkStep(cBehaviors& pen, const cPenAnimations& a) {
  if (!pen.AnimationDone()) return false;
  if (pen.m_CurrentAnimation == a.bonk) {
    pen.SetAnimation(a.reel);
  } else if (pen.m_CurrentAnimation == a.reel) {
    pen.SetAnimation(a.fallDown);
  } else if (pen.m_CurrentAnimation == a.fallDown) {
    // True comes back in this one update only: from the next on the stunned animation matches no
    // branch, so the caller must change its state now.
    pen.SetAnimation(a.stunned);
    return true;
  }
  return false;
}

bool Player1Position(std::int32_t& x, std::int32_t& y) {
  const cPlayer* p1 = BehaviorPlayer1();
  if (!p1) return false;
  x = p1->GetX();
  y = p1->GetY();
  return true;
}

void PenCheckPlayerDead(cBehaviors& pen, std::int32_t firstState) {
  const cPlayer* p1 = BehaviorPlayer1();
  if (!p1 || !p1->IsDead()) return;
  if (std::abs(p1->GetX() - pen.m_Owner->GetX()) >= kGloatDistance) return;
  if (std::abs(p1->GetY() - pen.m_Owner->GetY()) >= kGloatDistance) return;
  pen.m_State = firstState;
  pen.m_Counter = 0;
  pen.m_Owner->m_VelocityX = 0.0f;
}

void PenGloat(cBehaviors& pen, const cPenAnimations& a, std::int32_t firstState, bool liftsOff) {
  cEnemy& owner = *pen.m_Owner;
  const std::int32_t step = pen.m_State - firstState;
  if (step == 0) {
    std::int32_t px = 0, py = 0;
    const bool known = Player1Position(px, py);
    const std::int32_t x = owner.GetX();
    // A player at exactly the same x counts as being on the left, so a pen facing right turns.
    // Without a player 1 the pen skips the turn and goes straight to the pause.
    const bool facingAway = known && ((px > x && pen.m_Facing == cBehaviors::kFacingLeft) ||
                                      (px <= x && pen.m_Facing == cBehaviors::kFacingRight));
    if (facingAway) {
      pen.SetAnimation(a.turn);
      pen.m_State = firstState + 1;
    } else {
      pen.SetAnimation(a.pause);
      pen.m_State = firstState + 2;
      pen.m_Counter = 0;
    }
  } else if (step == 1) {
    if (pen.AnimationDone()) {
      pen.SetAnimation(a.pause);
      pen.m_State = firstState + 2;
      pen.TurnAround();
      pen.m_Counter = 0;
    }
  } else if (step == 2) {
    // The test is for equality, so both ways into this step set the counter to 0 first.
    if (++pen.m_Counter == kGloatPauseUpdates) {
      pen.SetAnimation(a.jump);
      pen.m_State = firstState + 3;
      owner.m_VelocityY = -0.5f;
      if (liftsOff) owner.SetY(owner.GetY() - 1);
    }
  } else if (step == 3) {
    // The velocity test keeps a pen that is still rising from being launched again while its
    // grounded flag is set.
    if (owner.IsGrounded() && owner.m_VelocityY >= 0.0f) {
      pen.SetAnimation(a.jump);
      owner.m_VelocityY = -0.5f;
    }
  }
}

void PenDie(cBehaviors& pen, cSprite& cap, const cPenAnimations& a, std::int32_t firstState) {
  cEnemy& owner = *pen.m_Owner;
  cSprite* sprite = owner.GetSprite();
  if (pen.m_State != firstState && pen.m_State != firstState + 1) {
    pen.m_State = firstState;
    owner.m_VelocityY = -1.0f;
    owner.m_VelocityX = Player1MovesRight() ? 0.5f : -0.5f;
    owner.m_SpeedScale = 3.0f;
    owner.m_Solid = 0;
    sprite->SetImage(a.death);
    cap.SetImage(a.cap);
    // The wide death frames reach over the side the pen faced away from.
    if (sprite->IsMirrored()) {
      cap.SetMirrored(1);
      cap.SetPosition(owner.GetX() + 64, owner.GetY() - 12);
    } else {
      // The death frame is 64 pixels wider than a normal one; shifting the sprite left by 64 keeps
      // its right edge where it was.
      owner.SetX(owner.GetX() - 64);
      cap.SetPosition(owner.GetX(), owner.GetY() - 12);
    }
    return;
  }
  if (pen.m_State == firstState) {
    if (pen.AnimationDone()) {
      sprite->SetImage(a.dead);
      cap.SetImage(a.cap);
      cap.SetVisible(1);
      pen.m_State = firstState + 1;
    }
    return;
  }
  // The cap rides on the falling pen.
  cap.SetPosition(owner.GetX() + (sprite->IsMirrored() ? 48 : 16), owner.GetY() - 12);
}
