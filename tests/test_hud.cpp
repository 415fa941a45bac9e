// The level on screen: the HUD strip and its texts in their boxes, the crayon gauge, the empty-meter
// message, the versus texts, the pause screen and the drawing cursor, all read back from frames of a
// fixture level (level_fixture.h).
#include <gtest/gtest.h>

#include <climits>

#include "core/meter_gauge.h"
#include "graphics/sprite.h"
#include "graphics/tile.h"
#include "input/input_manager.h"
#include "support/hud_level.h"
#include "support/level_fixture.h"
#include "world/drawing_tool.h"
#include "world/player.h"

namespace {

using namespace states;

class HudTest : public HudLevelTest {
 protected:
  void SetUp() override {
    HudLevelTest::SetUp();
    // A Zave far off keeps the level uncleared, so the clear banner stays hidden.
    Load(OpenLevel(30, 20, PlayerAt(200, 500) + ZaveAt(900, 100)));
    game.Frames(3);
  }
  cPlayer* P1() { return g_Game->m_Player1; }
  // Player 1's sprite on the screen with the camera at (0, 40).
  int Sx() { return P1()->GetSprite()->GetX(); }
  int Sy() { return P1()->GetSprite()->GetY() - 40; }
};

// Each HUD text changes the frame only inside its own box, and each does change it.
TEST_F(HudTest, EveryHudTextDrawsInsideItsBox) {
  struct Case {
    const char* name;
    void (*change)(cGame&);
    int left, top, right, bottom;
  };
  const Case cases[] = {
      {"lives", [](cGame& g) { g.m_Lives = 87; }, 64, 9, 110, 45},
      {"time", [](cGame& g) { g.m_LevelCountdown->Start(123.9f); }, 110, 7, 240, 50},
      {"score", [](cGame& g) { g.m_Score = 98765; }, 240, 7, 390, 50},
      {"bebos", [](cGame& g) { g.m_BebosInLevel = 42; }, 400, 7, 550, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Frame before = RenderAt(0, 40);
    c.change(*g_Game);
    const Frame after = RenderAt(0, 40);
    const int inside = after.Diff(before, c.left, c.top, c.right, c.bottom);
    EXPECT_GT(inside, 20);
    EXPECT_EQ(after.DiffAll(before), inside);
  }
}

TEST_F(HudTest, NoLivesNumberAtZeroLivesButTheIconAndTheCross) {
  const Frame five = RenderAt(0, 40);
  g_Game->m_Lives = 0;
  const Frame none = RenderAt(0, 40);
  EXPECT_GT(none.Diff(five, 64, 9, 110, 45), 20);
  // With no number the box right of the cross holds only the strip.
  g_Game->m_Lives = -3;
  EXPECT_EQ(RenderAt(0, 40).DiffAll(none), 0);
  EXPECT_GT(none.Count(10, 3, 60, 40, [](std::uint32_t c) { return Red(c) > 200 && Green(c) > 200 && Blue(c) > 200; }),
            10);
}

// The overworld keeps the strip, lives, gauge and score but drops the clock and the Bebos; the hub and
// the versus arena show no HUD at all.
TEST_F(HudTest, WhichHudPartsEachLevelKindShows) {
  const Frame map = RenderAt(0, 40);
  g_Game->SetState(kOverworld);
  const Frame overworld = RenderAt(0, 40);
  EXPECT_GT(overworld.Diff(map, 110, 7, 240, 50), 20);  // no clock
  EXPECT_GT(overworld.Diff(map, 400, 7, 550, 50), 20);  // no Bebos
  EXPECT_EQ(overworld.Diff(map, 0, 0, 110, 50), 0);     // lives unchanged
  EXPECT_EQ(overworld.Diff(map, 240, 7, 390, 50), 0);   // score unchanged
  EXPECT_EQ(overworld.Diff(map, 560, 0, 800, 50), 0);   // gauge unchanged
  g_Game->SetState(kLevelHub);
  const Frame hub = RenderAt(0, 40);
  g_Game->m_Score = 55555;
  g_Game->m_Lives = 12;
  EXPECT_EQ(RenderAt(0, 40).DiffAll(hub), 0);
}

// A dead player's clock stays at the time left at death.
TEST_F(HudTest, DeadPlayersClockShowsTheTimeLeftAtDeath) {
  g_Game->m_TimeLeftAtDeath = 77;
  g_Game->m_LevelCountdown->Start(77.5f);
  const Frame alive = RenderAt(0, 40);
  P1()->m_Dead = 1;
  g_Game->m_LevelCountdown->Start(5.0f);
  EXPECT_EQ(RenderAt(0, 40).Diff(alive, 110, 7, 240, 50), 0);
}

// The bar shrinks from its right end as the meter empties and wears the crayon's colour.
TEST_F(HudTest, GaugeShrinksTowardItsEndAndIsTintedWithTheCrayon) {
  cDrawingTool* tool = g_Game->m_DrawingTool;
  tool->Reset(40);
  g_Game->m_MeterGauge->Update();
  EXPECT_FLOAT_EQ(g_Game->m_MeterGauge->GetBar()->GetScaleX(), 1.0f);
  const Frame full = RenderAt(0, 40);
  for (int i = 0; i < 20; ++i) tool->Refund(-1);
  g_Game->m_MeterGauge->Update();
  EXPECT_FLOAT_EQ(g_Game->m_MeterGauge->GetBar()->GetScaleX(), 0.5f);
  const Frame half = RenderAt(0, 40);
  Shot("hud-gauge-half.png");
  const int barWidth = g_Game->m_MeterGauge->GetBar()->GetWidth() * 2;
  ASSERT_GT(barWidth, 40);
  g_Game->m_MeterGauge->GetBar()->SetVisible(0);
  const Frame none = RenderAt(0, 40);
  g_Game->m_MeterGauge->GetBar()->SetVisible(1);
  // The bar keeps its left end and covers only its left half; the full bar covers both halves.
  const int middle = 600 + barWidth / 2;
  EXPECT_GT(half.Diff(none, 600, 5, middle - 2, 40), 50);
  EXPECT_EQ(half.Diff(none, middle + 2, 5, 600 + barWidth, 40), 0);
  EXPECT_GT(full.Diff(none, middle + 2, 5, 600 + barWidth - 4, 40), 50);

  P1()->SetColour(kCrayonRed);
  game.Frame();
  EXPECT_EQ(g_Game->m_MeterGauge->GetBar()->GetColour(), kCrayonRed);
  EXPECT_EQ(g_Game->m_LifeIcon->GetColour(), kCrayonRed);
  EXPECT_EQ(g_Game->m_CursorTile->GetColour(), kCrayonRed);
}

TEST_F(HudTest, GaugeSetPositionPutsTheCapUpLeftOfTheBar) {
  cDrawingTool tool;
  cMeterGauge gauge(&tool);
  gauge.SetPosition(100, 50);
  EXPECT_EQ(gauge.GetBar()->GetX(), 100);
  EXPECT_EQ(gauge.GetFrame()->GetY(), 50);
  EXPECT_EQ(gauge.GetCap()->GetX(), 70);
  EXPECT_EQ(gauge.GetCap()->GetY(), 46);
  tool.Reset(50);
  tool.Refund(-50);
  gauge.Update();
  EXPECT_FLOAT_EQ(gauge.GetBar()->GetScaleX(), 0.0f);
}

// Both lines of the message show with the meter empty, above the player, and only then.
TEST_F(HudTest, EmptyMeterMessageShowsBothLinesAbovePlayer) {
  cDrawingTool* tool = g_Game->m_DrawingTool;
  tool->Reset(40);
  tool->Refund(-39);
  const Frame one = RenderAt(0, 40);
  tool->Refund(-1);
  const Frame empty = RenderAt(0, 40);
  Shot("hud-meter-empty.png");
  const int left = Sx() - 120, top = Sy() - 100, right = Sx() + 220, bottom = Sy() - 40;
  // Red text only inside the message's box (the shadow is fully transparent).
  EXPECT_EQ(empty.Diff(one, 0, 50, 800, 600), empty.Diff(one, left, top, right + 4, bottom + 4));
  // The second line ("  Stand still to recharge it.") is as wide as a line of words, not two letters.
  int lo = 800, hi = -1;
  const int mid = (top + bottom) / 2 + 2;
  for (int y = mid; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (IsRed(empty.At(x, y))) {
        lo = std::min(lo, x);
        hi = std::max(hi, x);
      }
  EXPECT_GT(hi - lo, 200);
  EXPECT_GT(empty.Count(left, top, right, mid - 4, IsRed), 100);
}

TEST_F(HudTest, PowerUpSecondsAboveThePlayerForGreenRedAndBrownOnly) {
  const Frame white = RenderAt(0, 40);
  const int left = Sx() - 24, top = Sy() - 40, right = Sx() + 68, bottom = Sy();
  struct Case {
    std::uint32_t colour;
    bool shows;
  } cases[] = {
      {kCrayonGreen, true}, {kCrayonRed, true}, {kCrayonBrown, true}, {kCrayonYellow, false}, {kCrayonPurple, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colour);
    P1()->SetColour(c.colour);
    const Frame f = RenderAt(0, 40);
    const int inBox = f.Diff(white, left, top, right + 4, bottom + 4);
    // The sprite's own tint changes its pixels too: only count the box above the sprite.
    const int aboveSprite = f.Diff(white, left, top, right + 4, Sy());
    if (c.shows) {
      EXPECT_GT(aboveSprite, 20);
    } else {
      EXPECT_EQ(aboveSprite, 0);
    }
    EXPECT_GE(inBox, aboveSprite);
  }
}

TEST_F(HudTest, VersusShowsMatchTextsAndNoHud) {
  Load(OpenLevel(25, 19, PlayerAt(100, 400) + "<Zuzud x=\"600\" y=\"400\"/>"), kVersusLevel, 41.0f);
  g_Game->m_MatchTimer = 1;
  g_Game->m_VersusWins[0] = 3;
  g_Game->m_VersusWins[1] = 7;
  g_Game->m_Player1->GetSprite()->SetColour(kCrayonGreen);
  g_Game->m_Player2->GetSprite()->SetColour(kCrayonBlue);
  const Frame timed = RenderAt(0, 8);
  Shot("hud-versus.png");
  auto shownGreen = [](std::uint32_t c) { return Red(c) < 40 && Green(c) > 190 && Green(c) < 230 && Blue(c) < 40; };
  auto pureGreen = [](std::uint32_t c) { return Green(c) > 240 && Red(c) < 40 && Blue(c) < 40; };
  EXPECT_GT(timed.Count(200, 80, 400, 180, shownGreen), 30);
  EXPECT_EQ(timed.Count(200, 80, 404, 184, pureGreen), 0);
  EXPECT_GT(
      timed.Count(400, 80, 600, 180, [](std::uint32_t c) { return Blue(c) > 200 && Red(c) < 60 && Green(c) < 60; }),
      30);
  g_Game->m_MatchTimer = 0;
  const Frame untimed = RenderAt(0, 8);
  EXPECT_GT(untimed.Diff(timed, 0, 0, 800, 40), 20);  // the "Time: 40" line is gone
  // No HUD: lives and score change nothing.
  g_Game->m_Score = 4321;
  g_Game->m_Lives = 9;
  EXPECT_EQ(RenderAt(0, 8).DiffAll(untimed), 0);
}

TEST_F(HudTest, PauseScreenShowsTitleLevelLineAndPlainCursor) {
  g_Game->m_World = 2;
  g_Game->m_Stage = 3;
  g_Game->PauseLevel();
  const Frame paused = RenderAt(0, 40);
  Shot("hud-paused.png");
  // "Level: 2 - 3" in white inside (300, 160, 500, 210) over the pause layer.
  auto white = [](std::uint32_t c) { return Red(c) > 180 && Green(c) > 180 && Blue(c) > 180; };
  EXPECT_GT(paused.Count(300, 160, 500, 210, white), 30);
  for (std::int32_t state : {kOverworld, kLevelHub, kVersusLevel}) {
    SCOPED_TRACE(state);
    g_Game->SetState(state);
    const Frame f = RenderAt(0, 40);
    EXPECT_LT(f.Count(300, 160, 500, 210, white), paused.Count(300, 160, 500, 210, white) / 4);
  }
  g_Game->SetState(kGrass1);
  // With the meter disabled the plain cursor still shows while paused, and none while playing.
  g_Game->m_MeterEnabled = 0;
  cInputManager::SetMousePos(300u | (300u << 16));
  g_Game->m_CursorTile->SetPosition(300, 300);
  const Frame withCursor = RenderAt(0, 40);
  g_Game->m_CursorTile->SetPosition(700, 500);
  EXPECT_GT(RenderAt(0, 40).Diff(withCursor, 300, 300, 332, 332), 20);
  g_Game->ResumeLevel();
  const Frame playing = RenderAt(0, 40);
  g_Game->m_CursorTile->SetPosition(300, 300);
  EXPECT_EQ(RenderAt(0, 40).DiffAll(playing), 0);
}

}  // namespace

namespace {

// Cells for the cursor: at row 5, a hidden 257 cell at column 12, a wall at 14, a hidden 257 cell at 16
// and an open 256 cell at 18 (the last two get player 1 standing in them).
int CursorCell(int x, int y) {
  if (y == 19) return 1;
  if (y == 5 && (x == 12 || x == 16)) return 257;
  if (y == 5 && x == 14) return 1;
  return 256;
}

class CursorTest : public HudLevelTest {
 protected:
  // Red pixels of the no-draw cursor in the cursor's box with the mouse at (x, y).
  int NoDrawPixels(int mouseX, int mouseY, int cameraX, int cameraY) {
    cInputManager::SetMousePos(static_cast<std::uint32_t>(mouseX & 0xFFFF) |
                               (static_cast<std::uint32_t>(mouseY) << 16));
    g_Game->m_CursorTile->SetPosition(mouseX, mouseY);
    g_Game->m_NoDrawCursorTile->SetPosition(mouseX, mouseY);
    return RenderAt(cameraX, cameraY).Count(mouseX, mouseY, mouseX + 40, mouseY + 40, IsRed);
  }
  // The screen point of the middle of cell (column, row) with the camera at (0, 40).
  static int ScreenX(int column) { return column * 32 + 16; }
  static int ScreenY(int row) { return row * 32 + 16 - 40; }
  void PutPlayerIn(int column, int row) { g_Game->m_Player1->SetPosition(column * 32 - 16, row * 32 - 40); }
};

TEST_F(CursorTest, NoDrawCursorOverRefusedCellsOnly) {
  Load(LevelOf(30, 20, PlayerAt(200, 500) + ZaveAt(900, 100), CursorCell));
  game.Frames(2);
  g_Game->m_DrawingTool->Reset(40);
  g_Game->m_Paused = 0;
  EXPECT_EQ(NoDrawPixels(ScreenX(10), ScreenY(5), 0, 40), 0);  // open cell
  Shot("cursor-open.png");
  EXPECT_EQ(NoDrawPixels(ScreenX(12), ScreenY(5), 0, 40), 0);   // hidden 257
  EXPECT_GT(NoDrawPixels(ScreenX(14), ScreenY(5), 0, 40), 30);  // a wall
  Shot("cursor-wall.png");
  PutPlayerIn(16, 5);
  EXPECT_EQ(NoDrawPixels(ScreenX(16), ScreenY(5), 0, 40), 0);  // hidden 257, even with an entity in it
  PutPlayerIn(18, 5);
  EXPECT_GT(NoDrawPixels(ScreenX(18), ScreenY(5), 0, 40), 30);  // open, but an entity stands in it
  g_Game->m_Player1->SetPosition(200, 500);
  g_Game->m_DrawingTool->Refund(-40);
  EXPECT_GT(NoDrawPixels(ScreenX(10), ScreenY(5), 0, 40), 30);  // no ink left
  EXPECT_GT(NoDrawPixels(ScreenX(12), ScreenY(5), 0, 40), 30);
}

// Outside the level there is no cell: left of a narrow level, and beyond the level's right end.
TEST_F(CursorTest, NoDrawCursorOutsideTheLevel) {
  Load(OpenLevel(20, 19, PlayerAt(200, 400) + ZaveAt(500, 100)));
  game.Frames(2);
  g_Game->m_DrawingTool->Reset(40);
  EXPECT_EQ(NoDrawPixels(200, 200, -80, 8), 0);
  EXPECT_GT(NoDrawPixels(0, 0, -80, 8), 30);  // left of the level
  Shot("cursor-left-of-level.png");
  EXPECT_GT(NoDrawPixels(760, 200, -80, 8), 30);  // right of it: column 21 of a 20-column level
}

// The mouse on the screen's last pixel with the camera at the end of the largest level: column and row
// 500 lie outside the grid.
TEST_F(CursorTest, MouseAtTheScreensEndOfTheLargestLevel) {
  Load(OpenLevel(500, 500, PlayerAt(15900, 15800)));
  g_Game->m_DrawingTool->Reset(40);
  const int cameraX = 500 * 32 - 800, cameraY = 500 * 32 - 600;
  EXPECT_GT(NoDrawPixels(770, 570, cameraX, cameraY + 30), 30);  // row 500
  EXPECT_GT(NoDrawPixels(770, 570, cameraX + 30, cameraY), 30);  // column 500
  NoDrawPixels(800, 600, cameraX, cameraY);
}

}  // namespace
