/*
 * Drives the start-up, frame loop and shutdown of the application on a headless platform, and
 * checks the profiler, the per-frame game state work and the state table's rule functions. Most
 * tests build a HeadlessGame, call Start and then step frames; the results are read back through
 * globals such as g_Game and g_Renderer. Platform settings that start-up reads have to be changed
 * between building the HeadlessGame and calling Start. Frames are counted through the profiler's
 * main loop section, so the loop tests lean on the profiler as well. The last two tests need no
 * running game, as they only question the state table by number.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/app.h"
#include "core/base/profiler.h"
#include "core/base/timer.h"
#include "core/game.h"
#include "core/state_table.h"
#include "graphics/renderer.h"
#include "graphics/tile.h"
#include "platform/headless/scripted_input.h"
#include "platform/platform.h"
#include "support/headless_game.h"
#include "world/objects/break_block.h"
#include "world/objects/cannon.h"
#include "world/objects/hint.h"

namespace {

// Counts frames actually run, not passes through the loop: a pass that the frame gate turns away
// adds no call. Until a first frame has opened the section there is no node for it, which counts
// as 0.
int MainLoopCalls() {
  const cProfileNode* node = FindProfileNode(kProfileMainLoop);
  return node ? node->GetTotalCalls() : 0;
}

TEST(MainLoop, StartUpCreatesEverythingAndRuns) {
  HeadlessGame game;
  game.Start();
  EXPECT_EQ(g_Running, 1);
  ASSERT_NE(g_Game, nullptr);
  EXPECT_NE(g_InputManager, nullptr);
  EXPECT_NE(g_SoundManager, nullptr);
  EXPECT_NE(g_Renderer, nullptr);
  EXPECT_NE(g_GUIManager, nullptr);
  EXPECT_NE(g_CollisionManager, nullptr);
  // Both names must lead to one timer, or the gate would measure a different clock from the one
  // the renderer holds.
  EXPECT_EQ(g_FrameTimer, g_Renderer->GetFrameTimer());
  EXPECT_TRUE(game.platform.window.created);
  EXPECT_TRUE(game.platform.window.shown);
  EXPECT_TRUE(game.platform.messageBox.boxes.empty());
}

TEST(MainLoop, AWindowedStartReportsWindowedAndCanGoFullScreen) {
  HeadlessGame game;
  // Has to be set before Start, because the device is created in whichever mode the window reports
  // during start-up.
  game.platform.window.startWindowed = true;
  game.Start();
  ASSERT_NE(g_Renderer, nullptr);
  EXPECT_FALSE(game.platform.window.IsFullscreen());
  EXPECT_FALSE(g_Renderer->IsFullscreen());
  // The full-screen choice of the options then switches the mode instead of finding it already set.
  EXPECT_EQ(g_Renderer->CreateDevice(true), plat::kOk);
  EXPECT_TRUE(game.platform.window.IsFullscreen());
  EXPECT_TRUE(g_Renderer->IsFullscreen());
}

// The three objects are created without keeping a pointer, so their auto lists are the only way to
// reach them. ShutdownApp is called by hand here so that the counts can be read afterwards.
TEST(MainLoop, ShutDownEmptiesTheLevelObjectLists) {
  HeadlessGame game;
  game.Start();
  new cBreakBlock(64, 64);
  new cCannon(96, 64, 1.0f, 0.0f, 12.0f, 1);
  new cHintSystem(192, 800, 300, 0);
  ASSERT_EQ(cAutoList<cBreakBlock>::Count(), 1u);
  ASSERT_EQ(cAutoList<cCannon>::Count(), 1u);
  ASSERT_EQ(cAutoList<cHintSystem>::Count(), 1u);
  ShutdownApp();
  EXPECT_EQ(cAutoList<cBreakBlock>::Count(), 0u);
  EXPECT_EQ(cAutoList<cCannon>::Count(), 0u);
  EXPECT_EQ(cAutoList<cHintSystem>::Count(), 0u);
}

// Pins the order of start-up: input and sound exist before graphics is tried, while the game, GUI
// and collision managers come after it and stay null. ShutdownApp must therefore cope with a
// half-built application.
TEST(MainLoop, GraphicsFailureShowsItsBoxAndSkipsTheLoop) {
  HeadlessGame game;
  // A copy of the installed platform with only its graphics taken out, so the rest of start-up
  // still finds the headless parts.
  plat::Platform noGraphics = plat::Get();
  noGraphics.graphics = nullptr;
  plat::Install(noGraphics);
  game.Start();
  ASSERT_EQ(game.platform.messageBox.boxes.size(), 1u);
  EXPECT_EQ(game.platform.messageBox.boxes[0].text, "Direct3D did not initialize.");
  EXPECT_EQ(game.platform.messageBox.boxes[0].caption, "This is an error!");
  EXPECT_EQ(g_Running, 0);
  EXPECT_NE(g_InputManager, nullptr);
  EXPECT_NE(g_SoundManager, nullptr);
  EXPECT_EQ(g_Game, nullptr);
  EXPECT_EQ(g_GUIManager, nullptr);
  EXPECT_EQ(g_CollisionManager, nullptr);
  ShutdownApp();
  EXPECT_EQ(g_Renderer, nullptr);
  EXPECT_EQ(g_InputManager, nullptr);
}

TEST(MainLoop, FrameGateIsStrict) {
  HeadlessGame game;
  game.Start();
  // Find the counter step that reads back as exactly one frame period.
  std::int64_t counts = static_cast<std::int64_t>(g_FramePeriod * 1e9) - 50;
  while (static_cast<float>(static_cast<double>(counts) / 1e9) < g_FramePeriod) ++counts;
  ASSERT_EQ(static_cast<float>(static_cast<double>(counts) / 1e9), g_FramePeriod);

  // The gate compares with "greater than", so an exact match is refused. The refused pass must
  // also leave the timer running: the next 1000 counts, a microsecond, pass the gate only because
  // they add to the time already waited.
  game.platform.clock.AdvanceCounts(counts);
  MainLoopIteration();
  EXPECT_EQ(MainLoopCalls(), 0) << "an elapsed time equal to the period starts no frame";
  game.platform.clock.AdvanceCounts(1000);
  MainLoopIteration();
  EXPECT_EQ(MainLoopCalls(), 1);
  // The frame restarted the timer: the next pass waits again.
  MainLoopIteration();
  EXPECT_EQ(MainLoopCalls(), 1);
}

TEST(MainLoop, ClosingTheWindowEndsTheLoopAfterThatPass) {
  HeadlessGame game;
  game.Start();
  game.Frame();
  game.platform.window.closeRequested = true;
  game.Frame();
  EXPECT_EQ(g_Running, 0);
  // One call from the ordinary frame and one from the pass that saw the close request.
  EXPECT_EQ(MainLoopCalls(), 2) << "the pass in progress still runs its frame";
}

TEST(MainLoop, ProfilerSectionsNestUnderTheRoot) {
  HeadlessGame game;
  game.Start();
  game.Frames(3);
  const cProfileNode* root = GetProfileRoot();
  // Three frames reuse the same nodes: the root keeps one child with three calls instead of
  // gaining a child per frame.
  ASSERT_EQ(root->GetChildren().size(), 1u);
  const cProfileNode* loop = root->GetChildren()[0];
  EXPECT_STREQ(loop->GetName(), "MAIN LOOP");
  ASSERT_EQ(loop->GetChildren().size(), 2u);
  EXPECT_STREQ(loop->GetChildren()[0]->GetName(), "GS UPDATE");
  EXPECT_STREQ(loop->GetChildren()[1]->GetName(), "GS RENDER");
  EXPECT_EQ(loop->GetTotalCalls(), 3);
  // Depth 0 and the root as current node show that each section opened in a frame was closed
  // again. An unbalanced pair would hang the next frame's sections under the wrong parent.
  EXPECT_EQ(loop->GetRecursionDepth(), 0);
  EXPECT_EQ(GetCurrentProfileNode(), root);
  EXPECT_EQ(g_MainLoopTime, loop->GetLastDuration());
}

TEST(Profiler, NestedOpeningOfTheCurrentSectionIsMeasuredOnce) {
  plat::HeadlessPlatform platform(TestRoot());
  // The profile tree is global, so it is emptied before and after to keep nodes of other tests out
  // of the child counts.
  ResetProfiler();
  static const char* const kA = "A";
  StartProfile(kA);
  platform.clock.AdvanceSeconds(0.5);
  StartProfile(kA);
  StopProfile();
  cProfileNode* a = FindProfileNode(kA);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(GetCurrentProfileNode(), a);
  EXPECT_EQ(a->GetRecursionDepth(), 1);
  EXPECT_EQ(a->GetLastDuration(), 0.0);
  platform.clock.AdvanceSeconds(0.25);
  StopProfile();
  EXPECT_EQ(GetCurrentProfileNode(), GetProfileRoot());
  EXPECT_DOUBLE_EQ(a->GetLastDuration(), 0.75);
  EXPECT_EQ(a->GetTotalCalls(), 2);
  // A name is matched by its pointer, not its characters.
  static const char kOtherA[] = "A";
  // The array has its own address, so the equal text opens a second child under the root.
  StartProfile(kOtherA);
  StopProfile();
  EXPECT_EQ(GetProfileRoot()->GetChildren().size(), 2u);
  ResetProfiler();
}

TEST(GameState, ZoomStepsInTheVersusLevelAndIsZeroElsewhere) {
  HeadlessGame game;
  game.Start();
  game.Frame();
  g_Game->m_State = states::kVersusLevel;
  g_Game->m_ZoomOut = 1;
  g_Game->m_ZoomOutDepth = 20.0f;
  // The zoom moves 7 a frame and is clamped to the depth: 7, 14, then 20 instead of 21.
  const float out[] = {7.0f, 14.0f, 20.0f, 20.0f};
  for (float expected : out) {
    game.Frame();
    EXPECT_FLOAT_EQ(g_CameraZoom, expected);
  }
  g_Game->m_ZoomOut = 0;
  // The way back is clamped at zero: 13, 6, then 0 instead of -1.
  const float back[] = {13.0f, 6.0f, 0.0f, 0.0f};
  for (float expected : back) {
    game.Frame();
    EXPECT_FLOAT_EQ(g_CameraZoom, expected);
  }
  g_Game->m_ZoomOut = 1;
  game.Frame();
  EXPECT_FLOAT_EQ(g_CameraZoom, 7.0f);
  g_Game->m_Paused = 1;
  game.Frame();
  // Pausing drops the zoom at once, without stepping back. The frame after the pause zooms out
  // again, so the change of state below has a zoom to clear.
  EXPECT_EQ(g_CameraZoom, 0.0f) << "paused";
  g_Game->m_Paused = 0;
  game.Frame();
  g_Game->m_State = states::kGrass1;
  game.Frame();
  EXPECT_EQ(g_CameraZoom, 0.0f) << "any other state";
}

TEST(GameState, PageKeysChangeTheHudFontSizeButNotTheMenuZoom) {
  HeadlessGame game;
  game.Start();
  g_Game->m_State = states::kTitleMenu;
  const int before = g_Game->m_HudFontSize;
  plat::InputFrame pageDown;
  pageDown.keys = {keys::kKeyPageDown};
  // One queued input is used up per frame: three frames of Page Down give +3, and the fourth, with
  // Page Up, brings it to +2.
  for (int i = 0; i < 3; ++i) game.platform.input.Queue(pageDown);
  plat::InputFrame pageUp;
  pageUp.keys = {keys::kKeyPageUp};
  game.platform.input.Queue(pageUp);
  game.Frames(3);
  EXPECT_EQ(g_Game->m_HudFontSize, before + 3);
  EXPECT_EQ(g_CameraZoom, 0.0f);
  game.Frame();
  EXPECT_EQ(g_Game->m_HudFontSize, before + 2);
}

TEST(GameState, CursorTilesFollowTheMouseAndResetAfterEnterRestoresTheScreen) {
  HeadlessGame game;
  game.Start();
  plat::InputFrame move;
  move.dx = 120;
  move.dy = 45;
  game.platform.input.Queue(move);
  game.Frame();
  EXPECT_EQ(g_Game->m_CursorTile->GetPosition().x, 120);
  EXPECT_EQ(g_Game->m_CursorTile->GetPosition().y, 45);
  EXPECT_EQ(g_Game->m_NoDrawCursorTile->GetPosition().x, 120);

  g_Renderer->GetCamera()->x = 300;
  g_Game->m_Paused = 1;
  g_Game->ResetAfterEnter();
  EXPECT_EQ(g_Renderer->GetCamera()->x, 0);
  EXPECT_EQ(g_Game->m_Paused, 0);
  EXPECT_NE(g_Game->m_HudFontId, 0) << "the HUD font is a fresh registration";
  // The two cursor tiles share a position but must keep different images after the reset.
  EXPECT_NE(g_Game->m_CursorTile->GetImage(), g_Game->m_NoDrawCursorTile->GetImage());
}

TEST(GameState, NumbersWithoutAnEnterFunctionStayAsTheyAre) {
  HeadlessGame game;
  game.Start();
  // Written straight into m_State, these numbers must neither move on to another state nor start a
  // level load.
  for (std::int32_t state : {1, 47, 49, 55, 57, 65, 67, 73, 46}) {
    g_Game->m_State = state;
    game.Frame();
    EXPECT_EQ(g_Game->m_State, state);
    EXPECT_EQ(g_Game->m_LevelLoad, 0);
  }
}

TEST(GameState, LevelEnterValues) {
  using namespace states;
  const std::set<std::int32_t> levels = {kLevelHub,   kVersusLevel, kTutorial, kGrass1,      kGrass3,
                                         kGrass2,     kDesert1,     kDesert3,  kBonusLevel1, kSnow1,
                                         kSnowLevel1, kBonusLevel2, kOverworld};
  // The range starts at -1 and runs to 79, so numbers without a state are asked too. Only the
  // enter number of a listed level may answer true; its running number may not.
  for (std::int32_t state = -1; state < 80; ++state) {
    EXPECT_EQ(IsLevelEnterState(state), IsEnter(state) && levels.count(Running(state)) == 1) << state;
  }
}

// The rules the level update and the players read from the state table, for every number: a wrong row
// would change a screen that no behaviour test enters.
TEST(GameState, LevelRulesAndDemoScreensByState) {
  using namespace states;
  const std::set<std::int32_t> untimed = {kLevelHub, kOverworld, kVersusLevel};
  // The bonus levels are in this set but not in noBanner: they show the clear banner without being
  // completed by it.
  const std::set<std::int32_t> neverCompleted = {kLevelHub, kOverworld, kVersusLevel, kBonusLevel1, kBonusLevel2};
  const std::set<std::int32_t> noBanner = {kOverworld, kVersusLevel};
  const std::set<std::int32_t> doorMaps = {kOverworld, kLevelHub};
  const std::set<std::int32_t> demo = {kTitleMenu, kScoreTally, kEnding, kWinnerScreen, kLoseScreen};
  for (std::int32_t state = -1; state < 80; ++state) {
    SCOPED_TRACE(state);
    EXPECT_EQ(HasNoTimeLimit(state), untimed.count(state) == 1);
    // This rule and the banner rule list exceptions, so an unknown number such as -1 answers true,
    // whereas the other three answer false for it.
    EXPECT_EQ(IsCompletedByBebos(state), neverCompleted.count(state) == 0);
    EXPECT_EQ(ShowsClearBanner(state), noBanner.count(state) == 0);
    EXPECT_EQ(IsDoorMap(state), doorMaps.count(state) == 1);
    EXPECT_EQ(IsDemoState(state), demo.count(state) == 1);
  }
}

}  // namespace
