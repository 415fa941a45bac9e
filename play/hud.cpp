// The HUD strip across the top of a level: lives, the crayon gauge, the clock, the Bebos and the score,
// and the saved Bebos flying over it to their counter.
#include "play/hud.h"

#include <cstdint>

#include "core/base/globals.h"
#include "core/game.h"
#include "core/meter_gauge.h"
#include "graphics/colours.h"
#include "graphics/font_manager.h"
#include "graphics/particle.h"
#include "graphics/renderer.h"
#include "graphics/sprite.h"
#include "graphics/tile.h"
#include "platform/crt.h"
#include "world/objects/collectible.h"
#include "world/player.h"

namespace {

constexpr std::uint32_t kFontHud = 4;
constexpr std::size_t kTextSize = 64;

void DrawHudText(const char* text, std::int32_t left, std::int32_t right) {
  plat::Rect rect;
  rect.left = left;
  rect.top = 7;
  rect.right = right;
  rect.bottom = 50;
  g_Renderer->GetFontManager()->DrawTextInRect(kFontHud, text, &rect, kWhite, cFontManager::kLeft);
}

}  // namespace

// Not drawn in the level hub or the versus arena; the overworld shows no clock and no Bebos.
void cGame::RenderHUD() {
  if (m_State == states::kLevelHub || InVersusMatch()) return;
  cFontManager* fonts = g_Renderer->GetFontManager();
  char text[kTextSize];

  m_HudStrip->Draw();
  fonts->DrawText(kFontHud, "x", 48, 9, kWhite);
  m_LifeIcon->SetPosition(10, 3);
  m_LifeIcon->Draw();
  if (m_Lives > 0) {
    plat::FormatInto(text, sizeof text, "%d", m_Lives);
    fonts->DrawText(kFontHud, text, 64, 9, kWhite);
  }
  if (m_MeterEnabled && m_MeterGauge) {
    m_MeterGauge->GetBar()->Draw();
    m_MeterGauge->GetCap()->Draw();
  }
  if (m_State != states::kOverworld) {
    const std::int32_t seconds = m_Player1 && m_Player1->IsDead()
                                     ? m_TimeLeftAtDeath
                                     : WholeSeconds(m_LevelCountdown->GetRemaining() - m_LevelCountdown->GetElapsed());
    plat::FormatInto(text, sizeof text, "Time: %d", seconds);
    DrawHudText(text, 110, 240);
    plat::FormatInto(text, sizeof text, "Bebos: %d/%d", m_BebosCollected, m_BebosInLevel);
    DrawHudText(text, 400, 550);
    // Saved Bebos on their way to the counter pass over the strip.
    for (cCollectible* zave = cAutoList<cCollectible>::First(); zave; zave = cAutoList<cCollectible>::Next()) {
      if (zave->GetFigure()->IsInWorld()) continue;
      zave->GetFigure()->Draw();
      zave->GetBurst()->Draw();
    }
  }
  plat::FormatInto(text, sizeof text, "Score: %d", m_Score);
  DrawHudText(text, 240, 390);
}
