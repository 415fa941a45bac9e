/*
 * Builds a belt from a left end, an optional middle array and an optional right end, and marks the
 * map cells beneath it. The constructor picks images, creates the pieces, writes the cells and
 * only then places the pieces. Cells are written only during construction, so later changes of
 * direction or position affect just the drawn pieces and the stored values. LoadTextures must run
 * before a belt is built, because the image ids are copied from g_ConveyorImages.
 */
#include "world/objects/conveyor.h"

#include "core/base/globals.h"
#include "graphics/animation.h"
#include "graphics/renderer.h"
#include "graphics/texture_manager.h"
#include "graphics/tile_map.h"
#include "graphics/tile_size.h"
#include "world/collision/collision_manager.h"
#include "world/collision/collision_shape.h"

std::uint32_t g_ConveyorImages[6] = {0, 0, 0, 0, 0, 0};

namespace {
constexpr std::int16_t kLeftEndType = 161, kMiddleType = 162, kRightEndType = 163;
// The order must match the rows of the sheet, as LoadTextures cuts entry i at y = 32 * i:
// kLeftMiddle is 4 and lies at y 128.
enum { kRightLeftEnd, kRightMiddle, kRightRightEnd, kLeftLeftEnd, kLeftMiddle, kLeftRightEnd };

cTile* NewPiece(std::uint32_t image) {
  cTile* piece = new cTile(0, 0);
  piece->SetAnimated(1);
  piece->SetImage(image);
  return piece;
}
}  // namespace

cConveyor::cConveyor(std::int32_t x, std::int32_t y, std::int32_t length, std::int32_t direction)
    : m_Direction(direction) {
  m_Rect.x = x;
  m_Rect.y = y;
  // Clamped before anything uses it, since the width, the array size and the cell loop all depend
  // on m_Length.
  m_Length = length < 1 ? 1 : (length > kMaxLength ? kMaxLength : length);
  m_Rect.width = m_Length * kTileSize;
  m_Rect.height = kTileSize;
  // The pieces are aligned to the cell grid, while m_Rect keeps the requested corner. With
  // 32-pixel cells, x = 70 gives m_X = 64 but m_Rect.x = 70.
  m_X = CellOf(x) * kTileSize;
  m_Y = CellOf(y) * kTileSize;
  ChooseImages();

  const std::int32_t column = CellOf(x);
  const std::int32_t row = CellOf(y);
  m_LeftEnd = NewPiece(m_LeftImage);
  SetCell(column, row, kLeftEndType);
  // One cell has only the left end and two cells have both ends. A length of 5 from column c puts
  // the ends at c and c + 4 and three middles at c + 1 to c + 3.
  if (m_Length > 1) {
    m_RightEnd = NewPiece(m_RightImage);
    SetCell(column + m_Length - 1, row, kRightEndType);
  }
  if (m_Length > 2) {
    m_Middle = new cTile[static_cast<std::size_t>(m_Length - 2)];
    for (std::int32_t i = 0; i < m_Length - 2; ++i) {
      m_Middle[i].SetAnimated(1);
      m_Middle[i].SetImage(m_MiddleImage);
      SetCell(column + 1 + i, row, kMiddleType);
    }
  }
  PlacePieces();
}

cConveyor::~cConveyor() {
  delete m_LeftEnd;
  delete[] m_Middle;
  delete m_RightEnd;
}

void cConveyor::LoadTextures() {
  const std::uint32_t sheet = g_Renderer->GetTextureManager()->LoadTexture("conveyor_belt_tiles.png");
  cAnimationManager* animations = g_Renderer->GetAnimationManager();
  for (std::uint32_t i = 0; i < 6; ++i) {
    g_ConveyorImages[i] = animations->CreateStripAnimation(sheet, 8, 5, 32, 32, (i * 32) << 16);
  }
}

void cConveyor::ChooseImages() {
  const bool left = m_Direction == 0;
  m_LeftImage = g_ConveyorImages[left ? kLeftLeftEnd : kRightLeftEnd];
  m_MiddleImage = g_ConveyorImages[left ? kLeftMiddle : kRightMiddle];
  m_RightImage = g_ConveyorImages[left ? kLeftRightEnd : kRightRightEnd];
}

// Kept apart from ChooseImages because the constructor chooses the images before any piece exists.
// The right end and middle may be null on short belts.
void cConveyor::GiveImages() {
  m_LeftEnd->SetImage(m_LeftImage);
  if (m_RightEnd) m_RightEnd->SetImage(m_RightImage);
  for (std::int32_t i = 0; m_Middle && i < m_Length - 2; ++i) m_Middle[i].SetImage(m_MiddleImage);
}

void cConveyor::PlacePieces() {
  m_LeftEnd->SetPosition(m_X, m_Y);
  if (m_RightEnd) m_RightEnd->SetPosition(m_X + m_Length * kTileSize - kTileSize, m_Y);
  for (std::int32_t i = 0; m_Middle && i < m_Length - 2; ++i) {
    m_Middle[i].SetPosition(m_X + kTileSize + kTileSize * i, m_Y);
  }
}

void cConveyor::SetCell(std::int32_t column, std::int32_t row, std::int16_t shapeType) {
  cTile* cell = g_TileMap ? g_TileMap->GetCell(column, row) : nullptr;
  if (!cell) return;  // beyond the grid: the piece is drawn, but there is no cell to carry it
  cell->SetShape(g_CollisionManager ? g_CollisionManager->GetShape(shapeType) : nullptr);
  cell->SetSurface(m_Direction == 0 ? kSurfaceConveyorLeft : kSurfaceConveyorRight);
}

void cConveyor::Update() {
  m_LeftEnd->Update();
  if (m_RightEnd) m_RightEnd->Update();
  for (std::int32_t i = 0; m_Middle && i < m_Length - 2; ++i) m_Middle[i].Update();
}

void cConveyor::Render() {
  m_LeftEnd->Draw();
  if (m_RightEnd) m_RightEnd->Draw();
  for (std::int32_t i = 0; m_Middle && i < m_Length - 2; ++i) m_Middle[i].Draw();
}

void cConveyor::SetDirection(std::int32_t direction) {
  if (direction == m_Direction) return;
  m_Direction = direction;
  ChooseImages();
  GiveImages();
}

// Unlike the constructor, this takes the point as it is, without rounding it to a cell.
void cConveyor::SetPosition(const cPoint& point) {
  m_X = point.x;
  m_Y = point.y;
  m_Rect.x = point.x;
  m_Rect.y = point.y;
  PlacePieces();
}
