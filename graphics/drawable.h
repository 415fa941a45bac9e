#pragma once
// The base of everything drawn: an image or animation id, a position in the world or on the screen, a
// colour, visibility and the playback state of its animation.
#include <cstdint>

#include "core/base/value_types.h"
#include "graphics/animation.h"

class cRenderer;
class cTextureManager;
class cAnimationManager;

// What drawables draw through, published once by the renderer (cDrawable::Init).
extern cRenderer* g_DrawableRenderer;
extern cPoint* g_Camera;
extern cTextureManager* g_TextureManager;
extern cAnimationManager* g_AnimationManager;

class cDrawable {
 public:
  static constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

  cDrawable(std::uint32_t id, std::uint32_t image);
  virtual ~cDrawable() = default;
  cDrawable(const cDrawable&) = default;
  cDrawable& operator=(const cDrawable&) = default;

  virtual void Update();
  virtual void Restart();
  virtual void SetImage(std::uint32_t image);
  virtual std::uint8_t IsInWorld() const;
  virtual void SetInWorld(std::uint8_t inWorld);
  virtual cPoint GetPosition() const;
  virtual void SetPosition(std::int32_t x, std::int32_t y);
  virtual void SetPosition2(std::int32_t x, std::int32_t y);
  virtual std::int32_t GetX() const;
  virtual void SetX(std::int32_t x);
  virtual std::int32_t GetY() const;
  virtual void SetY(std::int32_t y);
  virtual std::uint32_t GetColour() const;
  virtual void SetColour(std::uint32_t colour);
  virtual std::uint8_t IsAnimated() const;
  virtual void SetAnimated(std::uint8_t animated);
  virtual void Draw() = 0;

  void PauseAnimation();
  void ResumeAnimation();

  std::uint32_t GetId() const { return m_Id; }
  std::uint32_t GetImage() const { return m_Image; }
  std::uint8_t IsVisible() const { return m_Visible; }
  void SetVisible(std::uint8_t visible) { m_Visible = visible; }
  cAnimState& GetAnimState() { return m_AnimState; }
  const cAnimState& GetAnimState() const { return m_AnimState; }

  // Publishes the renderer, its camera, texture manager and animation manager, once.
  static void Init(cRenderer* renderer);
  // Unpublishes them again when they belong to this renderer (it is going away).
  static void Forget(cRenderer* renderer);

 protected:
  // The position to draw at: screen-fixed drawables add the camera, which the world transform takes off.
  void DrawPosition(std::int32_t& x, std::int32_t& y) const;

  // Laid out with the small fields together: the tile map holds half a million of these.
  std::uint32_t m_Id;
  std::uint32_t m_Image;
  cAnimState m_AnimState;
  std::int32_t m_X = 0;
  std::int32_t m_Y = 0;
  std::uint32_t m_Colour = kWhite;
  std::uint8_t m_Visible = 1;
  std::uint8_t m_InWorld = 1;
  std::uint8_t m_Animated = 0;
};
