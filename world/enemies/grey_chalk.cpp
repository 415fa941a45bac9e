/*
 * Runs a crusher through an endless cycle of waiting, falling, resting and rising. The timer ends
 * the waiting and the resting, ground contact ends the fall, and reaching the height stored in
 * m_StartY ends the rise. Gravity stays off, so the chalk hangs still while it waits and drops
 * only by the velocity set here.
 */
#include "world/enemies/grey_chalk.h"

#include "graphics/sprite.h"
#include "world/enemies/enemy.h"

std::uint32_t cGreyChalk::s_Idle = 0;
std::uint32_t cGreyChalk::s_Fall = 0;
std::uint32_t cGreyChalk::s_Land = 0;
std::uint32_t cGreyChalk::s_Rise = 0;

namespace {
constexpr float kWaitSeconds = 3.0f;
constexpr float kRestSeconds = 2.0f;
}  // namespace

void cGreyChalk::LoadAssets() {
  const std::uint32_t sheet = LoadSheet("grey_chalk_sprite_sheet.png");
  s_Idle = CutStrip(sheet, 1, 10, 128, 128, 0, 0, kPlaysEndless);
  s_Fall = CutStrip(sheet, 4, 30, 128, 128, 0, 128, kPlaysOnce);
  s_Land = CutStrip(sheet, 4, 30, 128, 128, 0, 256, kPlaysOnce);
  s_Rise = CutStrip(sheet, 4, 30, 128, 128, 0, 384, kPlaysOnce);
}

cGreyChalk::cGreyChalk() {
  m_CurrentAnimation = s_Idle;
  m_Timer.Restart();
}

void cGreyChalk::Attach(cEnemy* owner) {
  m_Owner = owner;
  owner->m_Gravity = 0;
  owner->m_HalfWidth = 50;
  owner->m_HalfHeight = 46;
  // Added to the offset the owner already has, so a second Attach would shift the box again.
  owner->m_BoxOffsetY += 4;
}

// It acts on the others mainly as a moving solid: its own contact circle is a point at its centre.
void cGreyChalk::Init() {
  m_Owner->m_Gravity = 0;
  m_Owner->m_CircleRadius = 1;
}

void cGreyChalk::Show(std::uint32_t animation) {
  // m_CurrentAnimation is left alone here, unlike in SetAnimation, and keeps the idle animation.
  cSprite* sprite = m_Owner->GetSprite();
  sprite->SetImage(animation);
  sprite->Restart();
}

// A killed chalk keeps its cycle: there is no dying branch.
void cGreyChalk::Update() {
  cEnemy& chalk = *m_Owner;
  switch (m_State) {
    case kWaiting:
      chalk.m_VelocityX = chalk.m_VelocityY = 0.0f;
      if (m_Timer.GetElapsed() >= kWaitSeconds) {
        m_State = kFalling;
        chalk.m_SpeedScale = 8.0f;
        Show(s_Fall);
        // Taken anew at each drop, so the rise returns to wherever this drop began.
        m_StartY = chalk.GetY();
      }
      break;
    case kFalling:
      chalk.m_VelocityX = 0.0f;
      chalk.m_VelocityY = 1.0f;
      if (chalk.IsGrounded()) {
        m_State = kResting;
        chalk.m_VelocityX = chalk.m_VelocityY = 0.0f;
        m_Timer.Restart();
        Show(s_Land);
      }
      break;
    case kResting:
      if (m_Timer.GetElapsed() >= kRestSeconds) {
        m_State = kRising;
        chalk.m_SpeedScale = 3.0f;
        Show(s_Rise);
      }
      break;
    case kRising:
      // This pixel comes on top of the upward velocity set below.
      chalk.SetY(chalk.GetY() - 1);
      chalk.m_VelocityX = 0.0f;
      chalk.m_VelocityY = -1.0f;
      // A step may pass the start, so the test is not for equality and y is put back exactly: with
      // a start of 100 and y at 98 the chalk ends at 100, and its height does not drift from cycle
      // to cycle.
      if (m_StartY >= chalk.GetY()) {
        chalk.SetY(m_StartY);
        m_State = kWaiting;
        m_Timer.Restart();
        chalk.m_VelocityX = chalk.m_VelocityY = 0.0f;
        chalk.m_SpeedScale = 0.0f;
        Show(s_Idle);
      }
      break;
    default:
      break;
  }
}
