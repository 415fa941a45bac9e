#pragma once
// One 32-pixel cell of the tile map, also used on its own as a picture: a tile type that picks its image
// from the tileset, a surface kind and a collision shape for the collision code. A tile draws like any
// drawable, but the tile map holds a quarter of a million of them, so a tile stores only what a cell
// reads (type, image, position, size, colour, flags, shape); its id and animation playback live in a
// side record that pictures always have and map cells get only once they are animated.
#include <cstdint>
#include <memory>

#include "core/base/value_types.h"
#include "graphics/animation.h"
#include "graphics/drawable.h"

struct cCollisionShape;

class cTile {
 public:
  // Types 0 .. 255 are drawn; 256 is an empty cell the player may draw in; 257 holds a drawn block.
  static constexpr std::int32_t kLastDrawnType = 255;
  static constexpr std::int32_t kEmptyType = 256;
  static constexpr std::int32_t kDrawnBlockType = 257;
  static constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

  // Image from the tile map's type table (image 0 without one), in the world, not animated, no shape.
  // A default tile is cTile (0, 0).
  cTile(std::uint32_t id = 0, std::int32_t type = 0);
  // The same tile without a side record: what the tile map's cells are made from.
  static cTile Cell(std::int32_t type);
  ~cTile();
  cTile(const cTile& other);
  cTile& operator=(const cTile& other);

  // Steps the animation; a cell whose limited animation has finished vanishes and loses its shape.
  void Update();
  void Restart();
  void PauseAnimation();
  void ResumeAnimation();
  // Stores the image and takes its size.
  void SetImage(std::uint32_t image);
  std::uint32_t GetImage() const { return m_Image; }
  std::uint32_t GetId() const;
  cPoint GetPosition() const { return cPoint(m_X, m_Y); }
  void SetPosition(std::int32_t x, std::int32_t y) {
    m_X = x;
    m_Y = y;
  }
  void SetPosition2(std::int32_t x, std::int32_t y) { SetPosition(x, y); }
  std::int32_t GetX() const { return m_X; }
  void SetX(std::int32_t x) { m_X = x; }
  std::int32_t GetY() const { return m_Y; }
  void SetY(std::int32_t y) { m_Y = y; }
  std::uint32_t GetColour() const { return m_Colour; }
  void SetColour(std::uint32_t colour) { m_Colour = colour; }
  std::uint8_t IsVisible() const { return m_Visible; }
  void SetVisible(std::uint8_t visible) { m_Visible = visible; }
  std::uint8_t IsInWorld() const { return m_InWorld; }
  void SetInWorld(std::uint8_t inWorld) { m_InWorld = inWorld; }
  std::uint8_t IsAnimated() const { return m_Animated; }
  void SetAnimated(std::uint8_t animated);
  cAnimState& GetAnimState();
  const cAnimState& GetAnimState() const;
  void Draw();

  // The type and the image of that type from the tile map's table.
  void SetType(std::uint32_t type);
  std::int32_t GetType() const { return m_Type; }
  // The collision manager's shape of the type (the empty shape above 255).
  void UpdateShape();
  // The empty shape (the shape of type 256).
  void ClearShape();
  void SetShape(const cCollisionShape* shape) { m_Shape = shape; }
  const cCollisionShape* GetShape() const { return m_Shape; }
  // A shape with at least one edge.
  bool HasShape() const;

  std::uint8_t GetSurface() const { return m_Surface; }
  void SetSurface(std::uint8_t surface) { m_Surface = surface; }
  std::uint32_t GetWidth() const { return m_Width; }
  std::uint32_t GetHeight() const { return m_Height; }

 private:
  struct cExtra;
  struct cCellTag {};
  cTile(cCellTag, std::int32_t type);
  void TakeImageSize();
  cExtra& Extra();

  std::int32_t m_Type;
  std::uint32_t m_Image = 0;
  std::int32_t m_X = 0;
  std::int32_t m_Y = 0;
  std::uint32_t m_Width = 32;
  std::uint32_t m_Height = 32;
  std::uint32_t m_Colour = kWhite;
  std::uint8_t m_Visible = 1;
  std::uint8_t m_InWorld = 1;
  std::uint8_t m_Animated = 0;
  std::uint8_t m_Surface = 0;
  const cCollisionShape* m_Shape = nullptr;
  std::unique_ptr<cExtra> m_Extra;  // the id and animation playback; null for a cell that never animated
};
