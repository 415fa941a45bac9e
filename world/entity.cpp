/*
 * Gives an entity its sprite, default collision geometry and death burst, and carries out its
 * motion and death. Update turns acceleration into velocity and velocity into a scaled move,
 * places the sprite, corrects the move at the level's left and top edges, then spins and animates.
 * The position lives in the sprite and is mirrored in m_Bounds, so moves have to go through
 * MoveTo, SetX or SetY to keep the two in step. g_EntitySpriteManager must be set before the first
 * entity is made.
 */
#include "world/entity.h"

#include "core/base/globals.h"
#include "core/base/value_types.h"
#include "core/volume_control.h"
#include "graphics/colours.h"
#include "graphics/particle.h"
#include "graphics/renderer.h"
#include "graphics/sprite.h"
#include "sound/sound_manager.h"
#include "world/time_scale.h"

cSpriteManager* g_EntitySpriteManager = nullptr;

cEntity::cEntity(std::uint32_t id, std::uint32_t image) : m_Id(id) {
  m_Sprite = g_EntitySpriteManager->CreateSprite(image);
  m_DeathTimer.Stop();

  m_Bounds.left = m_Sprite->GetX();
  m_Bounds.top = m_Sprite->GetY();
  m_Bounds.width = m_Sprite->GetWidth();
  m_Bounds.height = m_Sprite->GetHeight() + 1;

  const std::int32_t w = m_Sprite->GetWidth();
  const std::int32_t h = m_Sprite->GetHeight();
  // The default box covers the whole sprite: 32 by 50 gives a centre offset and half extents of 16
  // and 25. The shift drops the odd pixel, so a width of 33 also gives 16. The circle takes its
  // radius from the width alone.
  m_BoxOffsetX = w >> 1;
  m_BoxOffsetY = h >> 1;
  m_HalfWidth = w >> 1;
  m_HalfHeight = h >> 1;
  m_CircleOffsetX = w >> 1;
  m_CircleOffsetY = h >> 1;
  m_CircleRadius = w >> 1;

  m_IdleImage = m_WalkImage = m_JumpImage = m_DeathImage = image;

  // Without a renderer m_DeathEffect stays null, which SetDead allows for.
  cParticleManager* particles = g_Renderer ? g_Renderer->GetParticleManager() : nullptr;
  if (particles) {
    m_DeathEffect = particles->CreateEffectFromFile("particle01.png");
    m_DeathEffect->SetAnimated(0);
    m_DeathEffect->SetInWorld(1);
    m_DeathEffect->SetVaryColour(1);
    m_DeathEffect->SetColourVariance(15);
    m_DeathEffect->SetFadeBase(2);
    m_DeathEffect->SetDirectionRange(0, 360);
    m_DeathEffect->SetSpeed(4.0f);
    m_DeathEffect->SetOneShot(1);
    // The burst is built once and kept hidden until SetDead places and restarts it.
    m_DeathEffect->SetVisible(0);
    m_DeathEffect->SetParticleCount(400);
  }
}

// The sprite and the death effect belong to their managers, which drop them in the same clear.
cEntity::~cEntity() = default;

float cEntity::SpeedFactor() const { return 1.0f; }

void cEntity::Update() {
  m_VelocityX = m_VelocityX + TimeScale(m_Acceleration);
  const float factor = SpeedFactor();
  cVector2 step(m_VelocityX * factor, m_VelocityY);
  // The push is added after the speed factor, so a faster entity is not pushed harder, but
  // m_SpeedScale still applies to it. Clearing it makes it last one update; a lasting push must be
  // set anew each frame.
  if (m_Push != 0.0f) {
    step.x = m_Push + step.x;
    m_Push = 0.0f;
  }
  // Must be read before MoveTo, which overwrites the sprite's position.
  m_LastX = m_Sprite->GetX();
  m_LastY = m_Sprite->GetY();

  cVector2 scaled;
  step.Scale(scaled, m_SpeedScale);
  const cVector2 move = TimeScaleVector(scaled);
  // Worked out in double and held in range only when placed, so that the edge rule undoes a whole move.
  const double x = m_Sprite->GetX() + WholePixels(move.x);
  const double y = m_Sprite->GetY() + WholePixels(move.y);
  MoveTo(ClampPosition(x), ClampPosition(y));

  // Nothing moves past the level's left or top edge: undo that part of the frame's move.
  const double left = x + m_BoxOffsetX - m_HalfWidth;
  const double top = y + m_BoxOffsetY - m_HalfHeight;
  // With box offset and half width equal, an entity at x 2 moving by -4 lands at -2; left is then
  // -2, and adding back 4 returns it to 2.
  if (left < 0) SetX(ClampPosition(left + WholePixels(TimeScale(-(m_SpeedScale * m_VelocityX * factor)))));
  if (top < 0) SetY(ClampPosition(top + WholePixels(TimeScale(-(m_SpeedScale * m_VelocityY)))));

  m_Sprite->SetRotation(m_Sprite->GetRotation() + TimeScale(m_Spin));
  m_Sprite->Update();
}

void cEntity::PauseAnimation() { m_Sprite->PauseAnimation(); }

void cEntity::ResumeAnimation() { m_Sprite->ResumeAnimation(); }

void cEntity::RestartAnimation() { m_Sprite->Restart(); }

void cEntity::SetPosition(std::int32_t x, std::int32_t y) { MoveTo(x, y); }

void cEntity::MoveTo(std::int32_t x, std::int32_t y) {
  m_Sprite->SetPosition(x, y);
  m_Bounds.left = x;
  m_Bounds.top = y;
  m_Bounds.centreX = m_Bounds.left + (m_Bounds.width >> 1);
  m_Bounds.centreY = m_Bounds.top + (m_Bounds.height >> 1);
}

std::int32_t cEntity::GetX() const { return m_Sprite->GetX(); }

void cEntity::SetX(std::int32_t x) {
  m_Sprite->SetX(x);
  m_Bounds.left = x;
  m_Bounds.centreX = m_Bounds.left + (m_Bounds.width >> 1);
}

std::int32_t cEntity::GetY() const { return m_Sprite->GetY(); }

void cEntity::SetY(std::int32_t y) {
  m_Sprite->SetY(y);
  m_Bounds.top = y;
  m_Bounds.centreY = m_Bounds.top + (m_Bounds.height >> 1);
}

void cEntity::DrawAt(std::int32_t x, std::int32_t y) { m_Sprite->DrawAt(x, y); }

void cEntity::Render() { m_Sprite->Draw(); }

bool cEntity::IsDead() const { return m_Dead != 0; }

void cEntity::SetDead(bool dead) {
  // Repeated calls stop here, so the burst, sound and timer start once per death.
  if (dead == (m_Dead != 0)) return;
  m_Dead = dead ? 1 : 0;
  // Revival only stops the timer; the death image and the grey tint stay until something else
  // changes them.
  if (!dead) {
    m_DeathTimer.Stop();
    return;
  }
  m_Sprite->SetImage(m_DeathImage);
  m_Sprite->ResumeAnimation();
  if (m_DeathEffect) {
    m_DeathEffect->SetPosition(m_Bounds.centreX, m_Bounds.centreY);
    // Has to come before the grey tint below, so that the burst takes the colour the entity had in
    // life.
    m_DeathEffect->SetColour(m_Sprite->GetColour());
    m_DeathEffect->Restart();
    m_DeathEffect->SetVisible(1);
  }
  m_Sprite->SetColour(kGrey);
  m_DeathTimer.Restart();
  if (EffectsAudible() && g_SoundManager) g_SoundManager->Play(0);
}

cCollisionBox cEntity::GetCollisionBox() const {
  return cCollisionBox(GetX() + m_BoxOffsetX, GetY() + m_BoxOffsetY, m_HalfWidth, m_HalfHeight);
}

// Only stores the ids: the picture on show does not change, and the death image is first used in
// SetDead.
void cEntity::SetImages(std::uint32_t idle, std::uint32_t walk, std::uint32_t jump, std::uint32_t death) {
  m_IdleImage = idle;
  m_WalkImage = walk;
  m_JumpImage = jump;
  m_DeathImage = death;
}

void cEntity::UpdateAll() {
  // Dead and inactive entities are updated too, which keeps a body moving after its death.
  for (cEntity* e : cAutoList<cEntity>::All()) e->Update();
}

void cEntity::RenderAll() {
  for (cEntity* e : cAutoList<cEntity>::All()) e->Render();
}

void cEntity::PauseAll() {
  // Stops the animations only; entities still move if UpdateAll is called.
  for (cEntity* e : cAutoList<cEntity>::All()) e->PauseAnimation();
}

void cEntity::ResumeAll() {
  for (cEntity* e : cAutoList<cEntity>::All()) e->ResumeAnimation();
}
