#pragma once
// One pictured button: normal, hover and pressed images, a hit rectangle in screen pixels that follows the
// position, a label drawn centred in it, and a command run on a release over the button it was pressed on.
#include <cstdint>
#include <string>

#include "core/base/command.h"
#include "graphics/drawable.h"

class cGUIButton : public cDrawable {
 public:
  cGUIButton(std::uint32_t id, std::uint32_t normal, std::uint32_t hover = 0, std::uint32_t pressed = 0);
  ~cGUIButton() override = default;
  cGUIButton(const cGUIButton&) = default;
  cGUIButton& operator=(const cGUIButton&) = default;

  void SetImage(std::uint32_t image) override;
  std::uint8_t IsInWorld() const override;
  void SetPosition(std::int32_t x, std::int32_t y) override;
  void SetX(std::int32_t x) override;
  void SetY(std::int32_t y) override;
  void Draw() override;

  void SetLabel(std::string label) { m_Label = label; }
  const std::string& GetLabel() const { return m_Label; }
  void SetLabelColour(std::uint32_t colour) { m_LabelColour = colour; }
  std::uint32_t GetLabelColour() const { return m_LabelColour; }
  void SetCallback(Command command) { m_Callback = command; }
  Command GetCallback() const { return m_Callback; }
  std::uint8_t IsPressed() const { return m_Pressed; }

  void SetScale(float scale);
  void SetScaleX(float scale);
  void SetScaleY(float scale);
  void SetScaleXY(float scaleX, float scaleY);

  // Per-frame steps; the first two report whether the cursor is inside, the release step always false.
  bool UpdateHover();
  bool OnMouseDown();
  bool OnMouseUp();

  std::uint32_t GetNormalImage() const { return m_NormalImage; }
  std::uint32_t GetHoverImage() const { return m_HoverImage; }
  std::uint32_t GetPressedImage() const { return m_PressedImage; }
  std::int32_t GetHitLeft() const { return m_HitLeft; }
  std::int32_t GetHitTop() const { return m_HitTop; }
  std::int32_t GetHitWidth() const { return m_HitWidth; }
  std::int32_t GetHitHeight() const { return m_HitHeight; }

 private:
  bool CursorInside() const;
  void RecomputeHitSize();

  std::uint32_t m_NormalImage;
  std::uint32_t m_HoverImage;
  std::uint32_t m_PressedImage;
  std::int32_t m_HitLeft = 0;
  std::int32_t m_HitTop = 0;
  std::int32_t m_HitWidth = 0;
  std::int32_t m_HitHeight = 0;
  std::string m_Label;
  std::uint32_t m_LabelColour = 0xFF000000u;
  std::uint8_t m_Pressed = 0;
  float m_ScaleX = 1.0f;
  float m_ScaleY = 1.0f;
  Command m_Callback;
};
