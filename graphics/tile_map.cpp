/*
 * Owns a fixed grid of tiles, cuts the tileset into one image per type, bakes visible cells into
 * two meshes and steps the animated cells. The tileset is loaded before types are set, because a
 * tile looks its image up at that moment. SetSize creates empty meshes, FillVertexBuffer copies
 * the cells into one of them, and the draw calls show that copy, so later changes to cells appear
 * only after another fill. Cells that start animating are listed by index, so an update need not
 * scan the grid.
 */
#include "graphics/tile_map.h"

#include <algorithm>

#include "graphics/colours.h"
#include "graphics/renderer.h"
#include "graphics/texture_manager.h"
#include "platform/graphics_device.h"

cTileMap* g_TileMap = nullptr;

namespace {
constexpr std::size_t kVerticesPerCell = 6;
// The two triangles of a cell, as corners of the built quad (top left, top right, bottom right, bottom left).
constexpr int kCellCorners[kVerticesPerCell] = {0, 1, 2, 0, 2, 3};

// The lower limit of 1 keeps m_Width - 1 and m_Height - 1 from wrapping in GetTile.
std::int32_t Clamp(std::int32_t value) { return std::min(std::max(value, 1), cTileMap::kGridSize); }

// The maps alive, so that a cell starting to animate finds the grid it is part of.
std::vector<cTileMap*>& LiveMaps() {
  // A static inside the function is made on first use, so it exists even for a map constructed
  // during program start.
  static std::vector<cTileMap*> maps;
  return maps;
}
}  // namespace

cTileMap::cTileMap(cRenderer* renderer)
    : m_Cells(kCellCount, cTile::Cell(0)), m_Renderer(renderer), m_Blank(cTile::Cell(0)) {
  m_Blank.SetVisible(0);
  m_Blank.SetAnimated(0);
  m_Blank.SetColour(kWhite);
  LiveMaps().push_back(this);
}

// The map leaves the list so that NoteAnimated cannot reach a destroyed grid. The global pointer
// is cleared only if it names this map.
cTileMap::~cTileMap() {
  std::vector<cTileMap*>& maps = LiveMaps();
  maps.erase(std::remove(maps.begin(), maps.end(), this), maps.end());
  ReleaseMeshes();
  if (g_TileMap == this) g_TileMap = nullptr;
}

void cTileMap::SetInstance(cTileMap* map) {
  // The first map set stays until it is destroyed; later calls change nothing.
  if (!g_TileMap) g_TileMap = map;
}

void cTileMap::Reset() {
  // Cells are assigned in place, so pointers to them stay valid. The blank tile has no side
  // record, so each cell drops its own.
  std::fill(m_Cells.begin(), m_Cells.end(), m_Blank);
  m_AnimatedCells.clear();
  m_AnimatedInOrder = true;
}

bool cTileMap::Holds(const cTile* cell) const {
  // Compared as addresses: a tile outside the grid is no cell of it.
  const auto at = reinterpret_cast<std::uintptr_t>(cell);
  const auto first = reinterpret_cast<std::uintptr_t>(m_Cells.data());
  return at >= first && at < first + m_Cells.size() * sizeof(cTile);
}

// A tile in no living map, such as one used as a picture, is ignored. The index is simply
// appended; sorting and removing duplicates wait for UpdateAll.
void cTileMap::NoteAnimated(const cTile* cell) {
  for (cTileMap* map : LiveMaps()) {
    if (!map->Holds(cell)) continue;
    map->m_AnimatedCells.push_back(static_cast<std::uint32_t>(cell - map->m_Cells.data()));
    map->m_AnimatedInOrder = false;
    return;
  }
}

void cTileMap::LoadTileset(const std::string& fileName, std::uint8_t large) {
  cTextureManager* textures = m_Renderer ? m_Renderer->GetTextureManager() : nullptr;
  // Emptied first, so without a texture manager each type falls back to image 0.
  m_TypeImages.clear();
  if (!textures) return;
  const std::uint32_t texture = textures->LoadTexture(fileName);
  m_Tileset = textures->GetTexture(texture);
  const int n = large ? 16 : 8;
  const float step = 1.0f / static_cast<float>(n);
  // Images are added row by row, so a type is row x n + column. In the small set type 10 is row 1,
  // column 2: left 0.25, top 0.125. The large set has 256 types, the small one 64.
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const float left = static_cast<float>(c) * step;
      const float top = static_cast<float>(r) * step;
      m_TypeImages.push_back(textures->CreateImage(texture, cUVRect(left, left + step, top, top + step)));
    }
  }
}

void cTileMap::ReleaseMeshes() {
  // A mesh that could not be made is null: there is nothing to release.
  if (m_Background) m_Background->Release();
  if (m_Foreground) m_Foreground->Release();
  m_Background = m_Foreground = nullptr;
  m_BackgroundTriangles = m_ForegroundTriangles = 0;
}

// Each mesh has room for every cell being visible: 100 x 50 cells need 30000 vertices. The old
// meshes go first, even when there is no device to make new ones.
void cTileMap::SetSize(const std::int32_t* width, const std::int32_t* height) {
  // Bigger levels than the grid cannot be held; keeping the size inside it keeps every bake inside it.
  m_Width = static_cast<std::uint32_t>(Clamp(*width));
  m_Height = static_cast<std::uint32_t>(Clamp(*height));
  ReleaseMeshes();
  plat::IGraphicsDevice* device = m_Renderer ? m_Renderer->GetDevice() : nullptr;
  if (!device) return;
  const std::size_t vertices = static_cast<std::size_t>(m_Width) * m_Height * kVerticesPerCell;
  m_Background = device->CreateMesh(vertices);
  m_Foreground = device->CreateMesh(vertices);
}

cTile* cTileMap::GetTile(std::uint32_t x, std::uint32_t y, bool clamp) {
  if (x >= m_Width) {
    if (!clamp) return nullptr;
    x = m_Width - 1;
  }
  if (y >= m_Height) {
    if (!clamp) return nullptr;
    y = m_Height - 1;
  }
  // Cells lie column after column with a stride of kGridSize, not the level's height, so changing
  // the level's size moves no cell. FillVertexBuffer and UpdateAll rely on the same layout.
  return &m_Cells[static_cast<std::size_t>(x) * kGridSize + y];
}

// Bounded by the whole grid and not by the level's size, unlike GetTile, so cells outside the
// level can be reached too.
cTile* cTileMap::GetCell(std::int32_t column, std::int32_t row) {
  if (column < 0 || row < 0 || column >= kGridSize || row >= kGridSize) return nullptr;
  return &m_Cells[static_cast<std::size_t>(column) * kGridSize + static_cast<std::size_t>(row)];
}

const cTile* cTileMap::GetCell(std::int32_t column, std::int32_t row) const {
  return const_cast<cTileMap*>(this)->GetCell(column, row);
}

std::uint32_t cTileMap::GetTypeImage(const std::uint32_t* type) const {
  return *type < m_TypeImages.size() ? m_TypeImages[*type] : 0;
}

// Both layers are baked from the same cells, so a layer shows what the cells held when it was
// filled.
void cTileMap::FillVertexBuffer(bool background) {
  plat::IMesh* mesh = background ? m_Background : m_Foreground;
  std::uint32_t& triangles = background ? m_BackgroundTriangles : m_ForegroundTriangles;
  // Zeroed before the lock, so a failed fill cannot leave the count of an earlier one.
  triangles = 0;
  // A layer whose mesh could not be made or locked stays empty and draws nothing.
  plat::Vertex* out = mesh ? mesh->Lock() : nullptr;
  if (!out) return;
  cTextureManager* textures = m_Renderer ? m_Renderer->GetTextureManager() : nullptr;
  std::uint32_t k = 0;
  for (std::uint32_t y = 0; y < m_Height; ++y) {
    for (std::uint32_t x = 0; x < m_Width; ++x) {
      const cTile& cell = m_Cells[static_cast<std::size_t>(x) * kGridSize + y];
      if (!cell.IsVisible()) continue;
      const cImage image = textures ? textures->GetImage(cell.GetImage()) : cImage();
      plat::Rect dest;
      dest.left = cell.GetX();
      dest.top = cell.GetY();
      dest.right = dest.left + static_cast<std::int32_t>(image.width);
      dest.bottom = dest.top + static_cast<std::int32_t>(image.height);
      plat::Vertex quad[4];
      cRenderer::BuildQuad(quad, image.rect, dest, cell.GetColour(), 0);
      // k counts visible cells only, which packs the vertices without gaps: the third visible cell
      // fills vertices 12 to 17. It cannot pass width x height, the number the mesh was sized for.
      plat::Vertex* cellVertices = out + static_cast<std::size_t>(k) * kVerticesPerCell;
      for (std::size_t v = 0; v < kVerticesPerCell; ++v) cellVertices[v] = quad[kCellCorners[v]];
      ++k;
    }
  }
  mesh->Unlock();
  triangles = 2 * k;
}

void cTileMap::DrawLayer(plat::IMesh* mesh, std::uint32_t triangles) {
  if (!mesh || triangles == 0 || !m_Renderer) return;
  plat::IGraphicsDevice* device = m_Renderer->GetDevice();
  if (!device) return;
  // One texture is bound for the whole layer, so cells show properly only with images cut from the
  // tileset.
  m_Renderer->BindTexture(m_Tileset);
  device->DrawMesh(mesh, static_cast<int>(triangles));
}

void cTileMap::DrawLayer0() { DrawLayer(m_Background, m_BackgroundTriangles); }

void cTileMap::DrawLayer1() { DrawLayer(m_Foreground, m_ForegroundTriangles); }

void cTileMap::UpdateAll() {
  if (!m_AnimatedInOrder) {
    // Sorting makes the update order depend on the cells' places and not on when they were noted;
    // it also brings duplicates together, as unique requires. Without that a cell noted twice
    // would step twice in one pass.
    std::sort(m_AnimatedCells.begin(), m_AnimatedCells.end());
    m_AnimatedCells.erase(std::unique(m_AnimatedCells.begin(), m_AnimatedCells.end()), m_AnimatedCells.end());
    m_AnimatedInOrder = true;
  }
  // Cells that stopped animating leave the list; cells noted during the pass stay after it.
  const std::size_t count = m_AnimatedCells.size();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t index = m_AnimatedCells[i];
    cTile& cell = m_Cells[index];
    if (!cell.IsAnimated()) continue;
    // kept is never ahead of i, so this overwrites no entry still to be read.
    m_AnimatedCells[kept++] = index;
    // The division gives the column and the remainder the row. An animated cell outside the level
    // is not stepped but stays listed, so it resumes if the level grows.
    if (index / kGridSize < m_Width && index % kGridSize < m_Height) cell.Update();
  }
  // Removes only the gap between the kept entries and the old end. With 5 entries, 3 kept and 1
  // added meanwhile, entries 3 and 4 go and the new one moves down behind the kept ones.
  m_AnimatedCells.erase(m_AnimatedCells.begin() + static_cast<std::ptrdiff_t>(kept),
                        m_AnimatedCells.begin() + static_cast<std::ptrdiff_t>(count));
}
