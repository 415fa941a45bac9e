// Level play shared by every level state: the frame's update (clocks, pause, hurry-up, deaths, completion,
// entities, collision, level objects, the clear banner, the crayon tint), pausing and resuming.
#include "core/base/globals.h"
#include "core/base/profiler.h"
#include "core/game.h"
#include "core/meter_gauge.h"
#include "core/state_table.h"
#include "graphics/particle.h"
#include "graphics/renderer.h"
#include "graphics/sprite.h"
#include "graphics/tile.h"
#include "graphics/tile_map.h"
#include "gui/gui_manager.h"
#include "input/input_manager.h"
#include "platform/key_codes.h"
#include "sound/sound_manager.h"
#include "world/collision/collision_manager.h"
#include "world/entity.h"
#include "world/objects/draw_block.h"
#include "world/player.h"

namespace {

constexpr float kHurryUpSeconds = 33.0f;
constexpr float kDeathWaitSeconds = 4.0f;
constexpr std::uint32_t kBannerHidden = 0x00FFFFFFu;

// The countdown's seconds left, not clamped: what is left at its last tick less what has run since.
float TimeLeft(const cTimer& countdown) { return countdown.GetRemaining() - countdown.GetElapsed(); }

}  // namespace

// One frame of level play. A paused frame still runs the clocks' checks and the deaths, then stops
// before anything in the level moves.
void cGame::UpdateLevel() {
  // A level that failed to load has no player: nothing runs until the next screen is entered.
  if (!m_Player1) return;
  StartProfile(kProfileLevelUpdate);

  m_LevelCountdown->Tick();
  UpdatePauseToggle();
  UpdateHurryUp();
  UpdateTimeOutAndFall();
  const bool dead = m_Player1->IsDead();
  if (dead) UpdateDeath();
  if (m_Paused) {
    EndPausedFrame(dead);
    StopProfile();
    return;
  }
  UpdateCompletion();
  UpdateCamera();
  UpdateDrawing();
  cEntity::UpdateAll();
  g_CollisionManager->Update();
  UpdateLevelObjects();
  UpdateVersusMatchEnd();
  UpdateClearBanner();
  UpdateCrayonTint();

  StopProfile();
}

// Escape pauses or resumes, but not while player 1 is dead.
void cGame::UpdatePauseToggle() {
  if (m_Player1->IsDead() || !cInputManager::KeyPressed(keys::kKeyEscape)) return;
  if (m_Paused) {
    ResumeLevel();
  } else {
    PauseLevel();
  }
}

// The hurry music replaces the level's music once, when the clock is nearly out; in the versus arena
// only a timed match hurries.
void cGame::UpdateHurryUp() {
  if (TimeLeft(*m_LevelCountdown) > kHurryUpSeconds || m_HurryUp) return;
  if (HasNoTimeLimit(m_State) && !(InVersusMatch() && m_MatchTimer)) return;
  g_SoundManager->Stop(static_cast<std::uint32_t>(m_MusicId));
  g_SoundManager->Play(static_cast<std::uint32_t>(m_HurryMusicId));
  m_HurryUp = 1;
}

// Player 1 dies when the level's clock runs out or when it falls below the level (the versus arena
// ends its matches its own way).
void cGame::UpdateTimeOutAndFall() {
  if (TimeLeft(*m_LevelCountdown) <= 0.0f && !HasNoTimeLimit(m_State)) m_Player1->SetDead(true);
  if (m_Player1->GetY() > m_LevelHeight && !InVersusMatch()) {
    m_Player1->SetDead(true);
    m_Player1->m_VelocityX = 0.0f;
  }
}

// While player 1 is dead: the time left freezes, the level falls silent and, after the death wait, the
// level starts again or, with no lives left, the lose screen follows.
void cGame::UpdateDeath() {
  const float t = TimeLeft(*m_LevelCountdown);
  m_TimeLeftAtDeath = static_cast<std::int32_t>(t > 0.0f ? t : 0.0f);
  m_LevelCountdown->Stop();
  g_SoundManager->Stop(static_cast<std::uint32_t>(m_HurryMusicId));
  g_SoundManager->UnloadAll();
  if (m_Player1->m_DeathTimer.GetElapsed() <= kDeathWaitSeconds) return;
  if (m_Lives <= 0) {
    GoToLoseScreen();
  } else {
    Retry();
  }
}

// A paused frame ends the level at once when no lives are left or player 1 is dead.
void cGame::EndPausedFrame(bool dead) {
  if (m_Lives <= 0) {
    GoToLoseScreen();
  } else if (dead) {
    Retry();
  }
  // Only the pause menu's buttons run in a paused frame.
  g_GUIManager->Update();
}

// Every Bebo saved and the banner's wait over: the level is beaten and the overworld follows.
void cGame::UpdateCompletion() {
  if (!IsCompletedByBebos(m_State) || !IsLevelCleared()) return;
  m_LevelCountdown->Stop();
  GoToOverworld();
}

// LEVEL over CLEAR, following the camera; it fades in once every Bebo is saved, and its first faded
// frame starts the level-clear stopwatch.
void cGame::UpdateClearBanner() {
  if (!ShowsClearBanner(m_State)) return;
  const bool cleared = m_BebosCollected >= m_BebosInLevel;
  if (cleared && m_BannerLetters[0].GetColour() == kBannerHidden) m_LevelClearStopwatch.Reset();
  const cPoint* camera = g_Renderer->GetCamera();
  for (int i = 0; i < 10; ++i) {
    cSprite& letter = m_BannerLetters[i];
    const int column = i < 5 ? i : i - 5;
    letter.SetPosition(camera->x + 80 + 128 * column, camera->y + (i < 5 ? 200 : 348));
    letter.Update();
    if (cleared) {
      std::uint32_t alpha = (letter.GetColour() >> 24) + 10;
      if (alpha > 255) alpha = 255;
      letter.SetColour((alpha << 24) | 0x00FFFFFFu);
    }
  }
}

// The HUD's life icon, the cursor and the gauge's bar wear player 1's crayon colour.
void cGame::UpdateCrayonTint() {
  cSprite* sprite = m_Player1->GetSprite();
  if (!sprite) return;
  const std::uint32_t tint = sprite->GetColour();
  m_LifeIcon->SetColour(tint);
  m_CursorTile->SetColour(tint);
  if (m_MeterGauge) m_MeterGauge->GetBar()->SetColour(tint);
}

void cGame::PauseLevel() {
  m_Paused = 1;
  m_LevelCountdown->Pause();
  cEntity::PauseAll();
  cDrawBlock::PauseAll();
  if (m_Player1 && !m_Player1->IsDead()) g_SoundManager->SetGroupVolume(cSoundManager::kMasterGroup, 0.3f);
}

void cGame::ResumeLevel() {
  g_SoundManager->SetGroupVolume(cSoundManager::kMasterGroup, 1.0f);
  if (!m_Player1 || m_Player1->IsDead()) return;
  m_Paused = 0;
  cDrawBlock::ResumeAll();
  m_LevelCountdown->Reset();
  cEntity::ResumeAll();
}
