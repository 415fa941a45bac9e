/*
 * Runs a collectible from its creation until it is counted. LoadTextures must fill g_ZaveFrames
 * first, since the constructor hands those ids to its pictures. Collect starts the pickup and sets
 * kPausing; Update then moves the state to kFlying and raises the count in g_Game when the figure
 * arrives. The counts, the mask and the last pickup place live in g_Game rather than in the
 * object, which lets a later constructor skip what was already saved.
 */
#include "world/objects/collectible.h"

#include <cmath>

#include "core/base/globals.h"
#include "core/game.h"
#include "graphics/animation.h"
#include "graphics/particle.h"
#include "graphics/renderer.h"
#include "graphics/sprite.h"
#include "graphics/texture_manager.h"
#include "graphics/tile.h"
#include "sound/sound_manager.h"
#include "world/player.h"

std::uint32_t g_ZaveFrames[kZaveFrameCount] = {};

namespace {

// Packs a sheet position into one value, x in the low 16 bits and y in the high 16, so x must stay
// below 65536.
std::uint32_t Origin(std::uint32_t x, std::uint32_t y) { return (y << 16) | x; }

}  // namespace

void cCollectible::LoadTextures() {
  if (!g_Renderer) return;
  cAnimationManager* animations = g_Renderer->GetAnimationManager();
  const std::uint32_t sheet = g_Renderer->GetTextureManager()->LoadTexture("zave_sprite_sheet.png");
  g_ZaveFrames[kZaveWaiting] = animations->CreateStripAnimation(sheet, 9, 60, 100, 100, Origin(0, 0));
  g_ZaveFrames[kZaveCollected] = animations->CreateStripAnimation(sheet, 7, 60, 100, 100, Origin(0, 300));
  g_ZaveFrames[kZaveOverlay] = animations->CreateStripAnimation(sheet, 9, 60, 100, 100, Origin(0, 600));
  // The whole bubble is the first picture of the popping strip: both start at (0, 700) with the
  // same size, so the change of image in Collect does not jump.
  g_ZaveFrames[kZaveBubble] = animations->CreateStripAnimation(sheet, 1, 10, 150, 100, Origin(0, 700));
  g_ZaveFrames[kZavePopping] = animations->CreateStripAnimation(sheet, 9, 36, 150, 100, Origin(0, 700));
  animations->SetLoopLimit(g_ZaveFrames[kZavePopping], 0);
}

cCollectible::cCollectible(std::int32_t x, std::int32_t y, std::uint32_t colour) {
  // The number comes first because SavedEarlier derives the mask bit from it, and the pictures
  // must exist before SkipSaved hides them.
  TakeNextNumber();
  CreatePictures(x, y, colour);
  if (g_SoundManager) m_Sound = g_SoundManager->LoadSound("Zave.mp3", true, false);
  CreateBurst();
  m_PickupX = x + 20;
  m_PickupY = y + 36;
  m_PickupRadius = 60;
  if (SavedEarlier()) SkipSaved();
}

void cCollectible::TakeNextNumber() {
  cGame* game = g_Game;
  if (!game) return;
  ++game->m_BebosInLevel;
  // Numbers start at 0: the third Zave raises the count to 3 and gets number 2.
  m_Number = static_cast<std::uint32_t>(game->m_BebosInLevel - 1);
}

// The bubble, the figure in the Zave's colour and the overlay drawn over it, placed around (x, y).
void cCollectible::CreatePictures(std::int32_t x, std::int32_t y, std::uint32_t colour) {
  m_Bubble = new cTile(0, 0);
  m_Bubble->SetImage(g_ZaveFrames[kZaveBubble]);
  m_Bubble->SetAnimated(1);
  m_Bubble->SetPosition(x - 40, y - 28);
  m_Popped = 0;
  m_Figure = new cSprite(0, g_ZaveFrames[kZaveWaiting]);
  m_Figure->SetAnimated(1);
  m_Figure->SetPosition(x - 20, y - 28);
  m_Figure->SetColour(colour);
  m_Overlay = new cSprite(0, g_ZaveFrames[kZaveOverlay]);
  m_Overlay->SetAnimated(1);
  m_Overlay->SetPosition(x - 20, y - 30);
}

// The hidden, screen-fixed burst of four sparks that goes off at the HUD's counter.
void cCollectible::CreateBurst() {
  cTextureManager* textures = g_Renderer ? g_Renderer->GetTextureManager() : nullptr;
  // Without a renderer the burst is still created, with image 0, so Update can use m_Burst without
  // a null check.
  const std::uint32_t spark = textures ? textures->LoadImage("particle03.png", cUVRect(0.0f, 1.0f, 0.0f, 1.0f)) : 0;
  m_Burst = new cParticleEffect(0, spark);
  m_Burst->SetVisible(0);
  m_Burst->SetInWorld(0);
  m_Burst->SetAnimated(0);
  m_Burst->SetVaryColour(0);
  m_Burst->SetOneShot(1);
  m_Burst->SetRotationRange(0, 360);
  m_Burst->SetFadeBase(2);
  m_Burst->SetColourVariance(15);
  m_Burst->SetSpawnArea(0, 0, 40, 1);
  m_Burst->SetSpeed(3.5f);
  m_Burst->SetDirectionRange(0, 360);
  m_Burst->SetParticleCount(4);
}

// The Zave's bit is clear in the game's mask: it was saved in an earlier attempt at this level. Without a
// game every Zave starts fresh.
bool cCollectible::SavedEarlier() const {
  const cGame* game = g_Game;
  const std::uint32_t mask = game ? static_cast<std::uint32_t>(game->m_ZaveMask) : 0xFFFFFFFFu;
  return (mask & (1u << MaskBit())) == 0;
}

// A Zave saved earlier is counted at once and never shown, and the retry starts where the last Zave was
// saved.
void cCollectible::SkipSaved() {
  // No null check is needed: without a game SavedEarlier sees a mask of all ones and returns
  // false, so this is not reached.
  cGame* game = g_Game;
  ++game->m_BebosCollected;
  m_Collected = 1;
  m_State = kPausing;
  // Hiding the figure also keeps Update from counting this Zave a second time, as the flight runs
  // only while the figure is visible.
  m_Figure->SetVisible(0);
  m_Bubble->SetVisible(0);
  m_Overlay->SetVisible(0);
  if (cPlayer* p1 = game->m_Player1) {
    p1->MoveTo(game->m_LastZaveX, game->m_LastZaveY);
    p1->m_LastX = p1->GetSprite()->GetX();
    p1->m_LastY = p1->GetSprite()->GetY();
  }
}

cCollectible::~cCollectible() {
  delete m_Bubble;
  delete m_Figure;
  delete m_Overlay;
  delete m_Burst;
  m_Bubble = nullptr;
  m_Figure = nullptr;
  m_Overlay = nullptr;
  m_Burst = nullptr;
}

void cCollectible::Collect(std::uint8_t flag) {
  m_Collected = flag;
  // m_Popped lets the pickup run once; later calls only store the flag.
  if (m_Popped != 0 || flag != 1) return;
  m_Bubble->SetImage(g_ZaveFrames[kZavePopping]);
  m_Bubble->Restart();
  m_Popped = 1;
  m_Figure->SetImage(g_ZaveFrames[kZaveCollected]);
  m_Figure->Restart();
  m_State = kPausing;
  m_Overlay->SetVisible(0);
  if (g_SoundManager) g_SoundManager->Play(m_Sound);
  m_Wait.Start(kWaitSeconds);
  cGame* game = g_Game;
  if (!game) return;
  // Taken while the figure still has level coordinates; Update later turns them into screen
  // coordinates. SkipSaved moves player 1 here.
  game->m_LastZaveX = m_Figure->GetX();
  game->m_LastZaveY = m_Figure->GetY();
  // Clears this Zave's bit and keeps the others: number 5 turns 0xFFFFFFFF into 0xFFFFFFDF.
  game->m_ZaveMask = static_cast<std::int32_t>(static_cast<std::uint32_t>(game->m_ZaveMask) & ~(1u << MaskBit()));
  game->AddPoints(kPoints);
  // The last Zave: player 1 is out of reach of the enemies and stops answering the keys.
  if (game->m_BebosCollected == game->m_BebosInLevel - 1) {
    if (game->m_Player1) game->m_Player1->m_Active = 0;
    game->m_ControlsEnabled = 0;
  }
}

void cCollectible::Update() {
  if (m_State == kPausing) {
    const float left = m_Wait.GetRemaining() - m_Wait.GetElapsed();
    if (left <= 0.0f) {
      const cPoint* camera = g_Renderer ? g_Renderer->GetCamera() : nullptr;
      const std::int32_t cameraX = camera ? static_cast<std::int16_t>(camera->x) : 0;
      const std::int32_t cameraY = camera ? static_cast<std::int16_t>(camera->y) : 0;
      m_Figure->SetInWorld(0);
      // Subtracting the camera once keeps the figure where it was seen as it changes to screen
      // coordinates: level x 1000 with the camera at 800 becomes 200. From here on Render no
      // longer draws it.
      m_Figure->SetPosition(m_Figure->GetX() - cameraX, m_Figure->GetY() - cameraY);
      m_State = kFlying;
    }
  } else if (m_State == kFlying) {
    m_Burst->Update();
    // The state stays kFlying after arrival so that the burst keeps updating; the hidden figure
    // marks the flight as over.
    if (m_Figure->IsVisible()) {
      const std::int32_t px = m_Figure->GetX();
      const std::int32_t py = m_Figure->GetY();
      const float dx = kCounterX - static_cast<float>(px);
      const float dy = kCounterY - static_cast<float>(py);
      const float dist = std::sqrt(dx * dx + dy * dy);
      // The arrival distance is larger than the step of 9, so the figure cannot jump past the
      // counter, and the division below never meets a distance of 0.
      if (dist < kArrivalDistance) {
        if (g_Game) ++g_Game->m_BebosCollected;
        m_Figure->SetVisible(0);
        m_Burst->SetPosition(kBurstX, kBurstY);
        m_Burst->SetColour(m_Figure->GetColour());
        m_Burst->Restart();
        m_Burst->SetVisible(1);
      } else {
        // Moves up to 9 pixels along the line to the counter, each part cut toward zero. From
        // (140, 336) the way is (300, -400), 500 long, so the step is (5.4, -7.2) and the figure
        // moves by (5, -7).
        m_Figure->SetPosition(px + static_cast<std::int32_t>(kFlightStep * dx / dist),
                              py + static_cast<std::int32_t>(kFlightStep * dy / dist));
      }
    }
  }
  m_Bubble->Update();
  m_Figure->Update();
  m_Overlay->Update();
}

void cCollectible::Render() {
  if (m_Figure->IsInWorld()) m_Figure->Draw();
  m_Overlay->Draw();
  m_Bubble->Draw();
}
