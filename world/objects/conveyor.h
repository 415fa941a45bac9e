#pragma once
// A horizontal conveyor belt in one row of the map: it gives its cells the belt shapes and a pushing
// surface kind (the collision code does the pushing) and draws its animated pieces.
#include <cstdint>

#include "core/base/value_types.h"
#include "graphics/tile.h"
#include "world/auto_list.h"

// The belt's animations, cut from "conveyor_belt_tiles.png", one row each: moving right the left end,
// middle and right end, then the same three moving left.
extern std::uint32_t g_ConveyorImages[6];

// The belt's rectangle in level pixels, its corner where the belt was asked for (not rounded to a cell).
struct cConveyorRect {
  std::int32_t x = 0, y = 0, width = 0, height = 0;
};

class cConveyor : public cAutoList<cConveyor> {
 public:
  // No belt is longer than the map is wide.
  static constexpr std::int32_t kMaxLength = 500;

  // A belt of length cells from (x, y) to the right; direction 0 moves to the left, any other value to
  // the right. A length below 1 makes one cell.
  cConveyor(std::int32_t x, std::int32_t y, std::int32_t length, std::int32_t direction);
  ~cConveyor() override;
  cConveyor(const cConveyor&) = delete;
  cConveyor& operator=(const cConveyor&) = delete;

  static void LoadTextures();

  // Steps the pieces' animations.
  void Update();
  void Render();

  std::int32_t GetDirection() const { return m_Direction; }
  cPoint GetPosition() const { return cPoint(m_X, m_Y); }
  cConveyorRect GetRect() const { return m_Rect; }
  std::int32_t GetLength() const { return m_Length; }
  // The pieces take the images of the new direction; the map cells keep their surface kind.
  void SetDirection(std::int32_t direction);
  // Moves the belt and its pieces; the map cells stay as they are.
  void SetPosition(const cPoint& point);

  const cTile* GetLeftEnd() const { return m_LeftEnd; }
  const cTile* GetRightEnd() const { return m_RightEnd; }
  const cTile* GetMiddle() const { return m_Middle; }

 private:
  // The three images of the current direction.
  void ChooseImages();
  void GiveImages();
  void PlacePieces();
  // Shape of the tile type and the belt's surface kind, for a cell inside the grid only.
  void SetCell(std::int32_t column, std::int32_t row, std::int16_t shapeType);

  std::int32_t m_Direction;
  std::int32_t m_X, m_Y;
  std::int32_t m_Length;
  cConveyorRect m_Rect;
  std::uint32_t m_LeftImage = 0, m_MiddleImage = 0, m_RightImage = 0;
  cTile* m_LeftEnd = nullptr;   // owned
  cTile* m_Middle = nullptr;    // owned, length - 2 pieces
  cTile* m_RightEnd = nullptr;  // owned
};
