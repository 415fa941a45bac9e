// Break blocks: rows and columns in the map, digging by the frame clock, the wear pictures, a dug block's
// cell, and what a retry of the same level keeps.
#include <gtest/gtest.h>

#include "core/commands.h"
#include "graphics/texture_manager.h"
#include "platform/key_codes.h"
#include "support/level_fixture.h"
#include "support/object_frames.h"
#include "support/world_fixture.h"
#include "world/crayon_colours.h"
#include "world/drawing_tool.h"
#include "world/objects/break_block.h"
#include "world/objects/draw_block.h"
#include "world/player.h"

namespace {

using namespace world_test;

constexpr std::int32_t kBreakBlockCellType = 258;

class BreakBlocks : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    cBreakBlock::LoadTextures();
    g_Game->m_Restart = 0;
  }
  void TearDown() override {
    cAutoList<cBreakBlock>::DeleteAll();
    WorldTest::TearDown();
  }

  // One frame of digging that lasts the given clock counts: the frame timer reads them, then ticks.
  void DigFrame(cBreakBlock* block, std::int64_t counts) {
    game.platform.clock.AdvanceCounts(counts);
    block->Wear();
    g_FrameTimer->Tick();
  }
};

// A closed break-block cell: full block, breakable, a type the map does not draw and the drawing tool refuses.
void ExpectClosed(const cTile* cell) {
  EXPECT_EQ(cell->GetType(), kBreakBlockCellType);
  EXPECT_EQ(cell->GetShape(), g_CollisionManager->GetShape(176));
  EXPECT_EQ(cell->GetSurface(), kSurfaceBreakBlock);
}

TEST_F(BreakBlocks, ARowFillsAdjacentCellsWithPicturesOnTheCellCorners) {
  LoadMap({"..........", "..........", "..........", ".........."});
  cBreakBlock::CreateRow(70, 45, 3);  // not on a cell corner
  ASSERT_EQ(cAutoList<cBreakBlock>::Count(), 3u);
  std::int32_t column = 2;
  for (cBreakBlock* block : cAutoList<cBreakBlock>::All()) {
    EXPECT_EQ(block->GetCell(), g_TileMap->GetCell(column, 1));
    ExpectClosed(block->GetCell());
    EXPECT_EQ(cBreakBlock::FindByCell(block->GetCell()), block);
    EXPECT_EQ(block->GetPicture().GetX(), column * 32);
    EXPECT_EQ(block->GetPicture().GetY(), 32);
    EXPECT_EQ(block->GetPicture().GetImage(), g_BreakBlockFrames[0]);
    EXPECT_EQ(block->GetDurability(), 60.0f);
    ++column;
  }
  EXPECT_EQ(g_TileMap->GetCell(5, 1)->GetSurface(), kSurfacePlain);

  cBreakBlock::CreateColumn(0, 0, 2);
  ExpectClosed(g_TileMap->GetCell(0, 0));
  ExpectClosed(g_TileMap->GetCell(0, 1));
  EXPECT_EQ(cAutoList<cBreakBlock>::Count(), 5u);

  // While the same level restarts the rows of the previous attempt are still there.
  g_Game->m_Restart = 1;
  cBreakBlock::CreateRow(0, 96, 4);
  EXPECT_EQ(cAutoList<cBreakBlock>::Count(), 5u);
}

TEST_F(BreakBlocks, TheWearPicturesAreTheFourQuartersOfTheSheetsUpperHalf) {
  cTextureManager* textures = g_Renderer->GetTextureManager();
  for (int n = 0; n < 4; ++n) {
    const cImage image = textures->GetImage(g_BreakBlockFrames[n]);
    EXPECT_FLOAT_EQ(image.rect.left, 0.25f * n);
    EXPECT_FLOAT_EQ(image.rect.right, 0.25f * (n + 1));
    EXPECT_FLOAT_EQ(image.rect.top, 0.0f);
    EXPECT_FLOAT_EQ(image.rect.bottom, 0.5f);
    EXPECT_NE(image.textureId, 0u);
  }
}

// Digging is frame-scaled: a block lasts one second of digging at any frame rate, and the picture
// changes at every quarter of its durability.
TEST_F(BreakBlocks, ABlockLastsOneSecondOfDiggingAtEveryFrameRate) {
  struct Rate {
    int fps;
    std::int64_t counts;
  };
  // Clock counts a frame, rounded up so that the frames of one second are not a hair short of it.
  for (const Rate& rate : {Rate{60, kFrameCounts}, Rate{30, 33333334}, Rate{20, 50000000}, Rate{120, 8333334}}) {
    SCOPED_TRACE(rate.fps);
    LoadMap({"....", "...."});
    cBreakBlock* block = new cBreakBlock(32, 32);
    int frames = 0;
    std::uint32_t lastImage = block->GetPicture().GetImage();
    std::vector<int> changes;
    while (!block->IsDead() && frames < 1000) {
      DigFrame(block, rate.counts);
      ++frames;
      if (block->GetPicture().GetImage() != lastImage) {
        lastImage = block->GetPicture().GetImage();
        changes.push_back(frames);
      }
    }
    EXPECT_EQ(frames, rate.fps);
    // Image 0 while the durability is 45 or more: each picture changes in the first frame that digs
    // past a quarter of the durability.
    EXPECT_EQ(changes, (std::vector<int>{rate.fps / 4 + 1, 2 * rate.fps / 4 + 1, 3 * rate.fps / 4 + 1}));
    EXPECT_EQ(lastImage, g_BreakBlockFrames[3]);
    // Dug away: passable, hidden, but still linked, so the drawing tool keeps refusing the cell.
    const cTile* cell = g_TileMap->GetCell(1, 1);
    EXPECT_FALSE(cell->HasShape());
    EXPECT_EQ(cell->GetSurface(), kSurfacePlain);
    EXPECT_EQ(cell->GetType(), kBreakBlockCellType);
    EXPECT_EQ(block->GetPicture().IsVisible(), 0);
    EXPECT_EQ(cBreakBlock::FindByCell(cell), block);
    cAutoList<cBreakBlock>::DeleteAll();
  }
}

TEST_F(BreakBlocks, TheDrawingToolRefusesABreakBlocksCellIntactOrDug) {
  LoadMap({"....", "....", "...."});
  cBreakBlock* block = new cBreakBlock(32, 32);
  cDrawingTool tool;
  tool.Reset(40);
  tool.PlaceBlock(g_TileMap->GetCell(1, 1), 4);
  EXPECT_EQ(cAutoList<cDrawBlock>::Count(), 0u);
  for (int f = 0; f < 60; ++f) DigFrame(block, kFrameCounts);
  ASSERT_TRUE(block->IsDead());
  tool.PlaceBlock(g_TileMap->GetCell(1, 1), 4);
  EXPECT_EQ(cAutoList<cDrawBlock>::Count(), 0u);
  // An open cell beside it takes a block.
  SetCell(2, 1, cTile::kEmptyType);
  tool.PlaceBlock(g_TileMap->GetCell(2, 1), 4);
  EXPECT_EQ(cAutoList<cDrawBlock>::Count(), 1u);
  cAutoList<cDrawBlock>::DeleteAll();
}

TEST_F(BreakBlocks, TheBrownCrayonDigsTheBlockUnderItsFeetAndFallsThrough) {
  LoadMap(
      {"..........", "..........", "..........", "..........", "..........", "..........", "..........", "##########"});
  cBreakBlock::CreateRow(64, 128, 4);  // columns 2 .. 5 of row 4
  cPlayer* p = MakePlayer1(80, 32);    // its box spans column 3 only
  Step(3);
  ASSERT_TRUE(p->IsGrounded());
  ASSERT_EQ(p->GetY(), 32);

  // Another colour holding the dig key does nothing.
  Hold({keys::kKeyS});
  Step(10);
  cBreakBlock* dug = cBreakBlock::FindByCell(g_TileMap->GetCell(3, 4));
  ASSERT_NE(dug, nullptr);
  EXPECT_EQ(dug->GetDurability(), 60.0f);

  p->SetColour(kCrayonBrown);
  int frames = 0;
  while (!dug->IsDead() && frames < 200) {
    Step();
    ++frames;
  }
  EXPECT_EQ(frames, 60);
  // Only the block under the feet was dug.
  for (std::int32_t column : {2, 4, 5}) {
    EXPECT_EQ(cBreakBlock::FindByCell(g_TileMap->GetCell(column, 4))->GetDurability(), 60.0f) << column;
  }
  Release({keys::kKeyS});
  Step(30);
  EXPECT_GT(p->GetY(), 32 + 32);  // through the open cell, down to the floor below
}

TEST_F(BreakBlocks, WearPicturesOnTheScreen) {
  LoadMap({"..........", ".........."});
  cBreakBlock::CreateRow(0, 0, 4);
  // Blocks worn to each stage, and one dug away.
  const int wornFrames[4] = {0, 20, 35, 50};
  int i = 0;
  for (cBreakBlock* block : cAutoList<cBreakBlock>::All()) {
    for (int f = 0; f < wornFrames[i]; ++f) DigFrame(block, kFrameCounts);
    ++i;
  }
  cBreakBlock* gone = new cBreakBlock(160, 0);
  for (int f = 0; f < 60; ++f) DigFrame(gone, kFrameCounts);
  const auto frame = object_frames::Frame(
      0, 0,
      [] {
        for (cBreakBlock* b : cAutoList<cBreakBlock>::All()) b->Render();
      },
      "break_blocks");
  int drawn[5];
  for (int n = 0; n < 5; ++n) drawn[n] = object_frames::NotWhite(frame, n * 32, 0, n * 32 + 32, 32);
  // The intact block fills its cell; each further stage shows less of it; the dug block shows nothing.
  EXPECT_GT(drawn[0], 32 * 32 * 3 / 4);
  EXPECT_GT(drawn[0], drawn[3]);
  EXPECT_GT(drawn[3], 0);
  EXPECT_EQ(drawn[4], 0);
  EXPECT_EQ(object_frames::NotWhite(frame, 0, 32, 800, 600), 0);
}

// A retry of the same level reloads the map and keeps the blocks: those not dug away close their cells
// again, worn as they were; a dug block's cell is what the level file holds.
using BreakBlockRetry = LevelGameTest;

TEST_F(BreakBlockRetry, IntactAndWornBlocksAreSolidAgainAndDugOnesStayOpen) {
  ASSERT_TRUE(g_Game->LoadLevel("skeleton.xml"));
  const std::int32_t fileType = g_TileMap->GetCell(4, 2)->GetType();  // open, 256
  cBreakBlock::CreateRow(64, 64, 3);                                  // cells (2, 2), (3, 2), (4, 2)
  auto block = [](std::int32_t column) { return cBreakBlock::FindByCell(g_TileMap->GetCell(column, 2)); };
  ASSERT_NE(block(3), nullptr);
  // Dug frame by frame at 60 frames a second: block 3 to 20, block 4 away.
  auto dig = [&](cBreakBlock* b, int frames) {
    for (int f = 0; f < frames; ++f) {
      game.platform.clock.AdvanceCounts(world_test::kFrameCounts);
      b->Wear();
      g_FrameTimer->Tick();
    }
  };
  dig(block(3), 40);
  dig(block(4), 60);
  ASSERT_EQ(block(3)->GetDurability(), 20.0f);
  ASSERT_TRUE(block(4)->IsDead());
  const float worn = block(3)->GetDurability();

  g_Game->m_Restart = 1;
  ASSERT_TRUE(g_Game->LoadLevel("skeleton.xml"));
  cBreakBlock::CreateRow(64, 64, 3);  // the level's enter step makes nothing on a restart
  ASSERT_EQ(cAutoList<cBreakBlock>::Count(), 3u);
  ExpectClosed(g_TileMap->GetCell(2, 2));
  ExpectClosed(g_TileMap->GetCell(3, 2));
  EXPECT_EQ(block(3)->GetDurability(), worn);
  EXPECT_EQ(block(3)->GetPicture().GetImage(), g_BreakBlockFrames[2]);
  const cTile* open = g_TileMap->GetCell(4, 2);
  EXPECT_EQ(open->GetType(), fileType);
  EXPECT_EQ(open->GetSurface(), kSurfacePlain);
  EXPECT_FALSE(open->HasShape());
  g_Game->m_Restart = 0;
}

// Bonus level 1 on the game's own Grass3 map. Retried after a death, its rows are made again beside the
// kept ones (the restart flag is Grass3's, clear), so two blocks share each cell: the dig follows the cell
// to the newer block, which closed it, and nothing is left drawn over the hole.
using BonusLevelBreakBlocks = LevelGameTest;

TEST_F(BonusLevelBreakBlocks, AfterARetryTheDigFindsTheBlockThatClosedTheCell) {
  constexpr std::int32_t kColumn = 18, kRow = 40;  // the second of the row of four at (544, 1280)
  g_Game->SetState(states::Enter(states::kGrass3));
  game.Frame();
  ASSERT_EQ(g_Game->GetState(), states::kGrass3);
  PowerUpBlack();
  game.Frame();
  ASSERT_EQ(g_Game->GetState(), states::kBonusLevel1);
  const cTile* cell = g_TileMap->GetCell(kColumn, kRow);

  // Player 1 stands on the cell as brown and holds the dig key: the frames until the cell opens.
  auto digFrames = [&]() {
    for (cEnemy* e : cAutoList<cEnemy>::All()) e->m_Active = 0;  // the pen nearby would reach player 1
    cPlayer* p = g_Game->m_Player1;
    p->SetPosition(kColumn * 32 + 16 - p->m_BoxOffsetX, kRow * 32 - p->m_BoxOffsetY - p->m_HalfHeight);
    game.Frames(3);
    EXPECT_TRUE(p->IsGrounded());
    PowerUpBrown();
    game.platform.input.Press(keys::kKeyS);
    int frames = 0;
    while (cell->GetSurface() == kSurfaceBreakBlock && frames < 200) {
      game.Frame();
      ++frames;
    }
    game.platform.input.Release(keys::kKeyS);
    return frames;
  };
  // The break blocks alone, seen with the cell at the screen's top-left corner: pixels drawn over it.
  auto drawnOverCell = [&]() {
    const auto frame = object_frames::Frame(kColumn * 32, kRow * 32, [] {
      for (cBreakBlock* b : cAutoList<cBreakBlock>::All()) b->Render();
    });
    return object_frames::NotWhite(frame, 0, 0, 32, 32);
  };

  EXPECT_EQ(digFrames(), 60);
  EXPECT_EQ(drawnOverCell(), 0);

  g_Game->m_Player1->SetDead(true);
  for (int f = 0; f < 400 && g_Game->m_Player1->IsDead(); ++f) game.Frame();
  ASSERT_EQ(g_Game->GetState(), states::kBonusLevel1);
  ASSERT_FALSE(g_Game->m_Player1->IsDead());
  ASSERT_EQ(g_Game->m_Restart, 0);
  EXPECT_EQ(cAutoList<cBreakBlock>::Count(), 14u);
  ExpectClosed(cell);
  EXPECT_GT(drawnOverCell(), 32 * 32 * 3 / 4) << "the new block is drawn intact";

  EXPECT_EQ(digFrames(), 60);
  EXPECT_EQ(drawnOverCell(), 0);
  EXPECT_FALSE(cell->HasShape());
  game.Frames(30);
  EXPECT_GT(g_Game->m_Player1->GetY(), kRow * 32) << "through the open cell";
}

}  // namespace
