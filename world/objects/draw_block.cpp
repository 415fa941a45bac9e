/*
 * Shows a temporary block over one map cell and gives the cell back when its time is up. The
 * constructor picks a look, starts the timer and fetches the cell; UpdateAll steps the blocks and
 * deletes those that Update has marked dead. Update strips the cell's shape and hides it, then the
 * destructor resets its type, also when a block is deleted early. The map must therefore outlive
 * its blocks.
 */
#include "world/objects/draw_block.h"

#include "graphics/animation.h"
#include "graphics/drawable.h"
#include "graphics/texture_manager.h"
#include "graphics/tile_map.h"
#include "graphics/tile_size.h"
#include "platform/crt.h"

std::uint32_t g_DrawBlockRandomLooks[6] = {};
std::uint32_t g_DrawBlockRandomLooks2[6] = {};
std::uint32_t g_DrawBlockLooks[4] = {};

namespace {

constexpr std::uint32_t kLookSize = 40;
constexpr std::uint32_t kLookMilliseconds = 100;
constexpr std::int32_t kPictureInset = 4;  // the 40-pixel look overlaps its 32-pixel cell on every side

std::uint32_t CutLook(std::uint32_t texture, std::uint32_t x, std::uint32_t y) {
  return g_AnimationManager->CreateStripAnimation(texture, 1, kLookMilliseconds, kLookSize, kLookSize, x | (y << 16));
}

}  // namespace

void cDrawBlock::LoadTextures() {
  if (!g_TextureManager || !g_AnimationManager) return;
  const std::uint32_t texture = g_TextureManager->LoadTexture("draw_block.png");
  for (std::uint32_t i = 0; i < 6; ++i) g_DrawBlockRandomLooks2[i] = CutLook(texture, i * kLookSize, 0);
  for (std::uint32_t i = 0; i < 6; ++i) g_DrawBlockRandomLooks[i] = CutLook(texture, i * kLookSize, kLookSize);
  // The fixed looks are cut from the same places as the first four of g_DrawBlockRandomLooks2.
  for (std::uint32_t i = 0; i < 4; ++i) g_DrawBlockLooks[i] = CutLook(texture, i * kLookSize, 0);
}

cDrawBlock::cDrawBlock(std::int32_t x, std::int32_t y, std::int32_t look) : m_Picture(0, 0) {
  // Capping first keeps the index below within the four fixed looks. A negative look sets no
  // image.
  if (look > 5) look = 4;
  if (look == 4) {
    m_Picture.SetImage(g_DrawBlockRandomLooks[plat::Rand() % 6]);
  } else if (look == 5) {
    m_Picture.SetImage(g_DrawBlockRandomLooks2[plat::Rand() % 6]);
  } else if (look >= 0) {
    m_Picture.SetImage(g_DrawBlockLooks[look]);
  }
  m_Picture.SetAnimated(1);
  m_Picture.SetPosition(x - kPictureInset, y - kPictureInset);
  m_Dead = 0;
  m_Lifetime.Start(kLifetimeSeconds);
  if (g_TileMap) {
    m_Cell = g_TileMap->GetTile(static_cast<std::uint32_t>(CellOf(x)), static_cast<std::uint32_t>(CellOf(y)), true);
  }
}

cDrawBlock::~cDrawBlock() {
  if (m_Cell) m_Cell->SetType(static_cast<std::uint32_t>(cTile::kEmptyType));
}

void cDrawBlock::Update() {
  m_Picture.Update();
  m_Lifetime.Tick();
  const float left = m_Lifetime.GetRemaining() - m_Lifetime.GetElapsed();
  // Leaving here also keeps a negative time out of the unsigned conversion below.
  if (left <= 0.0f) {
    m_Dead = 1;
    if (m_Cell) {
      m_Cell->ClearShape();
      m_Cell->SetVisible(0);
    }
    return;
  }
  if (left < kFadeSeconds) {
    // Maps the last half second to 255 down to 0: 0.25 s left gives 128. As left is strictly below
    // 0.5, the product stays under 256 and fits the top byte.
    const std::uint32_t alpha = static_cast<std::uint32_t>(left * 512.0f);
    m_Picture.SetColour((m_Picture.GetColour() & 0x00FFFFFFu) | (alpha << 24));
  }
}

void cDrawBlock::UpdateAll() {
  for (cDrawBlock* block = First(); block; block = Next()) {
    block->Update();
    // The walk has moved past a deleted block: the cursor then stands before the next one.
    if (block->IsDead()) delete block;
  }
}

void cDrawBlock::PauseAll() {
  for (cDrawBlock* block = First(); block; block = Next()) block->m_Lifetime.Pause();
}

void cDrawBlock::ResumeAll() {
  for (cDrawBlock* block = First(); block; block = Next()) block->m_Lifetime.Reset();
}

void cDrawBlock::RenderAll() {
  for (cDrawBlock* block : All()) block->Render();
}
