#include "world/objects/break_block.h"

#include <cassert>
#include <unordered_map>

#include "core/base/globals.h"
#include "core/base/value_types.h"
#include "core/game.h"
#include "graphics/renderer.h"
#include "graphics/texture_manager.h"
#include "graphics/tile_map.h"
#include "graphics/tile_size.h"
#include "world/collision/collision_manager.h"
#include "world/collision/collision_shape.h"
#include "world/time_scale.h"

float cBreakBlock::s_WearRate = 1.0f;
std::uint32_t g_BreakBlockFrames[4] = {0, 0, 0, 0};

namespace {
constexpr std::int16_t kFullBlockType = 176;
constexpr std::int16_t kEmptyType = 255;
// A type outside 0 .. 257: the map does not draw the cell and the drawing tool refuses it.
constexpr std::uint32_t kBreakBlockCellType = 258;

// Each cell's link to its block: the block that closed it last (made or restored), so that the dig
// follows the cell to the block drawn there even when a retry made a second block in the same cell.
std::unordered_map<const cTile*, cBreakBlock*> g_CellLinks;

const cCollisionShape* Shape(std::int16_t type) {
  return g_CollisionManager ? g_CollisionManager->GetShape(type) : nullptr;
}

// The wear picture for a durability: a new picture every quarter of the 60 units.
std::uint32_t WearFrame(float durability) {
  if (durability >= 45.0f) return g_BreakBlockFrames[0];
  if (durability >= 30.0f) return g_BreakBlockFrames[1];
  if (durability >= 15.0f) return g_BreakBlockFrames[2];
  return g_BreakBlockFrames[3];
}
}  // namespace

cBreakBlock::cBreakBlock(std::int32_t x, std::int32_t y) : m_Picture(0, 0) {
  const std::int32_t column = CellOf(x);
  const std::int32_t row = CellOf(y);
  // Every block a level places lies well inside the grid.
  assert(column >= 0 && column < cTileMap::kGridSize && row >= 0 && row < cTileMap::kGridSize);
  m_Cell = g_TileMap ? g_TileMap->GetCell(column, row) : nullptr;
  Close();
  m_Picture.SetImage(g_BreakBlockFrames[0]);
  m_Picture.SetPosition(column * kTileSize, row * kTileSize);
  m_Durability = 60.0f;
  s_WearRate = 1.0f;
  m_Dead = 0;
}

cBreakBlock::~cBreakBlock() {
  const auto link = g_CellLinks.find(m_Cell);
  if (link != g_CellLinks.end() && link->second == this) g_CellLinks.erase(link);
}

void cBreakBlock::CreateRow(std::int32_t x, std::int32_t y, std::uint32_t count) {
  if (g_Game && g_Game->m_Restart) return;
  for (std::uint32_t i = 0; i < count; ++i) new cBreakBlock(x + static_cast<std::int32_t>(i) * kTileSize, y);
}

void cBreakBlock::CreateColumn(std::int32_t x, std::int32_t y, std::uint32_t count) {
  for (std::uint32_t i = 0; i < count; ++i) new cBreakBlock(x, y + static_cast<std::int32_t>(i) * kTileSize);
}

void cBreakBlock::LoadTextures() {
  cTextureManager* textures = g_Renderer->GetTextureManager();
  const std::uint32_t sheet = textures->LoadTexture("break_block_sprite_sheet.png");
  for (int n = 0; n < 4; ++n) {
    const float u = 0.25f * static_cast<float>(n);
    g_BreakBlockFrames[n] = textures->CreateImage(sheet, cUVRect(u, u + 0.25f, 0.0f, 0.5f));
  }
}

void cBreakBlock::Close() {
  if (!m_Cell) return;
  g_CellLinks[m_Cell] = this;
  m_Cell->SetType(kBreakBlockCellType);
  m_Cell->SetShape(Shape(kFullBlockType));
  m_Cell->SetSurface(kSurfaceBreakBlock);
}

void cBreakBlock::Wear() {
  // At rate 1, with TimeScale leaving it unchanged, 15 calls bring 60 down to 45, which still
  // shows the first picture; the 16th brings the second and the 60th opens the cell.
  m_Durability = m_Durability - TimeScale(s_WearRate);
  m_Picture.SetImage(WearFrame(m_Durability));
  if (m_Durability > 0.0f) return;
  if (m_Cell) {
    // The cell keeps its type, so the map still draws nothing there; the block itself stays in the
    // list, marked dead.
    m_Cell->SetShape(Shape(kEmptyType));
    m_Cell->SetSurface(kSurfacePlain);
  }
  m_Picture.SetVisible(0);
  m_Dead = 1;
}

void cBreakBlock::Restore() {
  // The wear is kept: a half-dug block goes on from where it was.
  if (m_Durability > 0.0f) Close();
}

void cBreakBlock::Render() { m_Picture.Draw(); }

void cBreakBlock::Update() { m_Picture.Update(); }

cBreakBlock* cBreakBlock::FindByCell(const cTile* cell) {
  const auto link = g_CellLinks.find(cell);
  return link == g_CellLinks.end() ? nullptr : link->second;
}
