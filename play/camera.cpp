// The camera: the world position of the screen's top-left corner. It follows player 1 in jumps, stays
// within the level, centres levels smaller than the screen and scrolls the background picture slower than
// the level; in the versus arena it stands still and only decides whether the view zooms out.
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/base/globals.h"
#include "core/base/value_types.h"
#include "core/game.h"
#include "graphics/renderer.h"
#include "graphics/tile.h"
#include "world/player.h"

namespace {

constexpr std::int32_t kScreenWidth = 800;
constexpr std::int32_t kScreenHeight = 600;
constexpr std::int32_t kFollowMargin = 400;

// A float truncated toward zero into an i32; values beyond the range (or not numbers) are held at its ends.
std::int32_t TruncToInt(float value) {
  if (!(value == value)) return 0;
  if (value >= 2147483647.0f) return std::numeric_limits<std::int32_t>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

// The picture's position along one axis: its near edge at the level's near edge when the camera is at the
// start of its range, its far edge at the level's far edge at the end. A level exactly one screen long
// gives the camera a single position, so the picture stays at the level's edge.
std::int32_t ParallaxPosition(std::int32_t camera, std::int64_t levelSize, std::int64_t pictureSize,
                              std::int32_t screenSize) {
  const std::int64_t range = levelSize - screenSize;
  if (range == 0) return 0;
  const float q = static_cast<float>(camera) / static_cast<float>(range);
  return TruncToInt(q * static_cast<float>(levelSize - pictureSize));
}

std::int32_t ToInt(std::int64_t value) {
  if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

}  // namespace

void cGame::UpdateCamera() {
  if (InVersusMatch()) {
    UpdateTwoPlayerCamera();
    return;
  }
  if (!m_Player1) return;
  cPoint* camera = g_Renderer->GetCamera();
  std::int64_t cx = camera->x;
  std::int64_t cy = camera->y;
  const std::int64_t px = m_Player1->GetX();
  const std::int64_t py = m_Player1->GetY();
  const std::int64_t w = m_LevelWidth;
  const std::int64_t h = m_LevelHeight;

  // Player 1 always ends up 400 pixels right of the camera's edge.
  if (px - cx < kFollowMargin) {
    cx = px - kFollowMargin;
  } else if (cx + kScreenWidth - px < kFollowMargin) {
    cx = px - kFollowMargin;
  }
  // Above screen row 400 the player is put on row 300, at or below it on row 200.
  if (py - cy < kFollowMargin) {
    cy = py - 300;
  } else if (cy + kScreenHeight - py < kFollowMargin) {
    cy = py - 200;
  }

  if (w >= kScreenWidth) {
    if (cx < 0) cx = 0;
    if (cx + kScreenWidth > w) cx = w - kScreenWidth;
  } else {
    cx = (w - kScreenWidth) / 2;
  }
  if (h >= kScreenHeight) {
    if (cy < 0) cy = 0;
    if (cy + kScreenHeight > h) cy = h - kScreenHeight;
  } else {
    cy = (h - kScreenHeight) / 2;
  }
  camera->x = ToInt(cx);
  camera->y = ToInt(cy);
  PlaceBackground();
}

void cGame::PlaceBackground() {
  const cPoint* camera = g_Renderer->GetCamera();
  const std::int64_t w = m_LevelWidth;
  const std::int64_t h = m_LevelHeight;
  cTile* background = m_PictureTiles[0];
  const std::int64_t bw = background->GetWidth();
  const std::int64_t bh = background->GetHeight();
  if (bw < w) background->SetX(ParallaxPosition(camera->x, w, bw, kScreenWidth));
  if (bh < h) background->SetY(ParallaxPosition(camera->y, h, bh, kScreenHeight));
}

void cGame::UpdateTwoPlayerCamera() {
  cPoint* camera = g_Renderer->GetCamera();
  cTile* background = m_PictureTiles[0];
  const std::int64_t w = m_LevelWidth;
  const std::int64_t bw = background->GetWidth();
  if (bw < w) background->SetX(ParallaxPosition(camera->x, w, bw, kScreenWidth));

  if (m_Player1 && m_Player2) {
    const std::int64_t x1 = m_Player1->GetX(), y1 = m_Player1->GetY();
    const std::int64_t x2 = m_Player2->GetX(), y2 = m_Player2->GetY();
    const std::int64_t spreadX = m_CloseUpLimits[0], spreadY = m_CloseUpLimits[1];
    const std::int64_t leftX = m_CloseUpLimits[2], bottomY = m_CloseUpLimits[3], rightX = m_CloseUpLimits[4];
    const bool close = x1 - x2 <= spreadX && x2 - x1 <= spreadX && y2 - y1 <= spreadY && y1 - y2 <= spreadY &&
                       x1 >= leftX && x2 >= leftX && x1 <= rightX && x2 <= rightX && y1 <= bottomY && y2 <= bottomY;
    m_ZoomOut = close ? 0 : 1;
  }
  camera->x = m_VersusCameraX;
  camera->y = m_VersusCameraY;
}
