#pragma once
// The general drawable: an image or animation with a rotation, a scale and a mirror flag; and the store
// of the entities' sprites.
#include <cstdint>
#include <map>

#include "graphics/drawable.h"

class cRenderer;

class cSprite : public cDrawable {
 public:
  // Visible, in the world and animated: the image is taken as an animation id until SetAnimated(0).
  cSprite(std::uint32_t id, std::uint32_t image);
  ~cSprite() override = default;
  cSprite(const cSprite&) = default;
  cSprite& operator=(const cSprite&) = default;

  // Steps the animation (unless stopped) and keeps x and y at most 20000.
  void Update() override;
  void Draw() override;
  // Draws at another position, leaving the sprite's own position as it was.
  virtual void DrawAt(std::int32_t x, std::int32_t y);

  // The drawn size: the image's (an animation's first frame's) size times the scale, truncated.
  std::int32_t GetWidth() const;
  std::int32_t GetHeight() const;

  void SetRotation(float angle) { m_Angle = angle; }
  float GetRotation() const { return m_Angle; }
  void SetScale(float x, float y) {
    m_ScaleX = x;
    m_ScaleY = y;
  }
  void SetScaleX(float x) { m_ScaleX = x; }
  void SetScaleY(float y) { m_ScaleY = y; }
  float GetScaleX() const { return m_ScaleX; }
  float GetScaleY() const { return m_ScaleY; }
  void SetMirrored(std::uint8_t mirrored) { m_Mirrored = mirrored; }
  std::uint8_t IsMirrored() const { return m_Mirrored; }
  std::uint8_t IsAnimationDone() const { return m_AnimState.stopped; }

  static constexpr std::int32_t kPositionLimit = 20000;

 protected:
  // The image whose size the sprite has.
  std::uint32_t SizeImage() const;

  float m_Angle = 0.0f;  // radians, counterclockwise on screen
  float m_ScaleX = 1.0f;
  float m_ScaleY = 1.0f;
  std::uint8_t m_Mirrored = 0;
};

class cSpriteManager {
 public:
  explicit cSpriteManager(cRenderer* renderer);
  ~cSpriteManager();
  cSpriteManager(const cSpriteManager&) = delete;
  cSpriteManager& operator=(const cSpriteManager&) = delete;

  // A new sprite under the next id (the number of sprites so far); the pointer stays valid until the
  // sprite is erased.
  cSprite* CreateSprite(std::uint32_t image);
  // Erases every sprite but sprite 0.
  void RemoveAllButDefault();
  std::size_t GetSpriteCount() const { return m_Sprites.size(); }

 private:
  cRenderer* m_Renderer;
  std::map<std::uint32_t, cSprite> m_Sprites;
};
