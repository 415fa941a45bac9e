/*
 * Moves the living plane by setting its position directly, and hands it over to velocity, spin and
 * gravity once it dies. Update alternates between flying until a side is blocked and playing the
 * turn animation, which ends with the facing flipped. LoadAssets has to run before construction,
 * because the constructor copies s_Fly.
 */
#include "world/enemies/grey_plane.h"

#include "graphics/sprite.h"
#include "world/enemies/enemy.h"
#include "world/time_scale.h"

std::uint32_t cGreyPlane::s_Fly = 0;
std::uint32_t cGreyPlane::s_Turn = 0;
std::uint32_t cGreyPlane::s_Death = 0;

void cGreyPlane::LoadAssets() {
  const std::uint32_t sheet = LoadSheet("grey_plane_sprite_sheet.png");
  s_Fly = CutStrip(sheet, 8, 60, 100, 50, 0, 0, kPlaysEndless);
  s_Turn = CutStrip(sheet, 7, 40, 100, 50, 0, 50, kPlaysOnce);
  s_Death = CutStrip(sheet, 4, 30, 100, 50, 0, 100, kPlaysOnce);
}

// It starts flying left, its sprite as drawn.
cGreyPlane::cGreyPlane() {
  m_CurrentAnimation = s_Fly;
  m_Facing = kFacingLeft;
}

// It stays solid for the tiles, which stop it at walls.
void cGreyPlane::Attach(cEnemy* owner) {
  m_Owner = owner;
  owner->m_Gravity = 0;
  owner->m_HalfWidth -= 8;
  owner->m_HalfHeight -= 6;
  // Read after the cuts above: half extents of 50 and 25 become 42 and 19, and the radius 19.
  owner->m_CircleRadius = owner->m_HalfHeight;
}

void cGreyPlane::Update() {
  cSprite* sprite = m_Owner->GetSprite();
  if (m_Owner->IsDead()) {
    // The death image doubles as the mark that the fall has begun. Without this return the
    // velocities would be reset every frame and gravity could not build up.
    if (sprite->GetImage() == s_Death) return;
    m_Owner->m_Solid = 0;
    m_Owner->m_Gravity = 1;
    m_Owner->m_VelocityY = -1.0f;
    if (Player1MovesRight()) {
      m_Owner->m_Spin = 0.02f;
      m_Owner->m_VelocityX = 0.5f;
    } else {
      m_Owner->m_Spin = -0.02f;
      m_Owner->m_VelocityX = -3.0f;
    }
    m_Owner->m_SpeedScale = 3.0f;
    sprite->SetImage(s_Death);
    return;
  }

  if (m_State == kFlying) {
    const double step = WholePixels(TimeScale(4.0f));
    m_Owner->SetX(ClampPosition(m_Owner->GetX() + (m_Facing == kFacingRight ? step : -step)));
    if (m_Owner->IsBlockedLeft() || m_Owner->IsBlockedRight()) {
      m_State = kTurning;
      SetAnimation(s_Turn);
    }
  } else if (m_State == kTurning && AnimationDone()) {
    SetAnimation(s_Fly);
    m_State = kFlying;
    TurnAround();
  }
}
