#include "graphics/tile.h"

#include "graphics/texture_manager.h"
#include "graphics/tile_map.h"
#include "world/collision/collision_shape.h"

namespace {

// The tileset image of a type (image 0 while there is no tile map or the type is not in its table).
std::uint32_t TypeImage(std::uint32_t type) { return g_TileMap ? g_TileMap->GetTypeImage(&type) : 0; }

}  // namespace

cTile::cTile(std::uint32_t id, std::int32_t type) : cDrawable(id, 0), m_Type(type) {
  m_Image = TypeImage(static_cast<std::uint32_t>(type));
  m_InWorld = 1;
  m_Animated = 0;
  TakeImageSize();
}

void cTile::TakeImageSize() {
  if (!g_TextureManager) {
    m_Width = 32;
    m_Height = 32;
    return;
  }
  m_Width = static_cast<std::uint32_t>(g_TextureManager->GetImageWidth(m_Image));
  m_Height = static_cast<std::uint32_t>(g_TextureManager->GetImageHeight(m_Image));
}

void cTile::Update() {
  cDrawable::Update();
  if (!m_Animated || !g_AnimationManager) return;
  const cAnimation* animation = g_AnimationManager->GetAnimation(m_Image);
  if (m_AnimState.stopped && m_AnimState.plays == animation->GetLoopLimit()) {
    m_Visible = 0;
    m_Shape = nullptr;
  }
}

void cTile::SetImage(std::uint32_t image) {
  m_Image = image;
  TakeImageSize();
}

cPoint cTile::GetPosition() const { return cDrawable::GetPosition(); }
void cTile::SetPosition(std::int32_t x, std::int32_t y) { cDrawable::SetPosition(x, y); }
void cTile::SetPosition2(std::int32_t x, std::int32_t y) { cDrawable::SetPosition2(x, y); }
std::int32_t cTile::GetX() const { return cDrawable::GetX(); }
void cTile::SetX(std::int32_t x) { cDrawable::SetX(x); }
std::int32_t cTile::GetY() const { return cDrawable::GetY(); }
void cTile::SetY(std::int32_t y) { cDrawable::SetY(y); }

void cTile::Draw() {
  if (!m_Visible || static_cast<std::uint32_t>(m_Type) > static_cast<std::uint32_t>(kLastDrawnType)) return;
  std::int32_t x = 0;
  std::int32_t y = 0;
  DrawPosition(x, y);
  if (m_Animated) {
    if (g_AnimationManager) g_AnimationManager->Draw(&m_AnimState, m_Image, x, y, m_Colour, 0.0f, 1.0f, 1.0f, 0);
  } else if (g_TextureManager) {
    g_TextureManager->DrawImage(m_Image, x, y, m_Colour, 0.0f, 1.0f, 1.0f, 0);
  }
}

void cTile::SetType(std::uint32_t type) {
  m_Type = static_cast<std::int32_t>(type);
  m_Image = TypeImage(type);
  TakeImageSize();
}

void cTile::UpdateShape() {
  m_Shape = FindTileShape(static_cast<std::int16_t>(m_Type & 0xFFFF));
}

void cTile::ClearShape() {
  m_Shape = FindTileShape(static_cast<std::int16_t>(kEmptyType));
}

bool cTile::HasShape() const { return m_Shape && !m_Shape->IsEmpty(); }
