#include "world/objects/break_block.h"

#include "core/app.h"
#include "graphics/tile_map.h"
#include "world/collision/collision_manager.h"
#include "world/collision/collision_shape.h"
#include "world/time_scale.h"

float cBreakBlock::s_WearRate = 1.0f;

namespace {
constexpr std::int16_t kFullBlockType = 176;
constexpr std::int16_t kEmptyType = 255;
// A type outside 0 .. 257: the map does not draw the cell and the drawing tool refuses it.
constexpr std::uint32_t kBreakBlockCellType = 258;

const cCollisionShape* Shape(std::int16_t type) { return g_CollisionManager ? g_CollisionManager->GetShape(type) : nullptr; }
}  // namespace

cBreakBlock::cBreakBlock(std::int32_t x, std::int32_t y) {
  s_WearRate = 1.0f;
  m_Cell = g_TileMap ? g_TileMap->GetCell(x >> 5, y >> 5) : nullptr;
  if (m_Cell) {
    m_Cell->SetType(kBreakBlockCellType);
    m_Cell->SetShape(Shape(kFullBlockType));
    m_Cell->SetSurface(kSurfaceBreakBlock);
  }
}

void cBreakBlock::Wear() {
  m_Durability = m_Durability - TimeScale(s_WearRate);
  if (m_Durability > 0.0f) return;
  if (m_Cell) {
    m_Cell->SetShape(Shape(kEmptyType));
    m_Cell->SetSurface(kSurfacePlain);
  }
  m_Dead = 1;
}

cBreakBlock* cBreakBlock::FindByCell(const cTile* cell) {
  if (!cell) return nullptr;
  for (cBreakBlock* block : cAutoList<cBreakBlock>::All()) {
    if (block->m_Cell == cell) return block;
  }
  return nullptr;
}
