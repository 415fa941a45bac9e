/*
 * Runs a three-picture button through its press cycle: the hover step picks the picture, a press
 * inside arms the button, and a release disarms it and runs the command if the cursor is still
 * inside. All three steps test the cursor against one hit rectangle, whose corner follows the
 * position setters and whose size follows image and scale. Drawing shifts the picture by the
 * camera but lays out the label in the unshifted hit rectangle.
 */
#include "gui/gui_button.h"

#include "graphics/animation.h"
#include "graphics/font_manager.h"
#include "graphics/texture_manager.h"
#include "gui/gui_manager.h"
#include "input/input_manager.h"
#include "platform/types.h"

// A zero image falls back to the nearest one given: images 7, 0, 0 show 7 in every state, and 7,
// 8, 0 show 8 when pressed.
cGUIButton::cGUIButton(std::uint32_t id, std::uint32_t normal, std::uint32_t hover, std::uint32_t pressed)
    : cDrawable(id, normal),
      m_NormalImage(normal),
      m_HoverImage(hover != 0 ? hover : normal),
      m_PressedImage(pressed != 0 ? pressed : (hover != 0 ? hover : normal)),
      m_Callback(CallbackNotSet) {
  RecomputeHitSize();
}

void cGUIButton::RecomputeHitSize() {
  // Without a texture manager the size stays as it was, at first 0 x 0, which no cursor position
  // can hit.
  if (!g_TextureManager) return;
  // The product is cut to whole pixels: 75 pixels at scale 0.5 give 37.
  m_HitWidth = static_cast<std::int32_t>(g_TextureManager->GetImageWidth(m_Image) * m_ScaleX);
  m_HitHeight = static_cast<std::int32_t>(g_TextureManager->GetImageHeight(m_Image) * m_ScaleY);
}

void cGUIButton::SetImage(std::uint32_t image) {
  m_Image = image;
  RecomputeHitSize();
}

std::uint8_t cGUIButton::IsInWorld() const { return cDrawable::IsInWorld(); }

void cGUIButton::SetPosition(std::int32_t x, std::int32_t y) {
  m_X = m_HitLeft = x;
  m_Y = m_HitTop = y;
}

void cGUIButton::SetX(std::int32_t x) { m_X = m_HitLeft = x; }
void cGUIButton::SetY(std::int32_t y) { m_Y = m_HitTop = y; }

void cGUIButton::SetScale(float scale) { SetScaleXY(scale, scale); }
void cGUIButton::SetScaleX(float scale) { SetScaleXY(scale, m_ScaleY); }
void cGUIButton::SetScaleY(float scale) { SetScaleXY(m_ScaleX, scale); }

void cGUIButton::SetScaleXY(float scaleX, float scaleY) {
  m_ScaleX = scaleX;
  m_ScaleY = scaleY;
  RecomputeHitSize();
}

bool cGUIButton::CursorInside() const {
  return PointInRect(cInputManager::GetMousePos(), m_HitLeft, m_HitTop, m_HitWidth, m_HitHeight);
}

bool cGUIButton::UpdateHover() {
  if (CursorInside()) {
    // A button still armed from an earlier press shows its pressed picture again when the cursor
    // comes back.
    m_Image = m_Pressed ? m_PressedImage : m_HoverImage;
    return true;
  }
  m_Image = m_NormalImage;
  return false;
}

bool cGUIButton::OnMouseDown() {
  if (CursorInside()) {
    m_Image = m_PressedImage;
    m_Pressed = 1;
    return true;
  }
  m_Image = m_NormalImage;
  return false;
}

// Whether the button was armed is not checked here, so the caller must test IsPressed first.
bool cGUIButton::OnMouseUp() {
  m_Image = m_NormalImage;
  if (CursorInside()) {
    m_Image = m_HoverImage;
    // Picture and flag are settled before the command runs, as the command may change the set of
    // buttons.
    m_Pressed = 0;
    if (m_Callback) m_Callback();
  } else {
    m_Pressed = 0;
  }
  return false;
}

void cGUIButton::Draw() {
  // Screen-fixed: the camera is added here and taken off again by the world transform.
  std::int32_t x = m_X;
  std::int32_t y = m_Y;
  if (g_Camera) {
    // Unsigned addition wraps on overflow, where signed addition would be undefined.
    x = static_cast<std::int32_t>(static_cast<std::uint32_t>(m_X) + static_cast<std::uint32_t>(g_Camera->x));
    y = static_cast<std::int32_t>(static_cast<std::uint32_t>(m_Y) + static_cast<std::uint32_t>(g_Camera->y));
  }
  if (m_Animated) {
    if (g_AnimationManager)
      g_AnimationManager->Draw(&m_AnimState, m_Image, x, y, m_Colour, 0.0f, m_ScaleX, m_ScaleY, 0);
  } else if (g_TextureManager) {
    g_TextureManager->DrawImage(m_Image, x, y, m_Colour, 0.0f, m_ScaleX, m_ScaleY, 0);
  }
  if (m_Label.empty() || !g_GUIFontManager || !g_DefaultGUIManager) return;
  plat::Rect rect;
  rect.left = m_HitLeft;
  rect.top = m_HitTop;
  rect.right = m_HitLeft + m_HitWidth;
  rect.bottom = m_HitTop + m_HitHeight;
  g_GUIFontManager->DrawTextInRect(g_DefaultGUIManager->GetLabelFontId(), m_Label.c_str(), &rect, m_LabelColour,
                                   cFontManager::kCenter | cFontManager::kVCenter);
}
