// The versus arena's enter step: the arena of the versus level index with its fixed camera, close-up
// limits and zoom-out depth, loaded afresh for every match, and the players' crayons applied to it.
#include "core/base/globals.h"
#include "core/game.h"
#include "graphics/sprite.h"
#include "sound/sound_manager.h"
#include "world/crayon_colours.h"
#include "world/player.h"

namespace {

struct Arena {
  const char* file;
  std::int32_t cameraX, cameraY;
  float zoomOutDepth;
  // Horizontal spread, vertical spread, left x, bottom y, right x.
  std::int32_t closeUp[5];
};

// By versus level index. The set-up screens reach 0..4; quick play draws 0..5; nothing reaches 6.
const Arena kArenas[] = {
    {"multilevel.xml", 390, 100, 0.0f, {0, 0, 0, 0, 0}},
    {"Multi1.xml", 400, 200, 150.0f, {300, 128, 600, 672, 1100}},
    {"Multi2.xml", 632, 300, 300.0f, {400, 128, 704, 672, 1280}},
    {"Multi3.xml", 220, 300, 140.0f, {400, 160, 352, 672, 832}},
    {"Multi4.xml", 390, 300, 100.0f, {600, 160, 576, 1000, 1024}},
    {"Multi5.xml", 438, 200, 100.0f, {600, 160, 672, 3000, 960}},
    {"Multi6.xml", 400, 200, 130.0f, {600, 160, 544, 960, 1024}},
};
constexpr std::int32_t kArenaCount = static_cast<std::int32_t>(sizeof kArenas / sizeof kArenas[0]);

struct CrayonProperties {
  std::uint32_t colour;
  float mass;
  float runAcceleration;
};

// Red, green, and blue for every other index.
const CrayonProperties& CrayonOf(std::int32_t index) {
  static const CrayonProperties kRed{kCrayonRed, 2.0f, 0.015f};
  static const CrayonProperties kGreen{kCrayonGreen, 1.0f, 0.02f};
  static const CrayonProperties kBlue{kCrayonBlue, 0.75f, 0.04f};
  if (index == 0) return kRed;
  if (index == 1) return kGreen;
  return kBlue;
}

void ApplyCrayon(cPlayer* player) {
  if (!player) return;
  const CrayonProperties& crayon = CrayonOf(player->m_CrayonIndex);
  player->GetSprite()->SetColour(crayon.colour);
  player->SetMass(crayon.mass);
  player->SetRunAcceleration(crayon.runAcceleration);
}

}  // namespace

void cGame::ApplyCrayonChoices() {
  ApplyCrayon(m_Player1);
  ApplyCrayon(m_Player2);
}

void cGame::EnterMultiplayerLevel() {
  // No drawing in a match.
  m_MeterEnabled = 0;
  if (m_MatchTimer) m_HurryUp = 0;

  // An index outside the table (no screen or command makes one) plays the first arena.
  const Arena& arena = kArenas[m_VersusLevelIndex >= 0 && m_VersusLevelIndex < kArenaCount ? m_VersusLevelIndex : 0];
  m_VersusCameraX = arena.cameraX;
  m_VersusCameraY = arena.cameraY;
  m_ZoomOutDepth = arena.zoomOutDepth;
  for (int i = 0; i < 5; ++i) m_CloseUpLimits[i] = arena.closeUp[i];

  // The restart flag stays the last single-player level's, but that level's kept break blocks must not
  // close cells of the arena: the arena loads as a first entry.
  const std::uint8_t restart = m_Restart;
  m_Restart = 0;
  const bool loaded = LoadLevel(arena.file);
  m_Restart = restart;

  // An arena that cannot be built leaves nothing to play: the clock stops and the title menu follows.
  if (!loaded) {
    m_LevelCountdown->Stop();
    m_State = states::Enter(states::kTitleMenu);
    return;
  }

  // The set-up screens ran their players without controls; the match gives them back.
  m_MenuDemo = 0;
  ApplyCrayonChoices();
  m_State = states::kVersusLevel;
  if (g_SoundManager) g_SoundManager->Play(static_cast<std::uint32_t>(m_MusicId));
  if (m_MatchTimer) m_LevelCountdown->Start(m_MatchTime);
}
