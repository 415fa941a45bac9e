// Conveyor belts: their pieces and map cells, what they push, their animation, the "Conveyor" map
// object, and belts reaching outside the map's grid.
#include <gtest/gtest.h>

#include <vector>

#include "support/level_fixture.h"
#include "support/object_frames.h"
#include "support/world_fixture.h"
#include "world/objects/conveyor.h"

namespace {

using namespace world_test;

// Builds belts directly on the global tile map and checks them from three sides: the belt's own
// pieces, the shape and surface written to the cells, and the movement of a box standing on top. A
// belt writes its cells when it is constructed, so each test or case needs a fresh map first and
// removes its belts through the global list afterwards. The last test goes through the level
// loader instead. These names index g_ConveyorImages, where the three right-moving images come
// before the three left-moving ones.
enum { kRightLeftEnd, kRightMiddle, kRightRightEnd, kLeftLeftEnd, kLeftMiddle, kLeftRightEnd };

class Conveyors : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    cConveyor::LoadTextures();
  }
  void TearDown() override {
    // The tests create belts with new and never delete them by pointer; the list is what frees
    // them, here while the world of the base fixture still exists.
    cAutoList<cConveyor>::DeleteAll();
    WorldTest::TearDown();
  }
};

// Hands back the manager's own pointer, so the tests compare identity: a cell must refer to this
// very shape, not to an equal one elsewhere.
const cCollisionShape* Shape(int type) { return g_CollisionManager->GetShape(static_cast<std::int16_t>(type)); }

TEST_F(Conveyors, PiecesAndCellsByLengthAndDirection) {
  struct Case {
    std::int32_t length, direction;
    std::int32_t cells;  // the length the belt takes
    bool right;
  };
  // Lengths below 1 still make a belt of one cell, and every direction here other than 0 moves
  // right, so 5 acts like 1.
  const Case cases[] = {{1, 0, 1, false}, {2, 1, 2, true}, {0, 0, 1, false}, {-7, 1, 1, true}, {5, 5, 5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " " << c.direction);
    LoadMap({"..........", "..........", "..........", ".........."});
    // The point (100, 70) lies in column 3 and row 2, which puts the first piece at (96, 64).
    cConveyor* belt = new cConveyor(100, 70, c.length, c.direction);
    EXPECT_EQ(belt->GetLength(), c.cells);
    // The pieces stand on the cell corners; the rectangle keeps the corner asked for.
    EXPECT_EQ(belt->GetPosition().x, 96);
    EXPECT_EQ(belt->GetPosition().y, 64);
    EXPECT_EQ(belt->GetRect().x, 100);
    EXPECT_EQ(belt->GetRect().y, 70);
    EXPECT_EQ(belt->GetRect().width, c.cells * 32);
    EXPECT_EQ(belt->GetRect().height, 32);
    ASSERT_NE(belt->GetLeftEnd(), nullptr);
    EXPECT_EQ(belt->GetLeftEnd()->GetX(), 96);
    EXPECT_EQ(belt->GetLeftEnd()->GetY(), 64);
    EXPECT_EQ(belt->GetLeftEnd()->GetImage(), g_ConveyorImages[c.right ? kRightLeftEnd : kLeftLeftEnd]);
    // One cell has only a left end, two cells have both ends, and the middle array exists from
    // three cells on.
    EXPECT_EQ(belt->GetRightEnd() != nullptr, c.cells > 1);
    EXPECT_EQ(belt->GetMiddle() != nullptr, c.cells > 2);
    if (belt->GetRightEnd()) {
      EXPECT_EQ(belt->GetRightEnd()->GetX(), 96 + 32 * (c.cells - 1));
      EXPECT_EQ(belt->GetRightEnd()->GetImage(), g_ConveyorImages[c.right ? kRightRightEnd : kLeftRightEnd]);
    }
    // With 5 cells the middle pieces stand at x 128, 160 and 192, and the right end at 96 + 32 * 4
    // = 224.
    for (std::int32_t i = 0; i < c.cells - 2; ++i) {
      EXPECT_EQ(belt->GetMiddle()[i].GetX(), 128 + 32 * i);
      EXPECT_EQ(belt->GetMiddle()[i].GetImage(), g_ConveyorImages[c.right ? kRightMiddle : kLeftMiddle]);
    }
    const std::uint8_t surface = c.right ? kSurfaceConveyorRight : kSurfaceConveyorLeft;
    for (std::int32_t column = 3; column < 3 + c.cells; ++column) {
      const cTile* cell = g_TileMap->GetCell(column, 2);
      // Column 3 is tested first because in a one-cell belt it is also the last column, and that
      // single cell takes the left end's 161.
      const int type = column == 3 ? 161 : column == 2 + c.cells ? 163 : 162;
      EXPECT_EQ(cell->GetShape(), Shape(type)) << column;
      EXPECT_EQ(cell->GetSurface(), surface) << column;
      EXPECT_EQ(cell->GetType(), 0) << column;  // the tile type stays what the map holds
    }
    // The neighbours on both sides must stay plain, which catches a belt written one cell too far.
    EXPECT_EQ(g_TileMap->GetCell(3 + c.cells, 2)->GetSurface(), kSurfacePlain);
    EXPECT_EQ(g_TileMap->GetCell(2, 2)->GetSurface(), kSurfacePlain);
    cAutoList<cConveyor>::DeleteAll();
  }
}

TEST_F(Conveyors, TheBeltPushesWhatStandsOnItAlsoOnItsEnd) {
  struct Case {
    std::int32_t length, direction;
    std::int32_t centreX;  // of the box standing on the belt, which starts in column 2
    std::int32_t move;     // pixels per frame: trunc(0.7 x 5)
  };
  const Case cases[] = {
      {4, 0, 112, -3},  // on the left end
      {4, 1, 144, 3},   // on a middle piece
      {4, 1, 190, 3},   // half over the right end
      {1, 0, 80, -3},   // a one-cell belt
      {2, 7, 128, 3},   // across both ends
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " " << c.direction << " " << c.centreX);
    LoadMap({"..........", "..........", "..........", "..........", "..........", "##........"});
    new cConveyor(64, 160, c.length, c.direction);
    cEnemy* e = MakeBox(c.centreX - 8, 160 - 40, 8, 20);
    // The push of 3.5 pixels is cut towards zero, so both directions move 3; rounding down would
    // give -4 to the left.
    e->m_SpeedScale = 5.0f;
    // The first step only settles the box on the belt; the push is measured over the second one,
    // from a grounded start.
    Step();
    ASSERT_TRUE(e->IsGrounded());
    const std::int32_t x = e->GetX();
    Step();
    EXPECT_EQ(e->GetX() - x, c.move);
    EXPECT_EQ(e->GetY(), 120);
    entities->Clear();
    cAutoList<cConveyor>::DeleteAll();
  }
}

TEST_F(Conveyors, ThePiecesAnimateAndTheAccessorsLeaveTheCells) {
  LoadMap({"..........", ".........."});
  cConveyor* belt = new cConveyor(0, 0, 3, 0);
  const cAnimation* animation = g_Renderer->GetAnimationManager()->GetAnimation(g_ConveyorImages[kLeftMiddle]);
  EXPECT_EQ(animation->GetFrameCount(), 8u);
  EXPECT_EQ(animation->GetFrameDuration(0), 5u);
  const cImage first = g_Renderer->GetTextureManager()->GetImage(animation->GetFrameImage(0));
  // The image rectangle holds fractions of the texture, so its top is multiplied by the texture's
  // height to get pixels.
  EXPECT_FLOAT_EQ(first.rect.top * g_Renderer->GetTextureManager()->GetTextureHeight(first.textureId), 128.0f);
  std::vector<std::uint32_t> frames;
  // Entry 8 is recorded eight updates after entry 0, one full round of the eight frames, so the
  // two must match.
  for (int i = 0; i < 10; ++i) {
    game.platform.clock.AdvanceCounts(kFrameCounts);
    belt->Update();
    frames.push_back(belt->GetLeftEnd()->GetAnimState().frame);
    EXPECT_EQ(belt->GetMiddle()[0].GetAnimState().frame, frames.back());
    EXPECT_EQ(belt->GetRightEnd()->GetAnimState().frame, frames.back());
  }
  // Endless: the frames go round and the belt never stops.
  EXPECT_NE(frames[0], frames[1]);
  EXPECT_EQ(frames[8], frames[0]);

  // Changing the direction swaps only the images; the cells keep the surface the constructor gave
  // them.
  belt->SetDirection(1);
  EXPECT_EQ(belt->GetLeftEnd()->GetImage(), g_ConveyorImages[kRightLeftEnd]);
  EXPECT_EQ(belt->GetMiddle()[0].GetImage(), g_ConveyorImages[kRightMiddle]);
  EXPECT_EQ(belt->GetRightEnd()->GetImage(), g_ConveyorImages[kRightRightEnd]);
  EXPECT_EQ(g_TileMap->GetCell(0, 0)->GetSurface(), kSurfaceConveyorLeft);
  // Unlike the constructor, SetPosition does not snap to cell corners: the right end lands at 200
  // + 2 * 32 = 264. Cell (6, 1) under the new place stays plain and cell (2, 0) keeps its end
  // shape.
  belt->SetPosition(cPoint(200, 40));
  EXPECT_EQ(belt->GetRect().x, 200);
  EXPECT_EQ(belt->GetRightEnd()->GetX(), 264);
  EXPECT_EQ(belt->GetRightEnd()->GetY(), 40);
  EXPECT_EQ(g_TileMap->GetCell(6, 1)->GetSurface(), kSurfacePlain);
  EXPECT_EQ(g_TileMap->GetCell(2, 0)->GetShape(), Shape(163));
}

// A belt reaching outside the 500 x 500 grid changes only the cells inside it, and a huge length is cut
// to the grid's width.
TEST_F(Conveyors, BeltsOutsideTheGridChangeOnlyCellsInside) {
  struct Cell {
    std::int32_t column, row, type;
  };
  struct Case {
    std::int32_t x, y, length;
    std::vector<Cell> changed;
  };
  std::vector<Cell> wholeRow;
  wholeRow.push_back({0, 0, 161});
  for (std::int32_t c = 1; c < 499; ++c) wholeRow.push_back({c, 0, 162});
  wholeRow.push_back({499, 0, 163});
  // A belt from x -64 covers columns -2 to 1, so only its second middle piece and its right end
  // fall inside. 15968 is column 499, which leaves just the left end, and y -32 is row -1, which
  // leaves nothing. The last length would overflow 32 bits if turned into pixels uncut.
  const Case cases[] = {
      {-64, 0, 4, {{0, 0, 162}, {1, 0, 163}}},
      {15968, 0, 5, {{499, 0, 161}}},
      {0, -32, 3, {}},
      {0, 0, 2000000000, wholeRow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " " << c.y << " " << c.length);
    // The count below takes in every cell that is not plain, so the cells of the previous case
    // must be wiped first.
    g_TileMap->Reset();
    cConveyor* belt = new cConveyor(c.x, c.y, c.length, 1);
    EXPECT_LE(belt->GetLength(), 500);
    std::vector<bool> expected(static_cast<std::size_t>(cTileMap::kCellCount), false);
    for (const Cell& cell : c.changed) {
      expected[static_cast<std::size_t>(cell.column) * 500 + cell.row] = true;
      EXPECT_EQ(g_TileMap->GetCell(cell.column, cell.row)->GetShape(), Shape(cell.type));
    }
    int changed = 0, unexpected = 0;
    // The whole grid is scanned because a bad column or row could end up changing a cell far from
    // the belt.
    for (std::int32_t column = 0; column < 500; ++column) {
      for (std::int32_t row = 0; row < 500; ++row) {
        // This flag hides the belt pointer inside the loop only; the Render call further down uses
        // the pointer again.
        const bool belt = g_TileMap->GetCell(column, row)->GetSurface() != kSurfacePlain;
        changed += belt;
        // Counts mismatches both ways: a cell changed without being listed, and a listed cell left
        // plain.
        unexpected += belt != expected[static_cast<std::size_t>(column) * 500 + row];
      }
    }
    EXPECT_EQ(changed, static_cast<int>(c.changed.size()));
    EXPECT_EQ(unexpected, 0);
    // Every piece is still drawn, those beyond the grid too.
    object_frames::Frame(c.x, c.y, [&] { belt->Render(); });
    cAutoList<cConveyor>::DeleteAll();
  }
}

TEST_F(Conveyors, BeltPiecesOnTheScreen) {
  LoadMap({"..........", "..........", ".........."});
  new cConveyor(32, 32, 4, 1);
  new cConveyor(32, 96, 1, 0);
  const auto frame = object_frames::Frame(
      0, 0,
      [] {
        for (cConveyor* c : cAutoList<cConveyor>::All()) c->Render();
      },
      "conveyors");
  // The four-cell belt fills columns 1 to 4. Over 100 of a cell's 1024 pixels must be coloured,
  // which proves a piece is there without fixing its exact picture.
  for (std::int32_t column = 1; column < 5; ++column) {
    EXPECT_GT(object_frames::NotWhite(frame, column * 32, 32, column * 32 + 32, 64), 100) << column;
  }
  EXPECT_GT(object_frames::NotWhite(frame, 32, 96, 64, 128), 100);
  EXPECT_EQ(object_frames::NotWhite(frame, 0, 0, 800, 32), 0);
  // The belt ends at x 160, so anything drawn to the right of that would be a piece too many.
  EXPECT_EQ(object_frames::NotWhite(frame, 160, 0, 800, 600), 0);
}

using ConveyorMapObject = LevelGameTest;

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

TEST_F(ConveyorMapObject, TheLevelFileMakesItsBeltsAndTheNextLoadEmptiesThem) {
  // The map is 8 x 4 cells: 32 foreground entries, then three background rows of 256 and a bottom
  // row of 176.
  assets.Write(
      "assets/levels/belts.xml",
      R"(<Level tileset="grass_tiles.png" background="grass_sky.png" music="GrassLand.mp3" width="8" height="4">)"
      "<Foreground>" +
          Repeat("256,", 32) +
          "</Foreground>"
          "<Background>256,256,256,256,256,256,256,256,256,256,256,256,256,256,256,256,"
          "256,256,256,256,256,256,256,256,176,176,176,176,176,176,176,176,</Background><MapThings>"
          R"(<Player x="0" y="0"/>)"
          R"(<Conveyor x="32" y="64"><Length>3</Length><Direction>Left</Direction></Conveyor>)"
          R"(<Conveyor x="0" y="32"><Length>2</Length><Direction>left</Direction></Conveyor>)"
          "</MapThings></Level>");
  ASSERT_TRUE(g_Game->LoadLevel("belts.xml"));
  ASSERT_EQ(cAutoList<cConveyor>::Count(), 2u);
  // The belts are expected in the list in the order the file names them.
  auto it = cAutoList<cConveyor>::All().begin();
  const cConveyor* left = *it;
  const cConveyor* right = *++it;
  EXPECT_EQ(left->GetDirection(), 0);
  EXPECT_EQ(left->GetLength(), 3);
  EXPECT_NE(right->GetDirection(), 0);  // only "Left" exactly moves to the left
  EXPECT_EQ(g_TileMap->GetCell(1, 2)->GetSurface(), kSurfaceConveyorLeft);
  // Three cells from column 1 end in column 3, which therefore has the right end's shape.
  EXPECT_EQ(g_TileMap->GetCell(3, 2)->GetShape(), Shape(163));
  EXPECT_EQ(g_TileMap->GetCell(0, 1)->GetSurface(), kSurfaceConveyorRight);
  // The loader made the belts' animations.
  EXPECT_EQ(left->GetLeftEnd()->GetImage(), g_ConveyorImages[kLeftLeftEnd]);
  // Without this check the comparison above would also pass if both values were 0.
  EXPECT_NE(g_ConveyorImages[kLeftLeftEnd], 0u);

  // Loading again must give 2 belts, not 4, so the old ones have to go before the new ones are
  // counted. The pointers taken above belong to the first load and are not used from here on.
  ASSERT_TRUE(g_Game->LoadLevel("belts.xml"));
  EXPECT_EQ(cAutoList<cConveyor>::Count(), 2u);
  ASSERT_TRUE(g_Game->LoadLevel("tiny.xml"));
  EXPECT_EQ(cAutoList<cConveyor>::Count(), 0u);
}

}  // namespace
