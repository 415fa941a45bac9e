// The crayon's drawing tool and its drawn blocks on a small stand-in level: strokes in whole cells with
// the drag's one-frame lag, the looks and colours, every refusal (meter off or empty, an entity in the
// way, cells that are not empty, cells of no shape at all, clicks beyond the level), the meter's resets
// and its recharge while standing still, and a block's four seconds of life, its fade and a pause.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/base/globals.h"
#include "graphics/renderer.h"
#include "graphics/sprite.h"
#include "graphics/tile.h"
#include "graphics/tile_map.h"
#include "input/input_manager.h"
#include "platform/key_codes.h"
#include "support/level_fixture.h"
#include "world/collision/collision_shape.h"
#include "world/crayon_colours.h"
#include "world/drawing_tool.h"
#include "world/objects/draw_block.h"
#include "world/player.h"

namespace {

using namespace states;
using Cell = std::pair<std::int32_t, std::int32_t>;

constexpr int kWidth = 20, kHeight = 12, kFloorRow = 10;

// 20 x 12 cells of open air; a full-block floor on row 10 with empty air below it (the last row); on
// row 2 the cells of column 5 and 6 have types of no shape (-1 and 40000) and column 7 refuses drawing.
std::string DrawLevel() {
  std::string fore, back;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      fore += "256,";
      std::string n = "256";
      if (y == kFloorRow) n = "176";
      if (y == 2 && x == 5) n = "-1";
      if (y == 2 && x == 6) n = "40000";
      if (y == 2 && x == 7) n = "257";
      back += n + ",";
    }
    fore += "\n";
    back += "\n";
  }
  return "<Level tileset=\"grass_tiles.png\" background=\"grass_sky.png\" music=\"GrassLand.mp3\" width=\"20\" "
         "height=\"12\">\n<Foreground>" +
         fore + "</Foreground>\n<Background>" + back +
         "</Background>\n<MapThings><Player x=\"400\" y=\"200\"/></MapThings>\n</Level>\n";
}

class DrawingToolTest : public LevelGameTest {
 protected:
  void SetUp() override {
    LevelGameTest::SetUp();
    assets.Write("assets/levels/draw.xml", DrawLevel());
    StartLevel(kGrass1);
  }

  // The level running in a state, its clock started, one Zave to find so it never completes; player 1
  // has landed on the floor.
  void StartLevel(std::int32_t running) {
    g_Game->SetState(states::Enter(running));
    ASSERT_TRUE(g_Game->LoadLevel("draw.xml"));
    g_Game->SetState(running);
    g_Game->m_MeterEnabled = 1;
    g_Game->m_LevelCountdown->Start(301.0f);
    g_Game->m_BebosInLevel = 1;
    game.Frames(90);
    ASSERT_TRUE(P1()->m_Grounded);
    tool = g_Game->m_DrawingTool;
  }

  cPlayer* P1() { return g_Game->m_Player1; }

  // The left button as the next read of the input manager sees it.
  void Hold(bool held) {
    game.platform.input.mouse.buttons[0] = held ? 0x80 : 0;
    g_InputManager->Update();
  }
  // Puts the cursor where the world point lies under the current camera.
  void MouseAt(std::int32_t x, std::int32_t y) {
    const cPoint* camera = g_Renderer->GetCamera();
    const std::uint32_t sx = static_cast<std::uint16_t>(x - camera->x);
    const std::uint32_t sy = static_cast<std::uint16_t>(y - camera->y);
    cInputManager::SetMousePos(sx | (sy << 16));
  }
  // One update of the tool with the button held at the world point.
  void DrawAt(std::int32_t x, std::int32_t y) {
    MouseAt(x, y);
    tool->Update();
  }
  void SetCamera(std::int32_t x, std::int32_t y) {
    g_Renderer->GetCamera()->x = x;
    g_Renderer->GetCamera()->y = y;
  }

  std::set<Cell> DrawnCells() {
    std::set<Cell> cells;
    for (cDrawBlock* block : cAutoList<cDrawBlock>::All()) {
      cells.emplace((block->GetPicture().GetX() + 4) >> 5, (block->GetPicture().GetY() + 4) >> 5);
      EXPECT_EQ(block->GetCell()->GetType(), cTile::kDrawnBlockType);
    }
    return cells;
  }
  // Removes every block as its end of life would, leaving the cells empty and drawable.
  void ClearBlocks() {
    for (cDrawBlock* block : cAutoList<cDrawBlock>::All()) block->GetCell()->ClearShape();
    cAutoList<cDrawBlock>::DeleteAll();
    tool->Reset(cDrawingTool::kLevelLimit);
  }
  cTile* CellOf(std::int32_t column, std::int32_t row) { return g_TileMap->GetCell(column, row); }
  // The cell of player 1's collision box centre.
  Cell PlayerCell() {
    const auto box = P1()->GetCollisionBox();
    return {box.cx >> 5, box.cy >> 5};
  }

  cDrawingTool* tool = nullptr;
};

bool IsLook(std::uint32_t image, const std::uint32_t* looks) { return std::find(looks, looks + 6, image) != looks + 6; }

TEST_F(DrawingToolTest, AStrokeTriesWholeCellsAlongItsLineAndLeavesItsEndCellForTheNextFrame) {
  const struct {
    const char* name;
    Cell from, to;
    std::set<Cell> cells;
    bool upright;
  } strokes[] = {
      {"a click", {100, 100}, {100, 100}, {{3, 3}}, false},
      {"across, 100 pixels", {10, 40}, {110, 40}, {{0, 1}, {1, 1}, {2, 1}, {3, 1}}, false},
      {"across, two cells' length", {0, 40}, {64, 40}, {{0, 1}, {1, 1}}, false},
      {"upright", {100, 0}, {110, 100}, {{3, 0}, {3, 1}, {3, 2}, {3, 3}}, true},
      {"at 45 degrees", {0, 0}, {96, 96}, {{0, 0}, {1, 1}, {2, 2}}, false},
      {"leftwards and up", {150, 150}, {20, 60}, {{4, 4}, {3, 3}, {2, 3}, {1, 2}, {0, 1}}, false},
  };
  for (const auto& s : strokes) {
    SCOPED_TRACE(s.name);
    Hold(false);
    tool->Update();
    EXPECT_FALSE(tool->IsStroking());
    Hold(true);
    DrawAt(s.from.first, s.from.second);  // the stroke starts at the mouse: its first cell
    EXPECT_TRUE(tool->IsStroking());
    DrawAt(s.to.first, s.to.second);
    EXPECT_EQ(DrawnCells(), s.cells);
    EXPECT_EQ(tool->GetBlocksDrawn(), static_cast<std::int32_t>(s.cells.size()));
    // The press itself is a click, drawn with an across look; the drag's line takes the look of its axis.
    bool pressed = true;
    for (cDrawBlock* block : cAutoList<cDrawBlock>::All()) {
      const bool upright = s.upright && !pressed;
      EXPECT_TRUE(IsLook(block->GetPicture().GetImage(), upright ? g_DrawBlockRandomLooks2 : g_DrawBlockRandomLooks));
      pressed = false;
    }
    // Holding still: the end point's own cell comes next, and then nothing more.
    const Cell end{s.to.first >> 5, s.to.second >> 5};
    for (int i = 0; i < 5; ++i) DrawAt(s.to.first, s.to.second);
    std::set<Cell> withEnd = s.cells;
    withEnd.insert(end);
    EXPECT_EQ(DrawnCells(), withEnd);
    ClearBlocks();
  }
}

TEST_F(DrawingToolTest, ADragThroughTheFrameLoopDrawsOneFrameBehindTheMouse) {
  const cPoint camera = *g_Renderer->GetCamera();
  auto frame = [&](std::int32_t x, std::int32_t y, bool held) {
    cInputManager::SetMousePos(static_cast<std::uint16_t>(x - camera.x) |
                               (static_cast<std::uint32_t>(static_cast<std::uint16_t>(y - camera.y)) << 16));
    plat::InputFrame input;
    if (held) input.buttons = {0};
    game.platform.input.Queue(input);
    game.Frame();
  };
  const std::int32_t drawsLeft = g_Game->m_DrawsLeft;
  frame(40, 40, true);
  EXPECT_EQ(DrawnCells(), (std::set<Cell>{{1, 1}}));
  frame(104, 40, true);  // cells 1 and 2: the mouse's cell 3 waits
  EXPECT_EQ(DrawnCells(), (std::set<Cell>{{1, 1}, {2, 1}}));
  frame(104, 40, true);
  EXPECT_EQ(DrawnCells(), (std::set<Cell>{{1, 1}, {2, 1}, {3, 1}}));
  frame(200, 40, false);  // let go: nothing more, and the next press starts afresh at the mouse
  frame(232, 104, true);
  EXPECT_EQ(DrawnCells(), (std::set<Cell>{{1, 1}, {2, 1}, {3, 1}, {7, 3}}));
  EXPECT_EQ(tool->GetBlocksDrawn(), 4);
  EXPECT_EQ(g_Game->m_DrawsLeft, drawsLeft - 4);

  // With the meter off the same drag draws nothing.
  ClearBlocks();
  g_Game->m_MeterEnabled = 0;
  frame(40, 40, true);
  frame(200, 40, true);
  EXPECT_TRUE(DrawnCells().empty());
  EXPECT_EQ(tool->GetBlocksDrawn(), 0);
}

TEST_F(DrawingToolTest, OnlyEmptyDrawableCellsTakeABlockAndCellsOfNoShapeAreRefusedSafely) {
  Hold(true);
  const struct {
    Cell cell;
    bool takes;
  } cells[] = {
      {{4, 2}, true},           // type 256
      {{5, 2}, false},          // type -1: no shape at all
      {{6, 2}, false},          // type 40000: no shape at all
      {{7, 2}, false},          // type 257: drawing refused
      {{3, kFloorRow}, false},  // the floor
  };
  for (const auto& c : cells) {
    SCOPED_TRACE(c.cell.first);
    ASSERT_NE(CellOf(c.cell.first, c.cell.second), nullptr);
    if (c.cell.first == 5 || c.cell.first == 6) {
      EXPECT_EQ(CellOf(c.cell.first, c.cell.second)->GetShape(), nullptr);
    }
    Hold(false);
    tool->Update();
    Hold(true);
    DrawAt(c.cell.first * 32 + 16, c.cell.second * 32 + 16);
    EXPECT_EQ(DrawnCells().count(c.cell), c.takes ? 1u : 0u);
  }
  EXPECT_EQ(tool->GetBlocksDrawn(), 1);
  // Drawing across the shapeless cells tries them too and goes on past them.
  Hold(false);
  tool->Update();
  Hold(true);
  DrawAt(3 * 32 + 16, 2 * 32 + 16);
  DrawAt(9 * 32 + 16, 2 * 32 + 16);
  EXPECT_EQ(DrawnCells(), (std::set<Cell>{{3, 2}, {4, 2}, {8, 2}}));
}

TEST_F(DrawingToolTest, ACellAnEntityTouchesIsRefusedUpToTheBoxesTouching) {
  const auto box = P1()->GetCollisionBox();
  // Cells whose centre box of half size 15 touches player 1's box, and the first ones beyond it.
  const std::int32_t reachX = box.hw + 15, reachY = box.hh + 15;
  const Cell inside = PlayerCell();
  Hold(true);
  DrawAt(inside.first * 32 + 16, inside.second * 32 + 16);
  EXPECT_TRUE(DrawnCells().empty());
  // Scan the row above the floor outwards: a cell is refused exactly while |dx| <= hw + 15.
  for (std::int32_t column = 0; column < kWidth; ++column) {
    const std::int32_t cx = column * 32 + 16;
    const std::int32_t cy = (kFloorRow - 1) * 32 + 16;
    const bool touches = std::abs(cx - box.cx) <= reachX && std::abs(cy - box.cy) <= reachY;
    Hold(false);
    tool->Update();
    Hold(true);
    DrawAt(cx, cy);
    EXPECT_EQ(DrawnCells().count({column, kFloorRow - 1}), touches ? 0u : 1u) << column;
  }
  EXPECT_GT(tool->GetBlocksDrawn(), 0);
  EXPECT_LT(tool->GetBlocksDrawn(), kWidth);
}

TEST_F(DrawingToolTest, ClicksBeyondASmallLevelLandInItsLastColumnOrRow) {
  // A level narrower than the screen puts the camera left of and above it.
  const struct {
    const char* name;
    std::int32_t x, y;
    Cell cell;
  } clicks[] = {
      {"left of", -50, 100, {kWidth - 1, 3}},
      {"above", 100, -50, {3, kHeight - 1}},
      {"right of", kWidth * 32 + 50, 100, {kWidth - 1, 3}},
      {"below", 100, kHeight * 32 + 50, {3, kHeight - 1}},
      {"above and left of", -300, -300, {kWidth - 1, kHeight - 1}},
  };
  SetCamera(-200, -150);
  for (const auto& c : clicks) {
    SCOPED_TRACE(c.name);
    Hold(false);
    tool->Update();
    Hold(true);
    DrawAt(c.x, c.y);
    std::int32_t wx = 0, wy = 0;
    tool->GetMouseWorldPos(wx, wy);
    EXPECT_EQ(wx, c.x);
    EXPECT_EQ(wy, c.y);
    ASSERT_EQ(cAutoList<cDrawBlock>::Count(), 1u);
    EXPECT_EQ(cAutoList<cDrawBlock>::First()->GetCell(), CellOf(c.cell.first, c.cell.second));
    ClearBlocks();
  }
}

TEST_F(DrawingToolTest, TheMeterLimitsTheBlocksAndItsResetsRefillIt) {
  Hold(true);
  tool->Reset(3);
  EXPECT_EQ(tool->GetLimit(), 3);
  DrawAt(16, 16);
  DrawAt(16 + 5 * 32, 16);  // six cells tried, three placed
  EXPECT_EQ(DrawnCells(), (std::set<Cell>{{0, 0}, {1, 0}, {2, 0}}));
  EXPECT_EQ(tool->GetInkLeft(), 0);
  tool->RechargeOne();
  DrawAt(16 + 5 * 32, 16);
  EXPECT_EQ(DrawnCells().size(), 4u);
  EXPECT_EQ(DrawnCells().count({5, 0}), 1u);

  tool->Reset(cDrawingTool::kKeepLimit);
  EXPECT_EQ(tool->GetBlocksDrawn(), 0);
  EXPECT_EQ(tool->GetLimit(), 3);
  tool->Refund(7);
  EXPECT_EQ(tool->GetBlocksDrawn(), 0);

  // A coloured crayon refills the meter, white does not.
  DrawAt(16 + 5 * 32, 3 * 32);
  ASSERT_EQ(tool->GetBlocksDrawn(), 1);
  P1()->SetColour(kCrayonWhite);
  EXPECT_EQ(tool->GetBlocksDrawn(), 1);
  P1()->SetColour(kCrayonGreen);
  EXPECT_EQ(tool->GetBlocksDrawn(), 0);
  EXPECT_EQ(tool->GetLimit(), 3);

  // Every level load sets the limit to 40.
  ASSERT_TRUE(g_Game->LoadLevel("draw.xml"));
  EXPECT_EQ(g_Game->m_DrawingTool->GetLimit(), 40);
  EXPECT_EQ(g_Game->m_DrawingTool->GetBlocksDrawn(), 0);
  EXPECT_EQ(cAutoList<cDrawBlock>::Count(), 0u);
}

TEST_F(DrawingToolTest, BlocksWearTheCrayonsColourAndEachOneCostsADrawLeft) {
  Hold(true);
  g_Game->m_DrawsLeft = 1;
  DrawAt(16, 16);
  ASSERT_EQ(cAutoList<cDrawBlock>::Count(), 1u);
  EXPECT_EQ(cAutoList<cDrawBlock>::First()->GetPicture().GetColour(), 0xFF999999u);
  P1()->SetColour(kCrayonRed);
  Hold(false);
  tool->Update();
  Hold(true);
  DrawAt(16, 96);
  ASSERT_EQ(cAutoList<cDrawBlock>::Count(), 2u);
  cDrawBlock* red = nullptr;
  for (cDrawBlock* block : cAutoList<cDrawBlock>::All()) red = block;
  EXPECT_EQ(red->GetPicture().GetColour(), static_cast<std::uint32_t>(kCrayonRed));
  EXPECT_EQ(g_Game->m_DrawsLeft, -1);
  // A solid block: the cell takes the full-block shape and shows.
  EXPECT_EQ(red->GetCell()->GetShape(), FindTileShape(176));
  EXPECT_EQ(red->GetCell()->IsVisible(), 1);
  EXPECT_EQ(red->GetPicture().GetX(), -4);
  EXPECT_EQ(red->GetPicture().GetY(), 92);
}

TEST_F(DrawingToolTest, NothingIsDrawnWhilePlayerOneIsDeadAndTheStrokeStaysAsItWas) {
  Hold(true);
  DrawAt(16, 16);
  ASSERT_TRUE(tool->IsStroking());
  P1()->SetDead(true);
  DrawAt(200, 16);
  Hold(false);
  tool->Update();
  EXPECT_TRUE(tool->IsStroking());
  EXPECT_EQ(tool->GetLastX(), 16);
  EXPECT_EQ(DrawnCells(), (std::set<Cell>{{0, 0}}));
}

class DrawnBlockLife : public DrawingToolTest {
 protected:
  // One block in cell (2, 2) through a frame of play, the button let go after it.
  cTile* DrawOne() {
    cTile* cell = CellOf(2, 2);
    const cPoint camera = *g_Renderer->GetCamera();
    cInputManager::SetMousePos(static_cast<std::uint16_t>(80 - camera.x) |
                               (static_cast<std::uint32_t>(static_cast<std::uint16_t>(80 - camera.y)) << 16));
    plat::InputFrame held;
    held.buttons = {0};
    game.platform.input.Queue(held);
    game.Pass(0.25);
    game.platform.input.Queue(plat::InputFrame());
    EXPECT_EQ(cAutoList<cDrawBlock>::Count(), 1u);
    return cell;
  }
  std::uint32_t Alpha() { return cAutoList<cDrawBlock>::First()->GetPicture().GetColour() >> 24; }
};

TEST_F(DrawnBlockLife, ABlockFadesOverItsLastHalfSecondAndGivesItsCellBackAfterFourSeconds) {
  cTile* cell = DrawOne();
  for (int i = 0; i < 14; ++i) game.Pass(0.25);  // 3.5 s
  ASSERT_EQ(cAutoList<cDrawBlock>::Count(), 1u);
  EXPECT_EQ(Alpha(), 0xFFu);
  game.Pass(0.25);  // 0.25 s left
  ASSERT_EQ(cAutoList<cDrawBlock>::Count(), 1u);
  EXPECT_EQ(Alpha(), 128u);
  EXPECT_EQ(cell->GetType(), cTile::kDrawnBlockType);
  EXPECT_TRUE(cell->HasShape());
  game.Pass(0.25);  // 4 s: gone in the same frame
  EXPECT_EQ(cAutoList<cDrawBlock>::Count(), 0u);
  EXPECT_EQ(cell->GetType(), cTile::kEmptyType);
  EXPECT_FALSE(cell->HasShape());
  EXPECT_EQ(cell->IsVisible(), 0);
  // The same cell can be drawn again at once.
  DrawOne();
}

TEST_F(DrawnBlockLife, APausedLevelDoesNotAgeItsBlocks) {
  cTile* cell = DrawOne();
  for (int i = 0; i < 14; ++i) game.Pass(0.25);  // 0.5 s left
  game.Pass(0.125);                              // 0.375 s left: fading
  const std::uint32_t alpha = Alpha();
  EXPECT_EQ(alpha, 192u);
  g_Game->PauseLevel();
  for (int i = 0; i < 4; ++i) game.Pass(10.0);
  ASSERT_EQ(cAutoList<cDrawBlock>::Count(), 1u);
  EXPECT_EQ(Alpha(), alpha);  // solid and half faded through the pause
  EXPECT_TRUE(cell->HasShape());
  g_Game->ResumeLevel();
  game.Pass(0.25);  // 0.125 s left
  ASSERT_EQ(cAutoList<cDrawBlock>::Count(), 1u);
  EXPECT_EQ(Alpha(), 64u);
  game.Pass(0.125);
  EXPECT_EQ(cAutoList<cDrawBlock>::Count(), 0u);
}

TEST_F(DrawingToolTest, StandingStillRechargesTheMeterAfterASecondAndInTheTutorialFromHalfASecond) {
  for (std::int32_t running : {kGrass1, kTutorial}) {
    SCOPED_TRACE(running);
    if (running == kTutorial) StartLevel(kTutorial);
    Hold(true);
    DrawAt(16, 16);
    DrawAt(16 + 19 * 32, 16);
    DrawAt(16 + 19 * 32, 16);
    Hold(false);
    ASSERT_EQ(tool->GetBlocksDrawn(), 20);
    P1()->m_IdleTimer.Restart();
    std::vector<std::int32_t> drawn;
    for (int i = 0; i < 6; ++i) {
      game.Pass(0.25);
      drawn.push_back(tool->GetBlocksDrawn());
    }
    // The idle timer at 0.25, 0.5, 0.75, 1.0, 1.25, 1.5 s.
    const std::vector<std::int32_t> expected = running == kTutorial ? std::vector<std::int32_t>{20, 20, 19, 18, 16, 14}
                                                                    : std::vector<std::int32_t>{20, 20, 20, 20, 19, 18};
    EXPECT_EQ(drawn, expected);

    // Walking for longer than a second gives nothing back.
    const std::int32_t before = tool->GetBlocksDrawn();
    game.platform.input.Press(keys::kKeyA);
    game.Frames(70);
    game.platform.input.Release(keys::kKeyA);
    ASSERT_FALSE(P1()->IsDead());
    EXPECT_EQ(tool->GetBlocksDrawn(), before);
    ClearBlocks();
  }
}

}  // namespace
