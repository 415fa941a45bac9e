/*
 * Runs a player's frame in a fixed order: keys, the base entity's update, triggers at the
 * resulting position, then the flames and the end of the power-up. SetColour keeps the colour,
 * sprite, flames and timer in step, and Update calls it with white when the time is up. The five
 * emitters live as long as the player but are updated and drawn only while it is red.
 */
#include "world/player.h"

#include "core/base/globals.h"
#include "core/base/value_types.h"
#include "core/game.h"
#include "core/state_table.h"
#include "core/volume_control.h"
#include "graphics/colours.h"
#include "graphics/particle.h"
#include "graphics/renderer.h"
#include "graphics/sprite.h"
#include "graphics/texture_manager.h"
#include "input/input_manager.h"
#include "sound/sound_manager.h"
#include "world/collision/collision_physics.h"
#include "world/drawing_tool.h"
#include "world/objects/trigger.h"

namespace {

constexpr std::int32_t kEmitterOffsetX = 7;
constexpr std::int32_t kEmitterOffsetY = 72;

// The settings one emitter takes in the constructor. Directions centre on 90, straight up: the
// smoke spreads 10 to each side, the flames 5.
struct EmitterDef {
  std::uint32_t colour;
  std::uint32_t particles;
  std::int32_t width, height;
  float speed;
  std::int32_t minDirection, maxDirection;
  std::uint8_t fadeBase;
  std::uint8_t colourVariance;
};

// Grey smoke, then red, orange, yellow and white flames, from the widest to the narrowest.
constexpr EmitterDef kEmitters[cPlayer::kEmitterCount] = {
    {kGrey, 50, 40, 1, 2.0f, 80, 100, 2, 15},  {kRed, 70, 35, 1, 1.3f, 85, 95, 3, 10},
    {kOrange, 45, 30, 1, 1.7f, 85, 95, 4, 10}, {kYellow, 30, 25, 1, 2.0f, 85, 95, 5, 10},
    {kWhite, 10, 20, 1, 2.5f, 85, 95, 8, 0},
};

}  // namespace

std::uint8_t g_FallFrameCounter = 0;

cPlayer::cPlayer(std::uint32_t id, std::uint32_t image) : cEntity(id, image) {
  m_PowerUpTimer.Stop();

  const std::int32_t w = GetSprite()->GetWidth();
  const bool versusEnter = g_Game && g_Game->GetState() == states::Enter(states::kVersusLevel);
  m_BoxOffsetX = w >> 1;
  m_BoxOffsetY = 64;
  m_HalfHeight = 32;
  // Entering a versus level gives the box half the sprite's width; otherwise 18 pixels come off
  // each side. A sprite 100 wide gets 50 or 32, and the contact circle takes the same value as its
  // radius.
  m_HalfWidth = versusEnter ? (w >> 1) : (w >> 1) - 18;
  m_CircleOffsetX = w >> 1;
  m_CircleOffsetY = 64;
  m_CircleRadius = m_HalfWidth;

  cTextureManager* textures = g_Renderer ? g_Renderer->GetTextureManager() : nullptr;
  // Without a texture manager the emitters are still made, with image 0, because SetColour and
  // Render use them without a null test.
  const std::uint32_t flame = textures ? textures->LoadImage("particle02.png", cUVRect(0.0f, 1.0f, 0.0f, 1.0f)) : 0;
  for (std::int32_t i = 0; i < kEmitterCount; ++i) {
    const EmitterDef& def = kEmitters[i];
    // Made with new instead of by the particle manager, so the player itself updates, draws and
    // deletes them.
    cParticleEffect* emitter = new cParticleEffect(0, flame);
    emitter->SetInWorld(1);
    emitter->SetAnimated(0);
    emitter->SetVaryColour(0);
    emitter->SetRotationRange(0, 180);
    emitter->SetColour(def.colour);
    emitter->SetSpeed(def.speed);
    emitter->SetDirectionRange(def.minDirection, def.maxDirection);
    emitter->SetFadeBase(def.fadeBase);
    emitter->SetColourVariance(def.colourVariance);
    emitter->SetSpawnArea(GetX() + kEmitterOffsetX, GetY() + kEmitterOffsetY, def.width, def.height);
    emitter->SetParticleCount(def.particles);
    m_Emitters[i] = emitter;
  }
}

cPlayer::~cPlayer() {
  for (cParticleEffect*& emitter : m_Emitters) {
    delete emitter;
    emitter = nullptr;
  }
}

void cPlayer::PlaceEmitters() {
  for (cParticleEffect* emitter : m_Emitters) emitter->SetPosition(GetX() + kEmitterOffsetX, GetY() + kEmitterOffsetY);
}

void cPlayer::Update() {
  // A dead player or a demo reads no keys here, but the rest of the update still runs.
  if (!IsDead() && g_Game && !IsDemoState(g_Game->GetState()) && !g_Game->m_MenuDemo) {
    if (g_Game->InVersusMatch()) {
      HandleVersusInput(g_InputManager);
    } else {
      HandleInput(g_InputManager);
    }
  }

  cEntity::Update();

  FireTriggers();

  if (m_Colour == kCrayonRed) {
    PlaceEmitters();
    for (cParticleEffect* emitter : m_Emitters) emitter->Update();
  }

  // White has no time limit and its timer is stopped, so it stays out of the expiry test.
  if (m_Colour != kCrayonWhite) {
    const float timeLeft = m_PowerUpTimer.GetRemaining() - m_PowerUpTimer.GetElapsed();
    if (timeLeft <= 0.0f) SetColour(kCrayonWhite);
  }
}

// Every trigger whose circle the player's contact circle overlaps runs its command at once, on every
// frame of contact, also for a dead player.
void cPlayer::FireTriggers() {
  // The centre is worked out once, before any command runs, so a command that moves the player
  // does not change where the later triggers are tested this frame.
  const std::int32_t x = GetX() + m_CircleOffsetX;
  const std::int32_t y = GetY() + m_CircleOffsetY;
  for (cTrigger* trigger = cAutoList<cTrigger>::First(); trigger; trigger = cAutoList<cTrigger>::Next()) {
    std::int32_t area[3];
    trigger->GetArea(area);
    if (CirclesOverlap(x, y, m_CircleRadius, area[0], area[1], area[2])) trigger->Fire();
  }
}

void cPlayer::PauseAnimation() {
  GetSprite()->PauseAnimation();
  if (!m_IdleTimer.IsPaused()) m_IdleTimer.Pause();
  if (!m_PowerUpTimer.IsPaused()) m_PowerUpTimer.Pause();
}

void cPlayer::ResumeAnimation() {
  GetSprite()->ResumeAnimation();
  // The controls call this on ordinary walking and idle frames too, so the test leaves running
  // timers alone.
  if (m_IdleTimer.IsPaused()) m_IdleTimer.Reset();
  if (m_PowerUpTimer.IsPaused()) m_PowerUpTimer.Reset();
}

void cPlayer::RestartAnimation() {
  GetSprite()->Restart();
  // Jumps and changes of air image come through here, so the stillness that recharges the crayon
  // meter is counted afresh after them.
  m_IdleTimer.Restart();
}

void cPlayer::Render() {
  // Smoke, red and orange are drawn before the sprite, yellow and white after it, which puts the
  // crayon inside the fire.
  if (m_Colour == kCrayonRed) {
    m_Emitters[0]->Draw();
    m_Emitters[1]->Draw();
    m_Emitters[2]->Draw();
    cEntity::Render();
    m_Emitters[3]->Draw();
    m_Emitters[4]->Draw();
    return;
  }
  cEntity::Render();
}

bool cPlayer::IsDead() const { return m_Dead != 0; }

float cPlayer::SpeedFactor() const {
  return g_Game && this == g_Game->m_Player1 && GetColour() == kCrayonRed ? 1.5f : 1.0f;
}

void cPlayer::SetDead(bool dead) {
  // Only a change counts: without this test a second call for the same death would take another
  // life and shorten the bounds again.
  if (dead == (m_Dead != 0)) return;
  cEntity::SetDead(dead);
  if (!dead) return;
  m_Jumping = 0;
  m_IdleTimer.Stop();
  m_PowerUpTimer.Stop();
  if (g_Game) g_Game->m_Lives = SaturatingAdd(g_Game->m_Lives, -1);
  m_Bounds.height -= 2;
  if (GetSprite()->IsMirrored()) {
    // The two shifts cancel out: a sprite x of 200 and a left bound of 0 become 148 and 52, and
    // their sum stays 200.
    GetSprite()->SetX(GetSprite()->GetX() - 52);
    m_Bounds.left += 52;
  }
  if (EffectsAudible() && g_SoundManager) g_SoundManager->Play(0);
}

void cPlayer::SetColour(std::uint32_t colour) {
  if (colour != kCrayonWhite) {
    // A coloured crayon refills the meter without changing its size.
    if (g_Game && g_Game->m_DrawingTool) g_Game->m_DrawingTool->Reset(cDrawingTool::kKeepLimit);
    m_PowerUpTimer.Restart();
  }
  // A colour already worn ends here, with its meter refilled and its timer restarted above, so its
  // flames and speed scale are not disturbed.
  if (colour == m_Colour) return;
  m_Colour = colour;
  GetSprite()->SetColour(colour);
  m_SpeedScale = 5.0f;
  for (cParticleEffect* emitter : m_Emitters) {
    // Update moves the emitters only while red, so they may lie far behind; they are brought to
    // the player before red can show them.
    emitter->SetPosition(GetX() + kEmitterOffsetX, GetY() + kEmitterOffsetY);
    emitter->Restart();
  }
  switch (colour) {
    case kCrayonYellow:
      m_PowerUpTimer.Start(100.0f);
      break;
    case kCrayonRed:
      m_PowerUpTimer.Start(9.0f);
      break;
    case kCrayonGreen:
      m_PowerUpTimer.Start(13.0f);
      break;
    case kCrayonPurple:
      m_PowerUpTimer.Start(20.0f);
      break;
    case kCrayonBrown:
      m_PowerUpTimer.Start(17.0f);
      break;
    case kCrayonWhite:
      m_PowerUpTimer.Stop();
      break;
    default:
      break;  // black lasts what the last power-up's duration gives it
  }
}

void cPlayer::ShowDigImage() {
  // Digging calls this frame after frame; the image is set only on the first.
  if (GetSprite()->GetImage() == m_DigImage) return;
  GetSprite()->SetImage(m_DigImage);
  GetSprite()->ResumeAnimation();
}
