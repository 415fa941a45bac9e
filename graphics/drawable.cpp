/*
 * Implements the state shared by everything drawn and the four global pointers it works through.
 * Init fills the pointers from a renderer and Forget clears them, and in between every drawable
 * reads the same set. Playback calls go to the animation manager with the drawable's own state, so
 * drawables sharing an animation each keep their own frame and timer.
 */
#include "graphics/drawable.h"

#include "graphics/renderer.h"

cRenderer* g_DrawableRenderer = nullptr;
cPoint* g_Camera = nullptr;
cTextureManager* g_TextureManager = nullptr;
cAnimationManager* g_AnimationManager = nullptr;

cDrawable::cDrawable(std::uint32_t id, std::uint32_t image) : m_Id(id), m_Image(image) {}

// The first renderer wins: later calls do nothing until Forget has run. The pointers are read
// once, so the renderer's camera and managers must exist by now.
void cDrawable::Init(cRenderer* renderer) {
  if (g_DrawableRenderer || !renderer) return;
  g_DrawableRenderer = renderer;
  g_Camera = renderer->GetCamera();
  g_TextureManager = renderer->GetTextureManager();
  g_AnimationManager = renderer->GetAnimationManager();
}

// A renderer that was never published leaves the pointers of the published one alone.
void cDrawable::Forget(cRenderer* renderer) {
  if (!renderer || g_DrawableRenderer != renderer) return;
  g_DrawableRenderer = nullptr;
  g_Camera = nullptr;
  g_TextureManager = nullptr;
  g_AnimationManager = nullptr;
}

// For an animated drawable m_Image is an animation id, otherwise an image id with nothing to
// advance.
void cDrawable::Update() {
  if (m_Animated && g_AnimationManager) g_AnimationManager->Update(&m_AnimState, m_Image);
}

void cDrawable::Restart() {
  if (m_Animated && g_AnimationManager) g_AnimationManager->Restart(&m_AnimState, m_Image);
}

void cDrawable::PauseAnimation() {
  if (m_Animated && g_AnimationManager) g_AnimationManager->Pause(&m_AnimState, m_Image);
}

void cDrawable::ResumeAnimation() {
  if (m_Animated && g_AnimationManager) g_AnimationManager->Resume(&m_AnimState, m_Image);
}

// The playback state is kept, so a new animation carries on from the old frame index and timer
// until Restart.
void cDrawable::SetImage(std::uint32_t image) { m_Image = image; }
std::uint8_t cDrawable::IsInWorld() const { return m_InWorld; }
void cDrawable::SetInWorld(std::uint8_t inWorld) { m_InWorld = inWorld; }
cPoint cDrawable::GetPosition() const { return cPoint(m_X, m_Y); }

void cDrawable::SetPosition(std::int32_t x, std::int32_t y) {
  m_X = x;
  m_Y = y;
}

void cDrawable::SetPosition2(std::int32_t x, std::int32_t y) {
  m_X = x;
  m_Y = y;
}

std::int32_t cDrawable::GetX() const { return m_X; }
void cDrawable::SetX(std::int32_t x) { m_X = x; }
std::int32_t cDrawable::GetY() const { return m_Y; }
void cDrawable::SetY(std::int32_t y) { m_Y = y; }
std::uint32_t cDrawable::GetColour() const { return m_Colour; }
void cDrawable::SetColour(std::uint32_t colour) { m_Colour = colour; }
std::uint8_t cDrawable::IsAnimated() const { return m_Animated; }
void cDrawable::SetAnimated(std::uint8_t animated) { m_Animated = animated; }

void cDrawable::DrawPosition(std::int32_t& x, std::int32_t& y) const {
  x = m_X;
  y = m_Y;
  // With the camera at (1000, 500), a screen-fixed drawable at (20, 30) gets (1020, 530).
  if (!m_InWorld && g_Camera) {
    // Wrapping 32-bit sums, as the position and camera may be anywhere.
    x = static_cast<std::int32_t>(static_cast<std::uint32_t>(m_X) + static_cast<std::uint32_t>(g_Camera->x));
    y = static_cast<std::int32_t>(static_cast<std::uint32_t>(m_Y) + static_cast<std::uint32_t>(g_Camera->y));
  }
}
