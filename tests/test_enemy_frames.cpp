// Enemies drawn in a level frame: each kind's sprite shows where it stands, the spider's tape roll lies
// over its pivot, and a beaten pen shows its cap. Set PLUMQUILL_SHOT_DIR to keep the frames as PNG.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/base/globals.h"
#include "core/game.h"
#include "graphics/renderer.h"
#include "platform/graphics_device.h"
#include "support/level_fixture.h"
#include "world/enemies/black_pen.h"
#include "world/enemies/enemy.h"
#include "world/enemies/red_pen.h"
#include "world/player.h"

namespace {

using namespace states;

// 25 x 19 cells, one screen: a floor along the bottom row.
std::string ScreenLevel(const std::string& things) {
  std::string foreground, background;
  for (int row = 0; row < 19; ++row) {
    for (int column = 0; column < 25; ++column) {
      foreground += "256,";
      background += row == 18 ? "176," : "256,";
    }
    foreground += "\n";
    background += "\n";
  }
  return "<?xml version=\"1.0\"?>\n<Level tileset=\"grass_tiles.png\" background=\"grass_sky.png\" "
         "music=\"GrassLand.mp3\" width=\"25\" height=\"19\">\n<Foreground>\n" +
         foreground + "</Foreground>\n<Background>\n" + background + "</Background>\n<MapThings>\n" + things +
         "</MapThings>\n</Level>\n";
}

class EnemyFrames : public LevelGameTest {
 protected:
  void Start(const std::string& things) {
    assets.Write("assets/levels/screen.xml", ScreenLevel(things));
    g_Game->SetCurrentLevel(1, 1);
    ASSERT_TRUE(g_Game->LoadLevel("screen.xml"));
    g_Game->SetState(kGrass1);
    g_Game->m_LevelCountdown->Start(300.0f);
    g_Game->m_BebosInLevel = 1;
  }
  std::vector<std::uint32_t> Shot(const std::string& name) {
    std::vector<std::uint32_t> pixels;
    game.platform.graphics->ReadBack(pixels);
    if (const char* dir = std::getenv("PLUMQUILL_SHOT_DIR")) {
      game.platform.graphics->WritePng(std::string(dir) + "/" + name + ".png");
    }
    return pixels;
  }
  // How many pixels of the rectangle differ from the same rectangle of the other frame.
  static int Changed(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int x0, int y0, int w,
                     int h) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y) {
      for (int x = x0; x < x0 + w; ++x) {
        if (a[static_cast<std::size_t>(y) * 800 + x] != b[static_cast<std::size_t>(y) * 800 + x]) ++n;
      }
    }
    return n;
  }
};

TEST_F(EnemyFrames, EachKindIsDrawnWhereItStands) {
  Start("<Player x=\"16\" y=\"480\"/>\n");
  game.Frames(2);
  const std::vector<std::uint32_t> empty = Shot("enemies-empty");

  Start(
      "<Player x=\"16\" y=\"480\"/>\n<TapeSpider x=\"150\" y=\"130\"/>\n<PaperPlane x=\"420\" y=\"90\"/>\n"
      "<Chalk x=\"660\" y=\"200\"/>\n<BlackPen x=\"300\" y=\"480\"/>\n<RedPen x=\"520\" y=\"480\"/>\n");
  // The map objects made one enemy per element, in document order, placed for their points.
  std::vector<std::pair<std::int32_t, std::int32_t>> placed;
  for (cEnemy* e : cAutoList<cEnemy>::All()) placed.emplace_back(e->GetX(), e->GetY());
  const std::vector<std::pair<std::int32_t, std::int32_t>> expected = {
      {100, -270}, {370, 65}, {596, 136}, {300, 480}, {520, 480}};
  EXPECT_EQ(placed, expected);
  game.Frames(2);
  const std::vector<std::uint32_t> full = Shot("enemies");
  ASSERT_EQ(full.size(), empty.size());
  // The tape roll on the spider's pivot, its body hanging 335 pixels below.
  EXPECT_GT(Changed(full, empty, 125, 120, 50, 20), 300);
  EXPECT_GT(Changed(full, empty, 130, 130 + 335 - 20, 40, 40), 400);
  EXPECT_GT(Changed(full, empty, 380, 75, 80, 30), 300);      // the plane
  EXPECT_GT(Changed(full, empty, 610, 150, 100, 100), 5000);  // the chalk
  EXPECT_GT(Changed(full, empty, 310, 500, 40, 60), 500);     // the black pen
  EXPECT_GT(Changed(full, empty, 530, 500, 40, 60), 500);     // the red pen
  // Nothing is drawn far from them.
  EXPECT_EQ(Changed(full, empty, 700, 400, 90, 90), 0);

  // A quarter swing later the body is up to the right, about (290, 167) from the pivot, where its
  // contact circle is.
  game.Frames(155);
  const std::vector<std::uint32_t> swung = Shot("enemies-swung");
  cEnemy* spider = nullptr;
  for (cEnemy* e : cAutoList<cEnemy>::All()) {
    if (e->m_CircleRadius == 30) spider = e;
  }
  ASSERT_NE(spider, nullptr);
  const std::int32_t cx = spider->GetX() + spider->m_CircleOffsetX;
  const std::int32_t cy = spider->GetY() + spider->m_CircleOffsetY;
  EXPECT_NEAR(cx, 150 + 290, 3);
  EXPECT_NEAR(cy, 130 + 167, 3);
  EXPECT_GT(Changed(swung, empty, cx - 20, cy - 20, 40, 40), 400);
  EXPECT_LT(Changed(swung, empty, 130, 130 + 335 - 20, 40, 40), 100);  // no longer straight down
}

TEST_F(EnemyFrames, ABeatenPenShowsItsCap) {
  Start("<Player x=\"16\" y=\"480\"/>\n");
  game.Frames(2);
  const std::vector<std::uint32_t> empty = Shot("enemies-none");
  Start("<Player x=\"16\" y=\"480\"/>\n<BlackPen x=\"300\" y=\"480\"/>\n<RedPen x=\"520\" y=\"480\"/>\n");
  game.Frames(2);
  cPlayer* p1 = g_Game->m_Player1;
  p1->SetColour(kCrayonRed);
  for (cEnemy* e : cAutoList<cEnemy>::All()) {
    p1->SetPosition(e->GetX(), e->GetY());
    game.Frame();
    EXPECT_TRUE(e->IsDead());
  }
  p1->SetPosition(16, 480);
  game.Frames(20);
  const std::vector<std::uint32_t> beaten = Shot("enemies-beaten");
  for (cEnemy* e : cAutoList<cEnemy>::All()) {
    const bool red = dynamic_cast<cRedPen*>(e->m_Behavior) != nullptr;
    const cSprite& cap =
        red ? static_cast<cRedPen*>(e->m_Behavior)->m_Cap : static_cast<cBlackPen*>(e->m_Behavior)->m_Cap;
    EXPECT_TRUE(cap.IsVisible());
    EXPECT_EQ(cap.GetY(), e->GetY() - 12);
    const int x = cap.GetX() - g_Renderer->GetCamera()->x;
    const int y = cap.GetY() - g_Renderer->GetCamera()->y;
    ASSERT_GE(x, 0);
    ASSERT_GE(y, 0);
    EXPECT_GT(Changed(beaten, empty, x, y, 64, 40), 200);
  }
}

}  // namespace
