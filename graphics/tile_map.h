#pragma once
// The level's grid of 32-pixel cells: a fixed working grid of 500 x 500 cells (the level uses its width x
// height of them) with each cell's type, surface kind and collision shape, one blank cell that resets
// it, the table from tile type to tileset image, and the two layers of the level baked once into
// static meshes when the level is loaded (the background drawn before the entities, the foreground after).
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/tile.h"

class cRenderer;
namespace plat {
class IMesh;
class ITexture;
}  // namespace plat

class cTileMap {
 public:
  static constexpr std::int32_t kGridSize = 500;  // columns and rows of the working grid
  static constexpr std::int32_t kCellCount = kGridSize * kGridSize;

  explicit cTileMap(cRenderer* renderer);
  ~cTileMap();
  cTileMap(const cTileMap&) = delete;
  cTileMap& operator=(const cTileMap&) = delete;

  // Publishes the map as g_TileMap, once, while that is still null.
  static void SetInstance(cTileMap* map);

  // Every working cell becomes a copy of the blank cell.
  void Reset();
  // Cuts the tileset into 8 x 8 types (16 x 16 when large is set).
  void LoadTileset(const std::string& fileName, std::uint8_t large);
  // The level's size in cells (kept within 1 .. 500); both layers get new, empty meshes for it.
  void SetSize(const std::int32_t* width, const std::int32_t* height);
  // The working cell (x, y) inside the level; beyond the level null, or with clamp the last column or row.
  cTile* GetTile(std::uint32_t x, std::uint32_t y, bool clamp);
  // The image of a tile type; 0 when the type is beyond the table.
  std::uint32_t GetTypeImage(const std::uint32_t* type) const;
  // Bakes the visible working cells, row by row, into the background (true) or foreground layer.
  void FillVertexBuffer(bool background);
  void DrawLayer0();
  void DrawLayer1();
  // Cell updates over the level: only the cells that animate, in memory order.
  void UpdateAll();
  // Tells the map that holds this cell in its grid (if any) that the cell starts to animate.
  static void NoteAnimated(const cTile* cell);

  // The working cell at (column, row) of the whole 500 x 500 grid, or null outside it. Collision, digging
  // and lines of sight read cells only through here.
  cTile* GetCell(std::int32_t column, std::int32_t row);
  const cTile* GetCell(std::int32_t column, std::int32_t row) const;

  std::uint32_t GetWidth() const { return m_Width; }
  std::uint32_t GetHeight() const { return m_Height; }
  std::uint32_t GetTriangleCount(bool background) const {
    return background ? m_BackgroundTriangles : m_ForegroundTriangles;
  }
  std::size_t GetTypeCount() const { return m_TypeImages.size(); }

 private:
  void DrawLayer(plat::IMesh* mesh, std::uint32_t triangles);
  bool Holds(const cTile* cell) const;
  void ReleaseMeshes();

  std::vector<cTile> m_Cells;  // column after column: cell (x, y) is entry x * 500 + y
  cRenderer* m_Renderer;
  std::vector<std::uint32_t> m_TypeImages;
  std::uint32_t m_Width = 1, m_Height = 1;
  cTile m_Blank;                        // the blank cell every working cell is reset to
  plat::ITexture* m_Tileset = nullptr;  // owned by the texture manager
  plat::IMesh* m_Background = nullptr;
  plat::IMesh* m_Foreground = nullptr;
  std::uint32_t m_BackgroundTriangles = 0;
  std::uint32_t m_ForegroundTriangles = 0;
  // Every grid cell that animates, by its entry in m_Cells (with cells that stopped since, dropped by the
  // next update); sorted and without repeats once m_AnimatedInOrder is set.
  std::vector<std::uint32_t> m_AnimatedCells;
  bool m_AnimatedInOrder = true;
};

extern cTileMap* g_TileMap;
