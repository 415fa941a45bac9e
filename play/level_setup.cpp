// The set-up steps that the level loader and the screens share: the loading picture, the HUD, the
// players, and the per-frame walk over the level objects.
#include "core/base/globals.h"
#include "core/base/value_types.h"
#include "core/game.h"
#include "core/meter_gauge.h"
#include "core/state_table.h"
#include "graphics/animation.h"
#include "graphics/colours.h"
#include "graphics/font_manager.h"
#include "graphics/renderer.h"
#include "graphics/sprite.h"
#include "graphics/texture_manager.h"
#include "graphics/tile.h"
#include "platform/clock.h"
#include "platform/crt.h"
#include "platform/platform.h"
#include "sound/sound_manager.h"
#include "world/entity_manager.h"
#include "world/objects/cannon.h"
#include "world/objects/collectible.h"
#include "world/objects/conveyor.h"
#include "world/objects/draw_block.h"
#include "world/objects/hint.h"
#include "world/player.h"

namespace {

const cUVRect kWholeTexture(0.0f, 1.0f, 0.0f, 1.0f);

// The enter steps that make two players: the versus arena, the winner screen, the crayon select, the
// match settings and the versus level select.
bool MakesTwoPlayers(std::int32_t state) {
  using namespace states;
  // These are compared with the enter steps, not the states themselves, so CreatePlayer must run
  // while m_State still holds the enter step; otherwise it makes one player.
  return state == Enter(kVersusLevel) || state == Enter(kWinnerScreen) || state == Enter(kCrayonSelect) ||
         state == Enter(kMatchSettings) || state == Enter(kVersusLevelSelect);
}

// A strip of 64 x 96 frames of the player's sheet, laid left to right from (0, y).
std::uint32_t PlayerStrip(cAnimationManager* animations, std::uint32_t texture, std::uint32_t frames,
                          std::uint32_t milliseconds, std::uint32_t y) {
  // The origin is packed into one value with y in the upper 16 bits and x = 0 in the lower: y = 96
  // becomes 0x00600000.
  return animations->CreateStripAnimation(texture, frames, milliseconds, 64, 96, y << 16);
}

// Animation ids, all cut from one sheet and shared by both players when there are two.
struct PlayerAnimations {
  std::uint32_t idle, walk, fall, jump, descent, dig, death;
};

PlayerAnimations CutPlayerAnimations() {
  cTextureManager* textures = g_Renderer->GetTextureManager();
  cAnimationManager* animations = g_Renderer->GetAnimationManager();
  const std::uint32_t sheet = textures->LoadTexture("new_grey_sprite_sheet.png");

  PlayerAnimations a{};
  a.idle = PlayerStrip(animations, sheet, 6, 10, 0);
  // Only frame 0 is lengthened: the idle strip rests on it for 2000 ms and passes through the
  // other five at 10 ms each.
  animations->GetAnimation(a.idle)->SetFrameDuration(0, 2000);
  a.walk = PlayerStrip(animations, sheet, 9, 10, 96);
  a.fall = PlayerStrip(animations, sheet, 6, 10, 192);
  animations->SetLoopLimit(a.fall, 0);
  a.jump = PlayerStrip(animations, sheet, 7, 10, 288);
  animations->SetLoopLimit(a.jump, 0);
  a.descent = PlayerStrip(animations, sheet, 7, 10, 384);
  animations->SetLoopLimit(a.descent, 0);
  a.dig = PlayerStrip(animations, sheet, 9, 30, 480);
  // The three counts must add up to the 28 frames of the death strip: 8 + 8 + 12.
  const std::uint32_t parts[3] = {PlayerStrip(animations, sheet, 8, 10, 672),
                                  PlayerStrip(animations, sheet, 8, 10, 768),
                                  PlayerStrip(animations, sheet, 12, 30, 864)};
  // The death animation: 28 frames of 90 ms whose images are those of the three parts in turn.
  a.death = PlayerStrip(animations, sheet, 28, 90, 0);
  cAnimation* death = animations->GetAnimation(a.death);
  // Runs on across the parts, so they fill frames 0 to 7, 8 to 15 and 16 to 27. Only images are
  // copied; the parts' own 10 and 30 ms timings have no effect on the 90 ms frames.
  std::uint32_t frame = 0;
  for (std::uint32_t part : parts) {
    const cAnimation* source = animations->GetAnimation(part);
    for (std::uint32_t i = 0; i < source->GetFrameCount(); ++i) death->SetFrameImage(frame++, source->GetFrameImage(i));
  }
  animations->SetLoopLimit(a.death, 0);
  return a;
}

// Leaves out two ids: idle is handed over when the player is created, and dig is set only on the
// single-player path.
void GiveAnimations(cPlayer* player, const PlayerAnimations& a) {
  player->m_WalkImage = a.walk;
  player->m_JumpImage = a.jump;
  player->m_DeathImage = a.death;
  player->m_DescentImage = a.descent;
  player->m_FallImage = a.fall;
  player->m_SpeedScale = 5.0f;
}

}  // namespace

// Draws a complete frame of its own, outside the normal render, so the picture is presented before
// the caller goes on loading.
void cGame::ShowLoadingScreen() {
  m_LoadingTile->SetImage(g_Renderer->GetTextureManager()->LoadImage("loading.png", kWholeTexture));
  // Drops every loaded font, so LoadHUD, which loads the HUD's font, has to run after this.
  g_Renderer->GetFontManager()->UnloadAll();
  m_LevelLoad = 0;
  g_Renderer->BeginFrame(true, &kBlack);
  m_LoadingTile->Draw();
  g_Renderer->EndFrame(true);
}

// The strip, the life icon and the gauge's cap are cut from one texture; the gauge's bar has its
// own file. The tiles and the meter gauge must already exist.
void cGame::LoadHUD() {
  cTextureManager* textures = g_Renderer->GetTextureManager();
  const std::uint32_t hud = textures->LoadTexture("HUD.png");
  m_HudStrip->SetImage(textures->CreateImage(hud, cUVRect(0.0f, 1.0f, 0.0f, 0.047f)));
  // White with alpha 0x99, which is 153 of 255, so the strip is 60% opaque.
  m_HudStrip->SetColour(0x99FFFFFFu);
  m_LifeIcon->SetImage(textures->CreateImage(hud, cUVRect(0.0f, 0.033203125f, 0.048828125f, 0.0810546875f)));
  m_DrawsLeft = 100;
  // The crayon gauge's bar and cap.
  m_MeterGauge->GetBar()->SetImage(textures->LoadImage("crayongauge.png", kWholeTexture));
  m_MeterGauge->GetCap()->SetImage(textures->CreateImage(hud, cUVRect(0.0f, 0.195f, 0.081f, 0.20833f)));
  g_Renderer->GetFontManager()->LoadFont("Seriffic Grunge.ttf", false, 27, 0, 0);
}

// The enter step in m_State decides between one placed player with the camera on it and two
// players for the versus screens. The two-player path sets no position, dig image, second sound or
// camera.
void cGame::CreatePlayer() {
  const PlayerAnimations a = CutPlayerAnimations();

  if (!MakesTwoPlayers(m_State)) {
    m_Player1 = m_EntityManager->CreatePlayer(a.idle);
    // The versus camera and the win counts test this pointer, so it must not keep a player from an
    // earlier screen.
    m_Player2 = nullptr;
    GiveAnimations(m_Player1, a);
    m_Player1->m_DigImage = a.dig;
    m_Player1->SetPosition(m_NewPlayerX, m_NewPlayerY);
    // Read back from the sprite, so these two lines must stay after SetPosition.
    m_Player1->m_LastX = m_Player1->GetSprite()->GetX();
    m_Player1->m_LastY = m_Player1->GetSprite()->GetY();
    cPoint* camera = g_Renderer->GetCamera();
    // Only a starting value. The first UpdateCamera finds the player at offset 0 and moves the
    // camera 400 left and 300 up: a player at (1000, 700) gives (600, 400) before the level's
    // limits apply.
    camera->x = m_Player1->GetX();
    camera->y = m_Player1->GetY();
    m_Player1->m_JumpSound = g_SoundManager->LoadSound("jump.mp3", true, false);
    m_Player1->m_SecondSound = g_SoundManager->LoadSound("invincible.wav", true, true);
    m_Player1->m_Active = 1;
    return;
  }

  m_Player1 = m_EntityManager->CreatePlayer(a.idle);
  m_Player1->m_JumpSound = g_SoundManager->LoadSound("jump.mp3", true, false);
  GiveAnimations(m_Player1, a);
  m_Player2 = m_EntityManager->CreatePlayer(a.idle);
  m_Player2->m_JumpSound = g_SoundManager->LoadSound("jump.mp3", true, false);
  GiveAnimations(m_Player2, a);
  // Both players share the idle animation, so mirroring one makes them face opposite ways.
  m_Player2->GetSprite()->SetMirrored(1);
  if (m_QuickPlay) {
    plat::IClock* clock = plat::Get().clock;
    // Without a clock the seed is 0.
    plat::Srand(clock ? clock->TickCount() : 0);
    m_Player1->m_CrayonIndex = static_cast<std::int32_t>(RandomInt(3, 0));
    // Drawn independently of player 1's, so both can get the same crayon.
    m_Player2->m_CrayonIndex = static_cast<std::int32_t>(RandomInt(3, 0));
    m_VersusLevelIndex = static_cast<std::int32_t>(RandomInt(6, 0));
  } else {
    m_Player1->m_CrayonIndex = m_CrayonChoice[0];
    m_Player2->m_CrayonIndex = m_CrayonChoice[1];
  }
  m_Player1->m_Active = 1;
}

// UpdateLevel calls this after the entities have moved and collisions are handled, so the objects
// work from that frame's results. Door maps update no objects; they only check whether the game is
// finished.
void cGame::UpdateLevelObjects() {
  if (IsDoorMap(m_State)) {
    if (IsGameFinished()) GoToEnding();
    return;
  }
  for (cCollectible* zave : cAutoList<cCollectible>::All()) zave->Update();
  for (cConveyor* conveyor : cAutoList<cConveyor>::All()) conveyor->Update();
  for (cHintSystem* area : cAutoList<cHintSystem>::All()) area->Update();
  cDrawBlock::UpdateAll();
  // First and Next take no position, so the registry itself keeps the walk's place. Nothing
  // reached from CheckPlayer may start another such walk over the cannons, or this one would lose
  // its place.
  for (cCannon* cannon = cAutoList<cCannon>::First(); cannon; cannon = cAutoList<cCannon>::Next())
    cannon->CheckPlayer();
}
