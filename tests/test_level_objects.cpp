// A fixture level with every object of this room in it, played and drawn by the game itself: belts and
// signs from the file, break blocks, a cannon and a thought bubble from code, in the level render's order.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/base/globals.h"
#include "core/base/timer.h"
#include "graphics/renderer.h"
#include "graphics/tile_map.h"
#include "support/level_fixture.h"
#include "support/object_frames.h"
#include "world/objects/break_block.h"
#include "world/objects/cannon.h"
#include "world/objects/conveyor.h"
#include "world/objects/hint.h"
#include "world/player.h"

namespace {

using LevelObjects = LevelGameTest;

TEST_F(LevelObjects, APlayedLevelDrawsItsObjectsAndTheBubbleOverTheHud) {
  ASSERT_TRUE(g_Game->LoadLevel("objects.xml"));
  EXPECT_EQ(cAutoList<cConveyor>::Count(), 1u);
  EXPECT_EQ(cAutoList<cHint>::Count(), 2u);
  cBreakBlock::CreateRow(320, 448, 3);
  cBreakBlock* worn = *cAutoList<cBreakBlock>::All().begin();
  cCannon* cannon = new cCannon(700, 300, -1.0f, -2.0f, 10.0f, 0);
  new cHintSystem(g_Game->m_Player1->GetX() + 32, g_Game->m_Player1->GetY() + 64, 60, 2);
  g_Game->SetState(states::kGrass1);
  game.Frames(2);
  for (int i = 0; i < 25; ++i) {
    game.platform.clock.AdvanceCounts(16666667);
    worn->Wear();
    g_FrameTimer->Tick();
  }
  game.Frames(30);

  std::vector<std::uint32_t> frame;
  g_Renderer->GetDevice()->ReadBack(frame);
  if (const char* dir = std::getenv("PLUMQUILL_SHOT_DIR"))
    g_Renderer->GetDevice()->WritePng(std::string(dir) + "/level_objects.png");
  const cPoint camera = *g_Renderer->GetCamera();
  auto onScreen = [&](std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
    return object_frames::NotWhite(frame, x - camera.x, y - camera.y, x - camera.x + w, y - camera.y + h);
  };
  // The bubble stands over the HUD at the top of the screen, fully faded in.
  EXPECT_EQ((*cAutoList<cHintSystem>::All().begin())->GetAlpha(), 255);
  std::int32_t bubbleInk = object_frames::NotWhite(frame, 144, 60, 656, 300);
  EXPECT_GT(bubbleInk, 5000);
  // Belt, break blocks, cannon and signs are on the screen where they stand in the level.
  EXPECT_GT(onScreen(160, 448, 128, 32), 1500);
  EXPECT_GT(onScreen(352, 448, 64, 32), 1000);
  EXPECT_GT(onScreen(636, 263, 128, 75), 500);
  EXPECT_GT(onScreen(420, 352, 64, 64), 200);
  EXPECT_EQ(worn->GetPicture().GetImage(), g_BreakBlockFrames[1]);
  EXPECT_EQ(cannon->GetSprite().GetImage(), g_CannonFrames.idle);
  // Hint areas outlive the game object; only a level load empties them.
  cAutoList<cHintSystem>::DeleteAll();
}

}  // namespace
