/*
 * Draws single images or animations as sprites and keeps them in a manager by id. m_Animated
 * decides whether m_Image names an animation or a plain image, which Update, Draw and the size
 * methods all follow. The manager makes sprite 0 at the start and keeps it when the others are
 * removed.
 */
#include "graphics/sprite.h"

#include <iterator>

#include "graphics/texture_manager.h"

cSprite::cSprite(std::uint32_t id, std::uint32_t image) : cDrawable(id, image) {
  m_Visible = 1;
  m_InWorld = 1;
  m_Animated = 1;
}

void cSprite::Update() {
  if (m_AnimState.stopped) return;
  if (m_Animated && g_AnimationManager) g_AnimationManager->Update(&m_AnimState, m_Image);
  // Only the upper side is limited, and a stopped sprite is not limited at all, as the method has
  // returned by then.
  if (m_Y > kPositionLimit) m_Y = kPositionLimit;
  if (m_X > kPositionLimit) m_X = kPositionLimit;
}

void cSprite::Draw() {
  if (!m_Visible) return;
  std::int32_t x = 0;
  std::int32_t y = 0;
  DrawPosition(x, y);
  if (m_Animated) {
    if (g_AnimationManager)
      g_AnimationManager->Draw(&m_AnimState, m_Image, x, y, m_Colour, m_Angle, m_ScaleX, m_ScaleY, m_Mirrored);
  } else if (g_TextureManager) {
    g_TextureManager->DrawImage(m_Image, x, y, m_Colour, m_Angle, m_ScaleX, m_ScaleY, m_Mirrored);
  }
}

// Lends the sprite another position for one Draw and then restores it, so the stored position
// survives.
void cSprite::DrawAt(std::int32_t x, std::int32_t y) {
  const std::int32_t oldX = m_X;
  const std::int32_t oldY = m_Y;
  m_X = x;
  m_Y = y;
  Draw();
  m_X = oldX;
  m_Y = oldY;
}

// An animated sprite is measured by its first frame, whichever frame is showing.
std::uint32_t cSprite::SizeImage() const {
  if (!m_Animated) return m_Image;
  return g_AnimationManager ? g_AnimationManager->GetAnimation(m_Image)->GetFrameImage(0) : 0;
}

std::int32_t cSprite::GetWidth() const {
  const float width = g_TextureManager ? g_TextureManager->GetImageWidth(SizeImage()) : 1.0f;
  // The fraction is cut off: a width of 33 at scale 0.5 gives 16.
  return static_cast<std::int32_t>(width * m_ScaleX);
}

std::int32_t cSprite::GetHeight() const {
  const float height = g_TextureManager ? g_TextureManager->GetImageHeight(SizeImage()) : 1.0f;
  return static_cast<std::int32_t>(height * m_ScaleY);
}

cSpriteManager::cSpriteManager(cRenderer* renderer) : m_Renderer(renderer) { CreateSprite(0); }

cSpriteManager::~cSpriteManager() { m_Sprites.clear(); }

cSprite* cSpriteManager::CreateSprite(std::uint32_t image) {
  const std::uint32_t id = static_cast<std::uint32_t>(m_Sprites.size());
  auto placed = m_Sprites.emplace(id, cSprite(id, image));
  return &placed.first->second;
}

void cSpriteManager::RemoveAllButDefault() {
  if (m_Sprites.empty()) return;
  m_Sprites.erase(std::next(m_Sprites.begin()), m_Sprites.end());
}
