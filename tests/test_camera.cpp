// The camera: following player 1 in jumps, clamped to the level at every corner, centred for small
// levels, the background's slower scroll (with levels exactly one screen long), and the versus view.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "core/base/globals.h"
#include "graphics/renderer.h"
#include "graphics/texture_manager.h"
#include "graphics/tile.h"
#include "platform/texture_loader.h"
#include "support/level_fixture.h"
#include "world/player.h"

namespace {

using namespace states;

class CameraTest : public LevelGameTest {
 protected:
  void SetUp() override {
    LevelGameTest::SetUp();
    // 512 x 256 and 256 x 512 pictures (powers of two: their textures are their own size).
    std::filesystem::create_directories(assets.root + "/assets/textures");
    const std::vector<std::uint32_t> pixels(512 * 256, 0xFF336699u);
    ASSERT_TRUE(plat::SavePng(assets.root + "/assets/textures/wide_back.png", pixels.data(), 512, 256));
    ASSERT_TRUE(plat::SavePng(assets.root + "/assets/textures/tall_back.png", pixels.data(), 256, 512));
    g_Game->SetState(Enter(kGrass1));
    g_Game->CreatePlayer();
    g_Game->SetState(kGrass1);
  }
  cPoint* Camera() { return g_Renderer->GetCamera(); }
  cTile* Background() { return g_Game->m_PictureTiles[0]; }
  void SetBackground(const char* file) {
    Background()->SetImage(g_Renderer->GetTextureManager()->LoadImage(file, cUVRect(0.0f, 1.0f, 0.0f, 1.0f)));
    Background()->SetPosition(0, 0);
  }
  void Level(std::int32_t width, std::int32_t height) {
    g_Game->m_LevelWidth = width;
    g_Game->m_LevelHeight = height;
  }
  // The camera after one update with the player at (x, y), starting from (cx, cy).
  cPoint After(std::int32_t cx, std::int32_t cy, std::int32_t x, std::int32_t y) {
    Camera()->x = cx;
    Camera()->y = cy;
    g_Game->m_Player1->SetPosition(x, y);
    g_Game->UpdateCamera();
    return *Camera();
  }
};

TEST_F(CameraTest, ClampedAtEachCornerOfTheLevel) {
  Level(2000, 1000);
  const struct {
    int x, y, cx, cy;
  } cases[] = {
      {100, 100, 0, 0},        // top left
      {1990, 100, 1200, 0},    // top right
      {100, 990, 0, 400},      // bottom left
      {1990, 990, 1200, 400},  // bottom right
      {1000, 500, 600, 300},   // inside: 400 pixels right of the camera, on row 200
  };
  for (const auto& c : cases) {
    const cPoint camera = After(0, 0, c.x, c.y);
    EXPECT_EQ(camera.x, c.cx) << c.x << "," << c.y;
    EXPECT_EQ(camera.y, c.cy) << c.x << "," << c.y;
  }
}

TEST_F(CameraTest, SmallLevelsAreCentredAndAScreenWideLevelStaysAtZero) {
  const struct { int w, h, cx, cy; } cases[] = {{640, 480, -80, -60}, {630, 2000, -85, 0}, {800, 600, 0, 0}};
  for (const auto& c : cases) {
    Level(c.w, c.h);
    for (int x : {0, 300, 700}) {
      const cPoint camera = After(123, 0, x, 100);
      EXPECT_EQ(camera.x, c.cx) << c.w << " wide, player at " << x;
      EXPECT_EQ(camera.y, c.cy) << c.h << " high";
    }
  }
}

TEST_F(CameraTest, AFallingPlayerIsCaughtInJumps) {
  Level(2000, 3000);
  EXPECT_EQ(After(0, 500, 400, 800).y, 500) << "on row 300 it stays";
  EXPECT_EQ(After(0, 500, 400, 1000).y, 800) << "fallen below row 400: put on row 200";
  EXPECT_EQ(After(0, 800, 400, 1000).y, 700) << "the next frame: back on row 300";
  EXPECT_EQ(After(0, 2400, 400, 2900).y, 2400) << "at the bottom the clamp holds";
}

TEST_F(CameraTest, TheBackgroundScrollsBetweenTheLevelsEdges) {
  SetBackground("wide_back.png");
  Level(2048, 2048);
  After(0, 0, 2040, 100);  // right end: cx = 1248
  EXPECT_EQ(Background()->GetX(), 2048 - 512);
  After(624 - 1, 0, 624 + 400, 100);
  EXPECT_EQ(Camera()->x, 624);
  EXPECT_EQ(Background()->GetX(), 768);
  After(0, 0, 10, 100);
  EXPECT_EQ(Background()->GetX(), 0);
  EXPECT_EQ(Background()->GetY(), 0);
}

// A level exactly one screen long leaves the camera a single position: the picture stays at the edge.
TEST_F(CameraTest, AScreenSizedLevelWithASmallerBackgroundKeepsItAtZero) {
  SetBackground("wide_back.png");
  Level(800, 2000);
  Background()->SetPosition(77, 0);
  After(0, 0, 500, 100);
  EXPECT_EQ(Camera()->x, 0);
  EXPECT_EQ(Background()->GetX(), 0);

  SetBackground("tall_back.png");
  Level(2000, 600);
  Background()->SetPosition(0, 77);
  After(0, 0, 500, 500);
  EXPECT_EQ(Camera()->y, 0);
  EXPECT_EQ(Background()->GetY(), 0);
}

TEST_F(CameraTest, LevelPlayScrollsAWideLevel) {
  std::string foreground, background;
  for (int i = 0; i < 100 * 30; ++i) {
    foreground += "256,";
    background += "176,";
  }
  assets.Write("assets/levels/wide.xml",
               R"(<Level tileset="grass_tiles.png" background="grass_sky.png" music="GrassLand.mp3" width="100" )"
               R"(height="30"><Foreground>)" +
                   foreground + "</Foreground><Background>" + background +
                   R"(</Background><MapThings><Player x="1600" y="400"/></MapThings></Level>)");
  g_Game->SetState(Enter(kGrass1));
  ASSERT_TRUE(g_Game->LoadLevel("wide.xml"));
  g_Game->SetState(kGrass1);
  g_Game->m_LevelCountdown->Start(200.0f);
  g_Game->m_BebosInLevel = 1;
  game.Frame();
  EXPECT_EQ(Camera()->x, g_Game->m_Player1->GetX() - 400);
  EXPECT_GT(Camera()->x, 0);
}

class VersusCameraTest : public CameraTest {
 protected:
  void SetUp() override {
    LevelGameTest::SetUp();
    std::filesystem::create_directories(assets.root + "/assets/textures");
    const std::vector<std::uint32_t> pixels(512 * 256, 0xFF336699u);
    ASSERT_TRUE(plat::SavePng(assets.root + "/assets/textures/wide_back.png", pixels.data(), 512, 256));
    g_Game->SetState(Enter(kVersusLevel));
    g_Game->CreatePlayer();
    ASSERT_NE(g_Game->m_Player2, nullptr);
    g_Game->SetState(kVersusLevel);
    g_Game->m_VersusCameraX = 100;
    g_Game->m_VersusCameraY = 50;
    // Spreads 400 x 300; players between x 0 and 1000, above y 900.
    const std::int32_t limits[5] = {400, 300, 0, 900, 1000};
    std::copy(limits, limits + 5, g_Game->m_CloseUpLimits);
    g_Game->m_ZoomOutDepth = 30.0f;
    Level(1600, 1200);
  }
  std::uint8_t ZoomFor(int x1, int y1, int x2, int y2) {
    g_Game->m_Player1->SetPosition(x1, y1);
    g_Game->m_Player2->SetPosition(x2, y2);
    g_Game->UpdateCamera();
    return g_Game->m_ZoomOut;
  }
};

TEST_F(VersusCameraTest, ZoomsOutWhenThePlayersDriftApartAndNeverMoves) {
  const struct {
    int x1, y1, x2, y2;
    std::uint8_t zoom;
  } cases[] = {
      {300, 500, 700, 800, 0},   // at the spreads exactly
      {300, 500, 701, 500, 1},   // one pixel too far apart
      {300, 500, 300, 801, 1},   //
      {1000, 500, 900, 500, 0},  // on the right limit
      {1001, 500, 900, 500, 1},  // one pixel beyond it
      {-1, 500, 100, 500, 1},    // left of the left limit
      {300, 901, 300, 900, 1},   // below the bottom
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ZoomFor(c.x1, c.y1, c.x2, c.y2), c.zoom) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    EXPECT_EQ(Camera()->x, 100);
    EXPECT_EQ(Camera()->y, 50);
  }
  // Through level play the zoom follows the flag.
  g_Game->m_LevelCountdown->Start(200.0f);
  g_Game->m_Player1->SetPosition(0, 100);
  g_Game->m_Player2->SetPosition(1500, 100);
  game.Frame();
  EXPECT_EQ(g_Game->m_ZoomOut, 1);
  EXPECT_FLOAT_EQ(g_CameraZoom, 7.0f);
}

TEST_F(VersusCameraTest, TheBackgroundScrollsWithThePreviousCameraAndAScreenWideArenaKeepsItAtZero) {
  SetBackground("wide_back.png");
  Camera()->x = 1000;
  ZoomFor(300, 500, 300, 500);
  EXPECT_EQ(Background()->GetX(), static_cast<int>(1000.0f / 800.0f * (1600 - 512)));
  Level(800, 600);
  Camera()->x = 100;
  ZoomFor(300, 500, 300, 500);
  EXPECT_EQ(Background()->GetX(), 0);
}

}  // namespace
