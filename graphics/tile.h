#pragma once
// One 32-pixel cell of the tile map, also used on its own as a picture: a tile type that picks its image
// from the tileset, a surface kind and a collision shape for the collision code.
#include <cstdint>

#include "graphics/drawable.h"

struct cCollisionShape;

class cTile : public cDrawable {
 public:
  // Types 0 .. 255 are drawn; 256 is an empty cell the player may draw in; 257 holds a drawn block.
  static constexpr std::int32_t kLastDrawnType = 255;
  static constexpr std::int32_t kEmptyType = 256;
  static constexpr std::int32_t kDrawnBlockType = 257;

  // Image from the tile map's type table (image 0 without one), in the world, not animated, no shape.
  // A default cell is cTile (0, 0).
  cTile(std::uint32_t id = 0, std::int32_t type = 0);
  ~cTile() override = default;
  cTile(const cTile&) = default;
  cTile& operator=(const cTile&) = default;

  // Steps the animation; a cell whose limited animation has finished vanishes and loses its shape.
  void Update() override;
  // Stores the image and takes its size.
  void SetImage(std::uint32_t image) override;
  cPoint GetPosition() const override;
  void SetPosition(std::int32_t x, std::int32_t y) override;
  void SetPosition2(std::int32_t x, std::int32_t y) override;
  std::int32_t GetX() const override;
  void SetX(std::int32_t x) override;
  std::int32_t GetY() const override;
  void SetY(std::int32_t y) override;
  void Draw() override;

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
  void TakeImageSize();

  std::int32_t m_Type;
  std::uint32_t m_Width = 32;
  std::uint32_t m_Height = 32;
  std::uint8_t m_Surface = 0;
  const cCollisionShape* m_Shape = nullptr;
};
