// The tile map: the cell grids, the type table, the two baked layers and how they draw.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/base/globals.h"
#include "graphics/animation.h"
#include "graphics/renderer.h"
#include "graphics/texture_manager.h"
#include "graphics/tile.h"
#include "graphics/tile_map.h"
#include "platform/matrix.h"
#include "platform/platform.h"
#include "platform/raster/soft_mesh.h"
#include "support/game_test.h"
#include "world/collision/collision_manager.h"

namespace {

// The headless device, passed through, except that making or locking meshes can be made to fail; it keeps
// the meshes it made so that tests can read what was baked.
class FlakyDevice : public plat::IGraphicsDevice {
 public:
  class LockFails : public plat::IMesh {
   public:
    explicit LockFails(std::size_t capacity) : m_Capacity(capacity) {}
    std::size_t Capacity() const override { return m_Capacity; }
    plat::Vertex* Lock() override { return nullptr; }
    void Unlock() override {}
    void Release() override { delete this; }

   private:
    std::size_t m_Capacity;
  };

  plat::HResult Reset() override { return inner->Reset(); }
  plat::HResult Clear(plat::Argb colour) override { return inner->Clear(colour); }
  plat::HResult BeginScene() override { return inner->BeginScene(); }
  plat::HResult EndScene() override { return inner->EndScene(); }
  plat::HResult Present() override { return inner->Present(); }
  void SetTransform(plat::TransformKind kind, const plat::Mat4& m) override { inner->SetTransform(kind, m); }
  plat::Mat4 GetTransform(plat::TransformKind kind) const override { return inner->GetTransform(kind); }
  void SetTexture(plat::ITexture* texture) override { inner->SetTexture(texture); }
  plat::HResult DrawTriangleFan(const plat::Vertex* v, int n) override { return inner->DrawTriangleFan(v, n); }
  plat::HResult DrawTriangleList(const plat::Vertex* v, int n) override { return inner->DrawTriangleList(v, n); }
  plat::HResult DrawLineList(const plat::Vertex* v, int n) override { return inner->DrawLineList(v, n); }
  plat::HResult DrawScreenPixels(const std::uint32_t* pixels, int w, int h, int pitch, int x, int y,
                                 const plat::Rect& clip, plat::Argb colour) override {
    return inner->DrawScreenPixels(pixels, w, h, pitch, x, y, clip, colour);
  }
  plat::IMesh* CreateMesh(std::size_t capacity) override {
    if (failCreate) return nullptr;
    plat::IMesh* mesh = failLock ? new LockFails(capacity) : inner->CreateMesh(capacity);
    made.push_back(mesh);
    return mesh;
  }
  plat::HResult DrawMesh(plat::IMesh* mesh, int count) override {
    ++meshDraws;
    return inner->DrawMesh(mesh, count);
  }
  plat::ITexture* CreateTexture(plat::Image image) override { return inner->CreateTexture(std::move(image)); }
  void ReadBack(std::vector<std::uint32_t>& out) const override { inner->ReadBack(out); }
  bool WritePng(const std::string& path) const override { return inner->WritePng(path); }
  std::uint64_t PresentCount() const override { return inner->PresentCount(); }
  void SetFrameLogDepth(std::size_t depth) override { inner->SetFrameLogDepth(depth); }
  const std::deque<plat::PresentedFrame>& FrameLog() const override { return inner->FrameLog(); }

  // The vertices of a mesh this device made through the headless device.
  const plat::Vertex* Vertices(std::size_t index) const {
    auto* soft = dynamic_cast<const plat::raster::SoftMesh*>(made.at(index));
    return soft ? soft->Vertices() : nullptr;
  }

  plat::IGraphicsDevice* inner = nullptr;
  bool failCreate = false;
  bool failLock = false;
  int meshDraws = 0;
  std::vector<plat::IMesh*> made;
};

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

// The device as a base of its own, so that it is made before the game and outlives it: the game releases
// its meshes through it.
struct FlakyDeviceFirst {
  FlakyDevice device;
};

class TileMap : protected FlakyDeviceFirst, public GameTest {
 protected:
  void SetUp() override {
    device.inner = game.platform.graphics.get();
    plat::Platform bundle = game.platform.Bundle();
    bundle.graphics = &device;
    plat::Install(bundle);
    ASSERT_NO_FATAL_FAILURE(GameTest::SetUp());
    ASSERT_NE(g_TileMap, nullptr);
    map = g_TileMap;
    textures = g_Renderer->GetTextureManager();
  }

  // The level loader's steps for the first grid (types by row, 256 for an empty cell), baked as the
  // foreground layer.
  void LoadForeground(const std::vector<std::vector<int>>& rows, std::uint8_t large = 1) {
    map->Reset();
    map->LoadTileset("grass_tiles.png", large);
    const std::int32_t height = static_cast<std::int32_t>(rows.size());
    const std::int32_t width = static_cast<std::int32_t>(rows[0].size());
    device.made.clear();
    map->SetSize(&width, &height);
    for (std::int32_t y = 0; y < height; ++y) {
      for (std::int32_t x = 0; x < width; ++x) {
        cTile* cell = map->GetTile(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), false);
        const int type = rows[y][x];
        cell->SetVisible(type < 256 ? 1 : 0);
        cell->SetType(static_cast<std::uint32_t>(type));
        cell->SetPosition(32 * x, 32 * y);
      }
    }
    map->FillVertexBuffer(false);
  }

  // A frame through the camera at (camX, camY), drawing what draw() draws, read back.
  template <typename Draw>
  std::vector<std::uint32_t> Frame(std::int32_t camX, std::int32_t camY, Draw draw) {
    plat::Mat4 world = plat::MatrixTranslation(static_cast<float>(-camX), static_cast<float>(camY), 0.0f);
    world.m[1][1] = -1.0f;
    g_Renderer->SetWorldTransform(world);
    g_Renderer->BeginFrame(true, &kWhite);
    draw();
    g_Renderer->EndFrame(true);
    std::vector<std::uint32_t> pixels;
    device.ReadBack(pixels);
    return pixels;
  }

  static std::uint32_t At(const std::vector<std::uint32_t>& pixels, int x, int y) {
    return pixels[static_cast<std::size_t>(y) * plat::kFrameWidth + x];
  }

  cTileMap* map = nullptr;
  cTextureManager* textures = nullptr;
};

TEST_F(TileMap, BakesVisibleCellsInRowOrder) {
  // A 3 x 2 level whose first grid has exactly two visible cells, (2, 0) and (0, 1).
  LoadForeground({{256, 256, 5}, {9, 256, 256}}, 0);
  EXPECT_EQ(map->GetTriangleCount(false), 4u);
  EXPECT_EQ(map->GetTriangleCount(true), 0u);
  ASSERT_EQ(device.made.size(), 2u);
  const plat::Vertex* v = device.Vertices(1);  // background first, then foreground
  ASSERT_NE(v, nullptr);
  // Cell (2, 0): top-left, top-right, bottom-right, top-left, bottom-right, bottom-left, shifted by half a
  // pixel; the image of type 5 is column 5 of the first row of an 8 x 8 tileset.
  const float xs[6] = {63.5f, 127.5f, 127.5f, 63.5f, 127.5f, 63.5f};
  const float ys[6] = {-0.5f, -0.5f, 63.5f, -0.5f, 63.5f, 63.5f};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(v[i].x, xs[i]) << i;
    EXPECT_EQ(v[i].y, ys[i]) << i;
    EXPECT_EQ(v[i].argb, kWhite);
  }
  EXPECT_FLOAT_EQ(v[0].u, 5.0f / 8.0f);
  EXPECT_FLOAT_EQ(v[1].u, 6.0f / 8.0f);
  EXPECT_FLOAT_EQ(v[2].v, 1.0f / 8.0f);
  // Then cell (0, 1).
  EXPECT_EQ(v[6].x, -0.5f);
  EXPECT_EQ(v[6].y, 31.5f);
  EXPECT_FLOAT_EQ(v[6].u, 1.0f / 8.0f);
  EXPECT_FLOAT_EQ(v[6].v, 1.0f / 8.0f);
}

TEST_F(TileMap, ACellBakesAtItsImagesSize) {
  LoadForeground({{3}}, 1);
  const std::uint32_t texture = textures->LoadTexture("grass_tiles.png");
  const float w = static_cast<float>(textures->GetTextureWidth(texture));
  const float h = static_cast<float>(textures->GetTextureHeight(texture));
  map->GetTile(0, 0, false)->SetImage(textures->CreateImage(texture, cUVRect(0.0f, 48.0f / w, 0.0f, 32.0f / h)));
  map->FillVertexBuffer(false);
  const plat::Vertex* v = device.Vertices(1);
  EXPECT_EQ(v[1].x - v[0].x, 48.0f);
  EXPECT_EQ(v[5].y - v[0].y, 32.0f);
}

// An image cut backwards (as from a sheet smaller than the frames cut from it) has a negative size; a tile
// takes it as empty rather than as a huge unsigned size.
TEST_F(TileMap, ATileTakesABackwardsCutImageAsEmpty) {
  const std::uint32_t texture = textures->LoadTexture("grass_tiles.png");
  cTile tile(0, 0);
  tile.SetImage(textures->CreateImage(texture, cUVRect(0.75f, 0.25f, 0.5f, 0.0f)));
  EXPECT_LT(textures->GetImageWidth(tile.GetImage()), 0.0f);
  EXPECT_EQ(tile.GetWidth(), 0u);
  EXPECT_EQ(tile.GetHeight(), 0u);
}

TEST_F(TileMap, TheLayerDrawsTheCellsImagesThroughTheCamera) {
  LoadForeground({{17, 18, 256}, {256, 33, 34}}, 1);
  const auto layer = Frame(0, 0, [this] { map->DrawLayer1(); });
  // The same pictures drawn one by one as images.
  const auto images = Frame(0, 0, [this] {
    const std::uint32_t types[4] = {17, 18, 33, 34};
    const std::int32_t xs[4] = {0, 32, 32, 64};
    const std::int32_t ys[4] = {0, 0, 32, 32};
    for (int i = 0; i < 4; ++i) {
      textures->DrawImage(map->GetTypeImage(&types[i]), xs[i], ys[i], kWhite, 0.0f, 1.0f, 1.0f, 0);
    }
  });
  EXPECT_EQ(layer, images);
  EXPECT_EQ(At(layer, 80, 10), kWhite);  // (2, 0) is empty
  // With the camera 10 pixels right and 5 down the picture moves 10 left and 5 up.
  const auto moved = Frame(10, 5, [this] { map->DrawLayer1(); });
  for (int y = 0; y < 50; y += 7) {
    for (int x = 0; x < 80; x += 7) EXPECT_EQ(At(moved, x, y), At(layer, x + 10, y + 5)) << x << "," << y;
  }
  // Later changes of the cells do not change the baked picture.
  map->GetTile(0, 0, false)->SetVisible(0);
  map->Reset();
  EXPECT_EQ(Frame(0, 0, [this] { map->DrawLayer1(); }), layer);
  EXPECT_EQ(map->GetTriangleCount(false), 8u);
}

TEST_F(TileMap, AMeshThatCannotBeMadeOrLockedDrawsNothing) {
  for (int mode = 0; mode < 2; ++mode) {
    device.failCreate = mode == 0;
    device.failLock = mode == 1;
    LoadForeground({{17, 18}, {33, 34}});
    map->FillVertexBuffer(true);
    EXPECT_EQ(map->GetTriangleCount(false), 0u) << mode;
    EXPECT_EQ(map->GetTriangleCount(true), 0u) << mode;
    const int draws = device.meshDraws;
    const auto frame = Frame(0, 0, [this] {
      map->DrawLayer0();
      map->DrawLayer1();
    });
    EXPECT_EQ(device.meshDraws, draws);
    EXPECT_EQ(At(frame, 10, 10), kWhite);
    // Resizing again releases what there is and nothing more.
    const std::int32_t size = 4;
    map->SetSize(&size, &size);
  }
  device.failCreate = device.failLock = false;
  // A fresh map has no meshes to release before its first size.
  cTileMap fresh(g_Renderer);
  const std::int32_t w = 3, h = 2;
  fresh.SetSize(&w, &h);
  fresh.GetTile(1, 1, false)->SetPosition(32, 32);
  fresh.FillVertexBuffer(true);
  EXPECT_EQ(fresh.GetTriangleCount(true), 12u);  // a new map's cells are visible
}

TEST_F(TileMap, GetTileClampsOrRefusesOutsideTheLevel) {
  const std::int32_t w = 40, h = 30;
  map->SetSize(&w, &h);
  EXPECT_EQ(map->GetTile(500, 0, true), map->GetCell(39, 0));
  EXPECT_EQ(map->GetTile(500, 0, false), nullptr);
  EXPECT_EQ(map->GetTile(0, 30, false), nullptr);
  EXPECT_EQ(map->GetTile(0, 30, true), map->GetCell(0, 29));
  EXPECT_EQ(map->GetTile(static_cast<std::uint32_t>(-1), 5, true), map->GetCell(39, 5));
  EXPECT_EQ(map->GetTile(39, 29, false), map->GetCell(39, 29));
  // Sizes outside 1 .. 500 are kept inside the grid.
  const std::int32_t big = 600, none = 0;
  map->SetSize(&big, &none);
  EXPECT_EQ(map->GetWidth(), 500u);
  EXPECT_EQ(map->GetHeight(), 1u);
}

TEST_F(TileMap, TheCellAccessorCoversExactlyTheGrid) {
  EXPECT_EQ(map->GetCell(-1, 0), nullptr);
  EXPECT_EQ(map->GetCell(0, -1), nullptr);
  EXPECT_EQ(map->GetCell(500, 0), nullptr);
  EXPECT_EQ(map->GetCell(0, 500), nullptr);
  EXPECT_EQ(map->GetCell(-2147483647 - 1, 3), nullptr);
  ASSERT_NE(map->GetCell(499, 499), nullptr);
  EXPECT_EQ(map->GetCell(499, 499), map->GetCell(0, 0) + 499 * 500 + 499);  // column after column
  EXPECT_EQ(cCollisionManager::CellShape(500, 10), nullptr);
  EXPECT_EQ(cCollisionManager::CellSurface(-1, -1), kSurfacePlain);
}

TEST_F(TileMap, TypeTableFromTheTileset) {
  const std::uint32_t t0 = 0, t63 = 63, t64 = 64, t255 = 255;
  EXPECT_EQ(map->GetTypeImage(&t0), 0u);  // no tileset yet
  map->LoadTileset("grass_tiles.png", 0);
  EXPECT_EQ(map->GetTypeCount(), 64u);
  EXPECT_NE(map->GetTypeImage(&t63), 0u);
  EXPECT_EQ(map->GetTypeImage(&t64), 0u);
  const cImage last = textures->GetImage(map->GetTypeImage(&t63));
  EXPECT_FLOAT_EQ(last.rect.left, 7.0f / 8.0f);
  EXPECT_FLOAT_EQ(last.rect.top, 7.0f / 8.0f);
  map->LoadTileset("grass_tiles.png", 1);
  EXPECT_EQ(map->GetTypeCount(), 256u);
  EXPECT_NE(map->GetTypeImage(&t255), 0u);
  EXPECT_EQ(textures->GetImage(map->GetTypeImage(&t255)).width, 32.0f);
}

TEST_F(TileMap, ResetBlanksEveryCell) {
  cTile* cell = map->GetCell(7, 9);
  cell->SetType(176);
  cell->UpdateShape();
  cell->SetSurface(kSurfaceBreakBlock);
  cell->SetColour(0xFF123456u);
  map->Reset();
  EXPECT_EQ(cell->GetType(), 0);
  EXPECT_EQ(cell->GetShape(), nullptr);
  EXPECT_FALSE(cell->HasShape());
  EXPECT_EQ(cell->GetSurface(), kSurfacePlain);
  EXPECT_EQ(cell->IsVisible(), 0);
  EXPECT_EQ(cell->GetColour(), kWhite);
  // The empty drawable cell and the drawn-block cell both get the empty shape.
  for (std::uint32_t type : {256u, 257u}) {
    cell->SetType(type);
    cell->UpdateShape();
    ASSERT_NE(cell->GetShape(), nullptr);
    EXPECT_FALSE(cell->HasShape());
  }
}

TEST_F(TileMap, TypesAbove255AreNeverDrawnAsPictures) {
  map->LoadTileset("grass_tiles.png", 1);
  cTile drawn(0, 17);
  cTile empty(0, 256);
  empty.SetImage(drawn.GetImage());
  EXPECT_EQ(empty.IsVisible(), 1);
  const auto none = Frame(0, 0, [&] { empty.Draw(); });
  EXPECT_EQ(At(none, 16, 16), kWhite);
  const auto some = Frame(0, 0, [&] { drawn.Draw(); });
  EXPECT_NE(some, none);
}

TEST_F(TileMap, UpdateAllStepsTheCellsOfTheLevelOnly) {
  map->LoadTileset("grass_tiles.png", 1);
  const std::uint32_t type = 5;
  cAnimationManager* animations = g_Renderer->GetAnimationManager();
  const std::uint32_t once = animations->AddAnimation({map->GetTypeImage(&type)}, 1);
  animations->SetLoopLimit(once, 0);
  const std::int32_t w = 3, h = 2;
  map->SetSize(&w, &h);
  for (cTile* cell : {map->GetCell(2, 1), map->GetCell(3, 1)}) {
    cell->SetVisible(1);
    cell->SetImage(once);
    cell->SetAnimated(1);
    cell->Restart();
    cell->SetType(176);
    cell->UpdateShape();
    cell->SetImage(once);
  }
  for (int i = 0; i < 5; ++i) {
    game.platform.clock.AdvanceSeconds(0.01);
    map->UpdateAll();
  }
  // Inside the level the finished cell vanishes from sight and collision; column 3 is outside it.
  EXPECT_EQ(map->GetCell(2, 1)->IsVisible(), 0);
  EXPECT_EQ(map->GetCell(2, 1)->GetShape(), nullptr);
  EXPECT_EQ(map->GetCell(3, 1)->IsVisible(), 1);
  EXPECT_TRUE(map->GetCell(3, 1)->HasShape());
}

// The update visits the cells that animate however they came to: set after the level's load, copied in
// from a picture, or set again after a stop; a cell that stops, and every cell after a reset, stays put.
TEST_F(TileMap, UpdateAllFollowsTheCellsThatAnimate) {
  LoadForeground({{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}});
  const std::uint32_t types[2] = {5, 40};
  cAnimationManager* animations = g_Renderer->GetAnimationManager();
  const std::uint32_t twoFrames =
      animations->AddAnimation({map->GetTypeImage(&types[0]), map->GetTypeImage(&types[1])}, 10);
  const auto animate = [&](cTile* cell) {
    cell->SetImage(twoFrames);
    cell->SetAnimated(1);
    cell->Restart();
  };
  cTile picture(7, 0);
  animate(&picture);
  cTile* set = map->GetCell(3, 2);
  cTile* copied = map->GetCell(0, 1);
  cTile* stopped = map->GetCell(1, 0);
  cTile* again = map->GetCell(2, 2);
  animate(set);
  *copied = picture;
  animate(stopped);
  animate(again);
  map->UpdateAll();
  stopped->SetAnimated(0);
  again->SetAnimated(0);
  again->SetAnimated(1);
  cTile* const all[] = {set, copied, stopped, again};
  std::vector<std::uint32_t> frames;
  for (int step = 0; step < 3; ++step) {
    game.platform.clock.AdvanceSeconds(0.0105);
    map->UpdateAll();
    for (const cTile* cell : all) frames.push_back(cell->GetAnimState().frame);
  }
  EXPECT_EQ(frames, (std::vector<std::uint32_t>{1, 1, 0, 1, 0, 0, 0, 0, 1, 1, 0, 1}));

  map->Reset();
  animate(map->GetCell(1, 1));
  const std::uint32_t before = set->GetAnimState().frame;
  game.platform.clock.AdvanceSeconds(0.0105);
  map->UpdateAll();
  EXPECT_EQ(set->GetAnimState().frame, before) << "a reset cell is not animated";
  EXPECT_EQ(map->GetCell(1, 1)->GetAnimState().frame, 1u) << "a cell animated after the reset steps";
}

// A picture tile keeps its id and playback through copies (each copy plays on by itself) and draws its
// current frame where it stands; a cell that animated is plain again after a reset.
TEST_F(TileMap, TilesKeepIdAndPlaybackThroughCopies) {
  map->LoadTileset("grass_tiles.png", 1);
  const std::uint32_t types[2] = {5, 40};
  cAnimationManager* animations = g_Renderer->GetAnimationManager();
  const std::uint32_t twoFrames =
      animations->AddAnimation({map->GetTypeImage(&types[0]), map->GetTypeImage(&types[1])}, 10);
  cTile picture(7, 0);
  picture.SetImage(twoFrames);
  picture.SetAnimated(1);
  picture.Restart();
  game.platform.clock.AdvanceSeconds(0.015);
  picture.Update();
  ASSERT_EQ(picture.GetAnimState().frame, 1u);

  cTile copy(picture);
  cTile assigned = cTile::Cell(3);
  assigned = picture;
  for (const cTile* tile : {&copy, &assigned}) {
    EXPECT_EQ(tile->GetId(), 7u);
    EXPECT_EQ(tile->GetAnimState().frame, 1u);
    EXPECT_EQ(tile->IsAnimated(), 1);
  }
  game.platform.clock.AdvanceSeconds(0.01);
  copy.Update();
  EXPECT_EQ(copy.GetAnimState().frame, 0u);
  EXPECT_EQ(picture.GetAnimState().frame, 1u);

  picture.SetPosition(40, 8);
  EXPECT_EQ(picture.GetImage(), twoFrames);
  const auto asTile = Frame(0, 0, [&] { picture.Draw(); });
  const auto secondFrame =
      Frame(0, 0, [&] { textures->DrawImage(map->GetTypeImage(&types[1]), 40, 8, kWhite, 0.0f, 1.0f, 1.0f, 0); });
  EXPECT_EQ(asTile, secondFrame);
  EXPECT_NE(asTile, Frame(0, 0, [] {}));

  cTile* cell = map->GetCell(2, 3);
  EXPECT_EQ(cell->GetId(), 0u);
  *cell = picture;
  map->Reset();
  EXPECT_EQ(cell->GetId(), 0u);
  EXPECT_EQ(cell->IsAnimated(), 0);
  EXPECT_EQ(cell->GetImage(), map->GetCell(0, 0)->GetImage());
}

// Every tile type a cell can take gets its shape: edges by number (0 none) for the top, the bottom, the
// left wall and the right wall, and the tile types of each shape.
TEST_F(TileMap, EveryTileTypeGivesTheCellItsShape) {
  struct Edge {
    int x, y, dx, dy;
  };
  const Edge edges[36] = {
      {32, 0, -32, 0},    {0, 32, 32, 0},     {0, 0, 0, 32},      {32, 32, 0, -32},   {32, 0, -32, 32},
      {0, 0, 32, 32},     {0, 32, 32, -32},   {32, 32, -32, -32}, {32, 16, -16, 16},  {16, 0, 16, 16},
      {0, 16, 16, -16},   {16, 32, -16, -16}, {16, 0, -16, 16},   {0, 16, 16, 16},    {16, 32, 16, -16},
      {32, 16, -16, -16}, {32, 16, -32, 16},  {0, 0, 32, 16},     {0, 16, 32, -16},   {32, 32, -32, -16},
      {32, 0, -32, 16},   {0, 16, 32, 16},    {0, 32, 32, -16},   {32, 16, -32, -16}, {32, 0, -16, 32},
      {16, 0, 16, 32},    {0, 32, 16, -32},   {16, 32, -16, -32}, {16, 0, -16, 32},   {0, 0, 16, 32},
      {16, 32, 16, -32},  {32, 32, -16, -32}, {16, 0, 0, 32},     {16, 32, 0, -32},   {32, 16, -32, 0},
      {0, 16, 32, 0},
  };
  struct Shape {
    int top, bottom, left, right;
    std::vector<int> types;
  };
  const Shape shapes[] = {
      {0, 0, 0, 0, {100, 107, 108, 109, 110, 111, 116, 119, 120, 121, 122, 123, 124, 125, 126, 127,
                    182, 183, 198, 199, 200, 201, 202, 203, 204, 205, 206, 207, 212, 213, 214, 215,
                    216, 217, 218, 219, 220, 221, 222, 223, 228, 229, 230, 231, 232, 233, 234, 235,
                    236, 237, 238, 239, 244, 245, 246, 247, 248, 249, 250, 251, 252, 253, 254, 255}},  // empty
      {1, 2, 3, 4, {160, 176}},                                                                        // full block
      {1, 0, 0, 0, {3, 226, 227}},                                                                     // top only
      {0, 2, 0, 0, {18, 242, 243}},                                                                    // bottom only
      {0, 0, 3, 0, {69, 194, 210}},                                                                    // left wall only
      {0, 0, 0, 4, {86, 195, 211}},                   // right wall only
      {1, 0, 3, 0, {6, 8, 192, 224}},                 // top and left
      {1, 0, 0, 4, {7, 9, 193, 225}},                 // top and right
      {0, 2, 3, 0, {22, 24, 208, 240}},               // bottom and left
      {0, 2, 0, 4, {23, 25, 209, 241}},               // bottom and right
      {1, 0, 3, 4, {164, 165}},                       // top and both walls
      {1, 2, 0, 4, {163, 167, 179}},                  // top, bottom and right
      {0, 2, 3, 4, {196, 197}},                       // bottom and both walls
      {1, 2, 3, 0, {161, 166, 177}},                  // top, bottom and left
      {0, 0, 3, 4, {180, 181}},                       // both walls
      {1, 2, 0, 0, {162, 178}},                       // top and bottom
      {5, 0, 0, 0, {10, 12, 14, 47}},                 // slope 45, rising right
      {0, 6, 0, 0, {26, 28, 30, 63}},                 // underside (0,0)-(32,32)
      {0, 7, 0, 0, {27, 29, 31, 95}},                 // underside (0,32)-(32,0)
      {8, 0, 0, 0, {11, 13, 15, 79}},                 // slope 45, rising left
      {9, 0, 0, 0, {132, 134, 136, 138, 140, 142}},   // half slope 45, lower right
      {0, 10, 0, 0, {148, 150, 152, 154, 156, 158}},  // half underside, upper right
      {0, 11, 0, 0, {149, 151, 153, 155, 157, 159}},  // half underside, upper left
      {12, 0, 0, 0, {133, 135, 137, 139, 141, 143}},  // half slope 45, lower left
      {13, 0, 0, 0, {185, 187, 189, 191}},            // half slope 45, upper left
      {0, 14, 0, 0, {169, 171, 173, 175}},            // half underside, lower left
      {0, 15, 0, 0, {168, 170, 172, 174}},            // half underside, lower right
      {16, 0, 0, 0, {184, 186, 188, 190}},            // half slope 45, upper right
      {17, 0, 0, 0, {0, 32, 64, 96, 128}},            // gentle slope, rising right, lower half
      {0, 18, 0, 0, {16, 48, 80, 112, 144}},          // gentle underside (0,0)-(32,16)
      {0, 19, 0, 0, {21, 52, 84, 115, 147}},          // gentle underside (0,16)-(32,0)
      {20, 0, 0, 0, {5, 36, 68, 99, 131}},            // gentle slope, rising left, lower half
      {21, 0, 0, 0, {2, 34, 66, 98}},                 // gentle slope, rising right, upper half
      {0, 22, 0, 0, {17, 49, 81, 113}},               // gentle underside (0,16)-(32,32)
      {0, 23, 0, 0, {19, 50, 82, 145}},               // gentle underside (0,32)-(32,16)
      {24, 0, 0, 0, {4, 35, 67, 130}},                // gentle slope, rising left, upper half
      {25, 0, 0, 0, {37, 39, 41, 43, 45}},            // steep slope, rising right, right half
      {0, 26, 0, 0, {91, 93, 103, 105, 117}},         // steep underside (16,0)-(32,32)
      {0, 27, 0, 0, {92, 94, 104, 106, 118}},         // steep underside (0,32)-(16,0)
      {28, 0, 0, 0, {38, 40, 42, 44, 46}},            // steep slope, rising left, left half
      {29, 0, 0, 0, {53, 55, 57, 61}},                // steep slope, rising right, left half
      {0, 30, 0, 0, {59, 71, 73, 85}},                // steep underside (0,0)-(16,32)
      {0, 31, 0, 0, {76, 88, 90, 102}},               // steep underside (16,32)-(32,0)
      {32, 0, 0, 0, {70, 72, 74, 78}},                // steep slope, rising left, right half
      {0, 0, 33, 0, {75, 77, 87, 89, 101}},           // left wall at the middle
      {0, 0, 0, 34, {54, 56, 58, 60, 62}},            // right wall at the middle
      {35, 0, 0, 0, {1, 33, 65, 97, 129}},            // half-height top
      {0, 36, 0, 0, {20, 51, 83, 114, 146}},          // half-height underside
  };
  auto same = [&edges](const cCollisionSegment* segment, int number) {
    if (number == 0) return segment == nullptr;
    const Edge& e = edges[number - 1];
    return segment && segment->x == e.x && segment->y == e.y && segment->dx == e.dx && segment->dy == e.dy;
  };
  std::vector<int> seen(256, 0);
  cTile* cell = map->GetCell(4, 4);
  for (const Shape& s : shapes) {
    for (int type : s.types) {
      ++seen[static_cast<std::size_t>(type)];
      cell->SetType(static_cast<std::uint32_t>(type));
      cell->UpdateShape();
      const cCollisionShape* shape = cell->GetShape();
      ASSERT_NE(shape, nullptr) << type;
      EXPECT_TRUE(same(shape->top, s.top)) << type;
      EXPECT_TRUE(same(shape->bottom, s.bottom)) << type;
      EXPECT_TRUE(same(shape->left, s.left)) << type;
      EXPECT_TRUE(same(shape->right, s.right)) << type;
      EXPECT_EQ(cell->HasShape(), s.top || s.bottom || s.left || s.right) << type;
    }
  }
  for (int type = 0; type < 256; ++type) EXPECT_EQ(seen[static_cast<std::size_t>(type)], 1) << type;
}

}  // namespace
