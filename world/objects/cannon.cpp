/*
 * Fires player 1 in a fixed direction when the player's contact circle meets the cannon's.
 * CheckPlayer does the test, passes the launch to the collision manager and starts the firing
 * animation; it also advances the sprite, so it has to be called each frame even with no player
 * near. All cannons share the animation ids in g_CannonFrames, which LoadTextures must fill before
 * a cannon is constructed.
 */
#include "world/objects/cannon.h"

#include <cmath>

#include "core/base/globals.h"
#include "core/game.h"
#include "graphics/animation.h"
#include "graphics/renderer.h"
#include "graphics/texture_manager.h"
#include "world/collision/collision_manager.h"
#include "world/collision/collision_physics.h"
#include "world/player.h"

cCannonFrames g_CannonFrames;

namespace {
constexpr std::int32_t kRadius = 20;
constexpr std::uint32_t kFrameWidth = 128, kFrameHeight = 75;
constexpr std::uint32_t kOutlineColour = 0xFF999900u;

// Packs y into the upper and x into the lower 16 bits, so both must stay below 65536: (0, 75)
// gives 75 * 65536 = 4915200.
std::uint32_t Origin(std::uint32_t x, std::uint32_t y) { return (y << 16) | x; }

// atan(x / y): the turn from straight up or down, so opposite directions give the same angle. A
// direction along the x axis gives a quarter turn of the sign of x.
float AimAngle(float x, float y) {
  // Handled apart because x / 0 has no usable result; a direction of (0, 0) also ends here instead
  // of giving a NaN.
  if (y == 0.0f) return std::copysign(1.5707963267948966f, x);
  // (1, 1) and (-1, -1) both give about 0.785, an eighth of a turn, and (1, -1) gives -0.785.
  return static_cast<float>(std::atan(x / y));
}
}  // namespace

cCannon::cCannon(std::int32_t x, std::int32_t y, float directionX, float directionY, float power, std::uint8_t release)
    : m_Power(power),
      m_Release(release),
      m_DirectionX(directionX),
      m_DirectionY(directionY),
      m_X(x),
      m_Y(y),
      m_CircleX(x),
      m_CircleY(y),
      m_CircleRadius(kRadius),
      m_Sprite(0, 0) {
  m_Sprite.SetImage(g_CannonFrames.idle);
  m_Sprite.SetRotation(AimAngle(directionX, directionY));
  // Half of the 128 by 75 frame, rounded down, which centres the picture on the contact circle.
  m_Sprite.SetPosition(x - 64, y - 37);
}

cCannon::~cCannon() = default;

void cCannon::LoadTextures() {
  const std::uint32_t sheet = g_Renderer->GetTextureManager()->LoadTexture("cannon_sprite_sheet.png");
  cAnimationManager* animations = g_Renderer->GetAnimationManager();
  g_CannonFrames.idle = animations->CreateStripAnimation(sheet, 1, 1000, kFrameWidth, kFrameHeight, Origin(0, 0));
  // The firing run spans three rows of the sheet: 7 frames from (128, 0), 8 from (0, 75), 7 from (0, 150).
  g_CannonFrames.firing = animations->CreateStripAnimation(sheet, 22, 20, kFrameWidth, kFrameHeight, Origin(128, 0));
  // These strips serve only as a source of frame images for the firing animation, whose own 22
  // frames are all replaced below.
  const std::uint32_t rows[3] = {
      animations->CreateStripAnimation(sheet, 7, 20, kFrameWidth, kFrameHeight, Origin(128, 0)),
      animations->CreateStripAnimation(sheet, 8, 20, kFrameWidth, kFrameHeight, Origin(0, 75)),
      animations->CreateStripAnimation(sheet, 7, 20, kFrameWidth, kFrameHeight, Origin(0, 150)),
  };
  cAnimation* firing = animations->GetAnimation(g_CannonFrames.firing);
  // Runs on across the rows: they fill frames 0 to 6, 7 to 14 and 15 to 21. The row lengths must
  // add up to the 22 frames of the firing strip.
  std::uint32_t frame = 0;
  for (std::uint32_t row : rows) {
    const cAnimation* part = animations->GetAnimation(row);
    for (std::uint32_t i = 0; i < part->GetFrameCount(); ++i) firing->SetFrameImage(frame++, part->GetFrameImage(i));
  }
  animations->SetLoopLimit(g_CannonFrames.firing, 0);
}

void cCannon::CheckPlayer() {
  cPlayer* p1 = g_Game ? g_Game->m_Player1 : nullptr;
  if (p1) {
    const std::int32_t px = p1->GetX() + p1->m_CircleOffsetX;
    const std::int32_t py = p1->GetY() + p1->m_CircleOffsetY;
    // The player stays inside the circle for some frames after a launch. Remembering the cannon in
    // m_Cannon stops it from firing again on each of them; it can fire anew only once m_Cannon
    // holds something else.
    if (CirclesOverlap(px, py, p1->m_CircleRadius, m_CircleX, m_CircleY, m_CircleRadius) && p1->m_Cannon != this) {
      p1->m_Cannon = this;
      g_CollisionManager->Launch(p1, m_DirectionX, m_DirectionY, m_Power);
      m_Sprite.SetImage(g_CannonFrames.firing);
      m_Sprite.Restart();
    }
  }
  m_Sprite.Update();
}

void cCannon::Render() { m_Sprite.Draw(); }

void cCannon::DrawOutline() {
  // Draws the square around the contact circle, 40 pixels a side, so a player at a corner can be
  // inside the outline without touching the circle.
  const std::int32_t left = m_CircleX - m_CircleRadius, right = m_CircleX + m_CircleRadius;
  const std::int32_t top = m_CircleY - m_CircleRadius, bottom = m_CircleY + m_CircleRadius;
  g_Renderer->DrawLine(kOutlineColour, left, top, right, top);
  g_Renderer->DrawLine(kOutlineColour, right, top, right, bottom);
  g_Renderer->DrawLine(kOutlineColour, right, bottom, left, bottom);
  g_Renderer->DrawLine(kOutlineColour, left, bottom, left, top);
}
