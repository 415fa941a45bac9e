/*
 * Turns the held mouse button into solid blocks on the tile map. Each update converts the cursor
 * to world pixels and draws a line from the previous point to it, so a fast mouse leaves no wide
 * gaps between frames. The line visits cells a tile apart and offers each to one placing routine,
 * which refuses it or creates the block, makes the cell solid and charges the meter. The meter is
 * kept as blocks drawn against a limit, so refunds lower the count.
 */
#include "world/drawing_tool.h"

#include "core/base/globals.h"
#include "core/game.h"
#include "graphics/renderer.h"
#include "graphics/sprite.h"
#include "graphics/tile.h"
#include "graphics/tile_map.h"
#include "graphics/tile_size.h"
#include "input/input_manager.h"
#include "world/collision/collision_manager.h"
#include "world/collision/collision_physics.h"
#include "world/collision/collision_shape.h"
#include "world/crayon_colours.h"
#include "world/objects/draw_block.h"
#include "world/player.h"

namespace {

constexpr std::int16_t kFullBlockType = 176;
constexpr std::uint32_t kGreyBlock = 0xFF999999u;
constexpr std::uint8_t kLeftButton = 0;
constexpr std::int32_t kAcrossLook = 4;
constexpr std::int32_t kUprightLook = 5;

// The map cell under a world pixel; beyond the level (negative included) the last column or row.
cTile* CellAt(std::int32_t x, std::int32_t y) {
  if (!g_TileMap) return nullptr;
  return g_TileMap->GetTile(static_cast<std::uint32_t>(CellOf(x)), static_cast<std::uint32_t>(CellOf(y)), true);
}

std::int32_t Abs(std::int32_t v) { return v < 0 ? -v : v; }

}  // namespace

void cDrawingTool::Reset(std::int32_t limit) {
  m_BlocksDrawn = 0;
  if (limit != kKeepLimit) m_Limit = limit;
}

void cDrawingTool::RechargeOne() { Refund(1); }

// Refunding more than was drawn just fills the meter: 3 drawn and 5 refunded leaves 0. The game's
// m_DrawsLeft is not touched here.
void cDrawingTool::Refund(std::int32_t units) {
  m_BlocksDrawn -= units;
  if (m_BlocksDrawn < 0) m_BlocksDrawn = 0;
}

void cDrawingTool::GetMouseWorldPos(std::int32_t& x, std::int32_t& y) const {
  const std::uint32_t mouse = cInputManager::GetMousePos();
  // Without a renderer or camera the cursor position is used as the world position.
  const cPoint* camera = g_Renderer ? g_Renderer->GetCamera() : nullptr;
  x = cInputManager::PackedX(mouse) + (camera ? camera->x : 0);
  y = cInputManager::PackedY(mouse) + (camera ? camera->y : 0);
}

void cDrawingTool::Update() {
  cPlayer* player = g_Game ? g_Game->m_Player1 : nullptr;
  if (!player || player->IsDead()) return;
  if (!cInputManager::MouseButtonDown(kLeftButton)) {
    m_Stroke = 0;
    return;
  }
  // Drawing counts as moving: the meter does not recharge meanwhile.
  player->m_IdleTimer.Restart();
  std::int32_t x = 0, y = 0;
  GetMouseWorldPos(x, y);
  // A new stroke starts at the cursor itself, so its first line is a single cell and not a line
  // from where the previous stroke ended.
  if (!m_Stroke) {
    m_LastX = x;
    m_LastY = y;
  }
  m_Stroke = 1;
  DrawLine(x, y);
  // Moved on only after DrawLine, which reads these as the start of its line.
  m_LastX = x;
  m_LastY = y;
}

// A line of Bresenham steps of one cell each, its decision variable kept in pixels.
void cDrawingTool::DrawLine(std::int32_t x, std::int32_t y) {
  const std::int32_t dx = x - m_LastX;
  const std::int32_t dy = y - m_LastY;
  const std::int32_t stepX = dx < 0 ? -kTileSize : kTileSize;
  const std::int32_t stepY = dy < 0 ? -kTileSize : kTileSize;
  const std::int32_t adx = Abs(dx);
  const std::int32_t ady = Abs(dy);
  std::int32_t cx = m_LastX;
  std::int32_t cy = m_LastY;

  const bool across = adx >= ady;  // a click without movement counts as across
  const std::int32_t look = across ? kAcrossLook : kUprightLook;
  PlaceBlock(CellAt(cx, cy), look);

  const std::int32_t major = across ? adx : ady;
  const std::int32_t minor = across ? ady : adx;
  // Up to one tile of movement tries the start cell alone.
  if (major - kTileSize <= 0) return;
  // A major distance of 100 gives 3 steps, at 32, 64 and 96 pixels; exactly 96 gives 2, because a
  // step may not reach the end point.
  const std::int32_t count = CellOf(major - kTileSize - 1) + 1;  // whole cells strictly below major
  // For 100 across and 40 down err runs -20, 60, -60, so only the second step also moves down: the
  // offsets tried after the start are (32, 0), (64, 32) and (96, 32).
  std::int32_t err = 2 * minor - major;
  for (std::int32_t i = 0; i < count; ++i) {
    if (err >= 0) {
      if (across) {
        cy += stepY;
      } else {
        cx += stepX;
      }
      err += 2 * (minor - major);
    } else {
      err += 2 * minor;
    }
    if (across) {
      cx += stepX;
    } else {
      cy += stepY;
    }
    PlaceBlock(CellAt(cx, cy), look);
  }
}

// Every refusal comes before the first change, so a cell that is turned down costs nothing and
// stays as it was.
void cDrawingTool::PlaceBlock(cTile* cell, std::int32_t look) {
  // A cell without any shape counts as having no edges; its type then decides.
  if (!cell || cell->HasShape()) return;
  if (cell->GetType() != cTile::kEmptyType) return;
  if (m_BlocksDrawn >= m_Limit) return;
  const std::int32_t x = cell->GetX();
  const std::int32_t y = cell->GetY();
  // The half extent is 15 and not 16 because touching boxes overlap: with 16, an entity standing
  // flush against the cell's border would already prevent the block.
  if (g_CollisionManager && g_CollisionManager->AnyEntityTouches(cCollisionBox(x + 16, y + 16, 15, 15))) return;

  cDrawBlock* block = new cDrawBlock(x, y, look);
  const cPlayer* player = g_Game ? g_Game->m_Player1 : nullptr;
  const cSprite* sprite = player ? player->GetSprite() : nullptr;
  // White means no power-up, and such blocks are drawn grey instead.
  const std::uint32_t colour = sprite ? sprite->GetColour() : kCrayonWhite;
  block->GetPicture().SetColour(colour == kCrayonWhite ? kGreyBlock : colour);

  // From here on the cell fails the checks at the top, so later lines across it are not charged
  // again. Without a collision manager the shape is null and the changed type alone does this.
  cell->SetShape(FindTileShape(kFullBlockType));
  cell->SetType(static_cast<std::uint32_t>(cTile::kDrawnBlockType));
  cell->SetVisible(1);
  ++m_BlocksDrawn;
  if (g_Game) --g_Game->m_DrawsLeft;
}
