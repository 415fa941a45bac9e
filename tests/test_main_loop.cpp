#include <gtest/gtest.h>

#include "core/app.h"
#include "core/game.h"
#include "core/profiler.h"
#include "core/timer.h"
#include "graphics/tile.h"
#include "graphics/renderer.h"
#include "platform/headless/scripted_input.h"
#include "platform/platform.h"
#include "support/headless_game.h"

namespace {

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
  EXPECT_EQ(g_FrameTimer, g_Renderer->GetFrameTimer());
  EXPECT_TRUE(game.platform.window.created);
  EXPECT_TRUE(game.platform.window.shown);
  EXPECT_TRUE(game.platform.messageBox.boxes.empty());
}

TEST(MainLoop, GraphicsFailureShowsItsBoxAndSkipsTheLoop) {
  HeadlessGame game;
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
  EXPECT_EQ(MainLoopCalls(), 2) << "the pass in progress still runs its frame";
}

TEST(MainLoop, ProfilerSectionsNestUnderTheRoot) {
  HeadlessGame game;
  game.Start();
  game.Frames(3);
  const cProfileNode* root = GetProfileRoot();
  ASSERT_EQ(root->GetChildren().size(), 1u);
  const cProfileNode* loop = root->GetChildren()[0];
  EXPECT_STREQ(loop->GetName(), "MAIN LOOP");
  ASSERT_EQ(loop->GetChildren().size(), 2u);
  EXPECT_STREQ(loop->GetChildren()[0]->GetName(), "GS UPDATE");
  EXPECT_STREQ(loop->GetChildren()[1]->GetName(), "GS RENDER");
  EXPECT_EQ(loop->GetTotalCalls(), 3);
  EXPECT_EQ(loop->GetRecursionDepth(), 0);
  EXPECT_EQ(GetCurrentProfileNode(), root);
  EXPECT_EQ(g_MainLoopTime, loop->GetLastDuration());
}

TEST(Profiler, NestedOpeningOfTheCurrentSectionIsMeasuredOnce) {
  plat::HeadlessPlatform platform(TestRoot());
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
  StartProfile(kOtherA);
  StopProfile();
  EXPECT_EQ(GetProfileRoot()->GetChildren().size(), 2u);
  ResetProfiler();
}

TEST(GameState, ZoomStepsInTheVersusLevelAndIsZeroElsewhere) {
  HeadlessGame game;
  game.Start();
  game.Frame();
  g_Game->m_State = 24;
  g_Game->m_ZoomOut = 1;
  g_Game->m_ZoomOutDepth = 20.0f;
  const float out[] = {7.0f, 14.0f, 20.0f, 20.0f};
  for (float expected : out) {
    game.Frame();
    EXPECT_FLOAT_EQ(g_CameraZoom, expected);
  }
  g_Game->m_ZoomOut = 0;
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
  EXPECT_EQ(g_CameraZoom, 0.0f) << "paused";
  g_Game->m_Paused = 0;
  game.Frame();
  g_Game->m_State = 40;
  game.Frame();
  EXPECT_EQ(g_CameraZoom, 0.0f) << "any other state";
}

TEST(GameState, PageKeysChangeTheHudFontSizeButNotTheMenuZoom) {
  HeadlessGame game;
  game.Start();
  g_Game->m_State = 2;
  const int before = g_Game->m_HudFontSize;
  plat::InputFrame pageDown;
  pageDown.keys = {209};
  for (int i = 0; i < 3; ++i) game.platform.input.Queue(pageDown);
  plat::InputFrame pageUp;
  pageUp.keys = {201};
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
  EXPECT_NE(g_Game->m_CursorTile->GetImage(), g_Game->m_NoDrawCursorTile->GetImage());
}

TEST(GameState, NumbersWithoutAnEnterFunctionStayAsTheyAre) {
  HeadlessGame game;
  game.Start();
  for (std::int32_t state : {1, 47, 49, 55, 57, 65, 67, 73, 46}) {
    g_Game->m_State = state;
    game.Frame();
    EXPECT_EQ(g_Game->m_State, state);
    EXPECT_EQ(g_Game->m_LevelLoad, 0);
  }
}

TEST(GameState, LevelEnterValues) {
  for (std::int32_t state = 0; state < 80; ++state) {
    const bool level = state == 13 || state == 25 || state == 27 || state == 41 || state == 43 || state == 45 ||
                       state == 51 || state == 53 || state == 59 || state == 61 || state == 63 || state == 69 ||
                       state == 71;
    EXPECT_EQ(IsLevelEnterState(state), level) << state;
  }
}

}  // namespace
