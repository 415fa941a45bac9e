// The drawing of one frame of every level state, back to front: the level's picture and tiles, the level
// objects, particles, entities, the foreground tiles, the HUD, the versus texts or the power-up seconds,
// the hint bubbles, the empty-meter message, the clear banner, and then the pause screen or the drawing
// cursor.
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/base/globals.h"
#include "core/base/profiler.h"
#include "core/game.h"
#include "graphics/colours.h"
#include "graphics/font_manager.h"
#include "graphics/particle.h"
#include "graphics/renderer.h"
#include "graphics/sprite.h"
#include "graphics/tile.h"
#include "graphics/tile_map.h"
#include "gui/gui_manager.h"
#include "input/input_manager.h"
#include "platform/crt.h"
#include "play/hud.h"
#include "world/collision/collision_manager.h"
#include "world/drawing_tool.h"
#include "world/entity.h"
#include "world/objects/break_block.h"
#include "world/objects/cannon.h"
#include "world/objects/collectible.h"
#include "world/objects/conveyor.h"
#include "world/objects/draw_block.h"
#include "world/objects/hint.h"
#include "world/player.h"

namespace {

// Font ids of the level states.
constexpr std::uint32_t kFontSeconds = 2;
constexpr std::uint32_t kFontLarge = 3;
constexpr std::uint32_t kFontHud = 4;
constexpr std::uint32_t kFontPauseTitle = 5;

constexpr std::uint32_t kVersusShadow = 0x00CC6633u;
constexpr std::uint32_t kShownGreen = 0xFF00D700u;

// Wide enough for any "%d" and the longest fixed wording around it.
constexpr std::size_t kTextSize = 64;

cFontManager* Fonts() { return g_Renderer->GetFontManager(); }

plat::Rect MakeRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  plat::Rect r;
  r.left = left;
  r.top = top;
  r.right = right;
  r.bottom = bottom;
  return r;
}

// Player 1's sprite on the screen: its position less the camera.
void PlayerOnScreen(const cGame& game, std::int32_t& sx, std::int32_t& sy) {
  const cSprite* sprite = game.m_Player1->GetSprite();
  const cPoint* camera = g_Renderer->GetCamera();
  sx = sprite->GetX() - camera->x;
  sy = sprite->GetY() - camera->y;
}

// The winner's match count in its crayon colour; pure green shows darker to be read on the sky.
void DrawWins(const char* format, std::int32_t wins, const cPlayer* player, const plat::Rect& rect) {
  if (!player) return;
  std::uint32_t colour = player->GetSprite()->GetColour();
  if (colour == kCrayonGreen) colour = kShownGreen;
  char text[kTextSize];
  plat::FormatInto(text, sizeof text, format, wins);
  Fonts()->DrawTextInRectShadow(kFontLarge, text, &rect, colour, kVersusShadow, cFontManager::kCenter);
}

void RenderVersusTexts(const cGame& game) {
  if (game.m_MatchTimer) {
    char text[kTextSize];
    plat::FormatInto(text, sizeof text, "Time: %d", WholeSeconds(game.m_LevelCountdown->GetTimeLeft()));
    const plat::Rect screen = MakeRect(0, 0, 800, 600);
    Fonts()->DrawTextInRect(kFontHud, text, &screen, kBlack, cFontManager::kCenter);
  }
  const plat::Rect won = MakeRect(0, 40, 800, 600);
  Fonts()->DrawTextInRectShadow(static_cast<std::uint32_t>(game.m_HudFontId), "Matches Won", &won, kBlack,
                                kVersusShadow, cFontManager::kCenter);
  DrawWins("Player 1:  %d", game.m_VersusWins[0], game.m_Player1, MakeRect(200, 80, 400, 180));
  DrawWins("Player 2:  %d", game.m_VersusWins[1], game.m_Player2, MakeRect(400, 80, 600, 180));
}

// The seconds left of a green, red or brown power-up, above player 1.
void RenderPowerUpSeconds(const cGame& game) {
  std::uint32_t colour = 0;
  switch (game.m_Player1->GetSprite()->GetColour()) {
    case kCrayonGreen:
      colour = 0xFF008000u;
      break;
    case kCrayonRed:
      colour = 0xFFD70000u;
      break;
    case kCrayonBrown:
      colour = 0xFF804000u;
      break;
    default:
      return;
  }
  const cTimer& timer = game.m_Player1->m_PowerUpTimer;
  char text[kTextSize];
  plat::FormatInto(text, sizeof text, "%d", WholeSeconds(timer.GetRemaining() - timer.GetElapsed()));
  std::int32_t sx = 0, sy = 0;
  PlayerOnScreen(game, sx, sy);
  const plat::Rect rect = MakeRect(sx - 24, sy - 40, sx + 68, sy);
  Fonts()->DrawTextInRectShadow(kFontSeconds, text, &rect, colour, kWhite, cFontManager::kCenter);
}

// Every hint system's thought bubble, in the order of its registry.
void RenderHintBubbles() {
  for (cHintSystem* area : cAutoList<cHintSystem>::All()) area->Render();
}

// Shown whenever exactly no unit of the meter is left, above player 1.
void RenderEmptyMeterMessage(const cGame& game) {
  if (game.m_DrawingTool->GetInkLeft() != 0) return;
  std::int32_t sx = 0, sy = 0;
  PlayerOnScreen(game, sx, sy);
  const plat::Rect rect = MakeRect(sx - 120, sy - 100, sx + 220, sy - 40);
  Fonts()->DrawTextInRectShadow(kFontLarge, "Your crayon meter is empty.\n  Stand still to recharge it.", &rect, kRed,
                                0x00000000u, cFontManager::kCenter);
}

// The pause layer and its buttons, the title, the level's number and the plain cursor.
void RenderPauseScreen(const cGame& game) {
  game.m_PauseLayer->Draw();
  if (g_GUIManager) g_GUIManager->DrawAll();
  const plat::Rect title = MakeRect(0, 20, 800, 600);
  Fonts()->DrawTextInRectShadow(kFontPauseTitle, "\n\n\nPAUSE", &title, kWhite, kBlack, cFontManager::kCenter);
  const std::int32_t state = game.GetState();
  if (!game.InVersusMatch() && state != states::kOverworld && state != states::kLevelHub) {
    char text[kTextSize];
    plat::FormatInto(text, sizeof text, "Level: %d - %d", game.m_World, game.m_Stage);
    const plat::Rect rect = MakeRect(300, 160, 500, 210);
    Fonts()->DrawTextInRect(kFontHud, text, &rect, kWhite, cFontManager::kCenter);
  }
  game.m_CursorTile->Draw();
}

// The map cell column or row under a screen coordinate, or -1 where the point lies outside any grid.
std::int32_t CellIndex(std::int32_t screen, std::int32_t camera) {
  const float cell = std::floor((static_cast<float>(screen) + static_cast<float>(camera)) * 0.03125f);
  if (!(cell >= 0.0f) || cell >= 65536.0f) return -1;
  return static_cast<std::int32_t>(cell);
}

// The cursor, and the no-draw cursor over it where a block cannot be drawn. Outside the level there is
// no cell, and nothing can be drawn there.
void RenderDrawingCursor(const cGame& game) {
  if (!game.m_MeterEnabled) return;
  game.m_CursorTile->Draw();
  const std::uint32_t mouse = cInputManager::GetMousePos();
  const std::int32_t mouseX = cInputManager::PackedX(mouse);
  const std::int32_t mouseY = cInputManager::PackedY(mouse);
  const cPoint* camera = g_Renderer->GetCamera();
  const std::int32_t column = CellIndex(mouseX, camera->x);
  const std::int32_t row = CellIndex(mouseY, camera->y);
  cTileMap* map = g_Renderer->GetTileMap();
  const cTile* cell = column < 0 || row < 0 || !map
                          ? nullptr
                          : map->GetTile(static_cast<std::uint32_t>(column), static_cast<std::uint32_t>(row), false);
  const bool inkLeft = game.m_DrawingTool->GetInkLeft() != 0;
  bool refused = true;
  if (cell) {
    if (cell->GetType() == cTile::kDrawnBlockType && !cell->IsVisible() && inkLeft) return;
    refused = !inkLeft || cell->IsVisible() ||
              (g_CollisionManager && g_CollisionManager->AnyEntityInRect(cell->GetX(), cell->GetY(),
                                                                         static_cast<std::int32_t>(cell->GetWidth()),
                                                                         static_cast<std::int32_t>(cell->GetHeight())));
  }
  if (refused) game.m_NoDrawCursorTile->Draw();
}

}  // namespace

std::int32_t WholeSeconds(float seconds) {
  if (!(seconds > 0.0f)) return 0;
  if (seconds >= 2147483520.0f) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(seconds);
}

void cGame::RenderLevel() {
  // A level that failed to load has no player and nothing to draw.
  if (!m_Player1) return;
  StartProfile(kProfileLevelRender);
  m_PictureTiles[0]->Draw();
  cTileMap* map = g_Renderer->GetTileMap();
  map->DrawLayer0();
  RenderLevelObjects();
  g_Renderer->GetParticleManager()->DrawAll();
  cEntity::RenderAll();
  map->DrawLayer1();
  RenderHUD();
  if (InVersusMatch()) {
    RenderVersusTexts(*this);
  } else {
    RenderPowerUpSeconds(*this);
  }
  RenderHintBubbles();
  RenderEmptyMeterMessage(*this);
  for (cSprite& letter : m_BannerLetters) letter.Draw();
  if (m_Paused) {
    RenderPauseScreen(*this);
  } else {
    RenderDrawingCursor(*this);
  }
  StopProfile();
}

// Each class of level object from first to last, in a plain walk of its registry.
void cGame::RenderLevelObjects() {
  for (cHint* hint : cAutoList<cHint>::All()) hint->Render();
  for (cCollectible* zave : cAutoList<cCollectible>::All()) zave->Render();
  for (cConveyor* conveyor : cAutoList<cConveyor>::All()) conveyor->Render();
  cDrawBlock::RenderAll();
  for (cBreakBlock* block : cAutoList<cBreakBlock>::All()) block->Render();
  for (cCannon* cannon : cAutoList<cCannon>::All()) cannon->Render();
}
