// The bonus levels played from their hosts: a recorded route walks the earlier level to its black
// power-up, through the bonus level to its exit, and ends on the score tally.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/states.h"
#include "core/timer.h"
#include "graphics/renderer.h"
#include "graphics/tile.h"
#include "graphics/tile_map.h"
#include "level_fixture.h"
#include "platform/key_codes.h"
#include "route_file.h"
#include "support/headless_game.h"
#include "world/auto_list.h"
#include "world/enemies/enemy.h"
#include "world/player.h"

namespace {

// One leg of a steered route: walk one way, jumping at walls, gaps and enemies ahead (or whenever
// grounded), until the leg's goal holds.
struct cLeg {
  int direction;
  bool jumpAlways;
  std::function<bool()> done;
};

// Steers the crayon leg by leg with the game's own state each frame and records the keys it held.
std::vector<plat::InputFrame> SteerLegs(HeadlessGame& game, const std::vector<cLeg>& legs, int maxFrames) {
  std::vector<plat::InputFrame> route;
  int jumpHeld = 0, released = 0;
  std::size_t leg = 0;
  for (int i = 0; i < maxFrames && leg < legs.size(); ++i) {
    const std::int32_t state = g_Game->GetState();
    if (state == states::Enter(states::kScoreTally) || state == states::kScoreTally) break;
    if (legs[leg].done()) {
      ++leg;
      continue;
    }
    cPlayer* p = g_Game->m_Player1;
    const cTileMap* map = g_Renderer->GetTileMap();
    auto solid = [&](int x, int y) {
      if (x < 0 || y < 0) return false;
      const cTile* t = map->GetCell(x / 32, y / 32);
      return t && t->HasShape();
    };
    const int dir = legs[leg].direction;
    const int centre = p->GetX() + 32, feet = p->GetY() + 96;
    const int front = centre + dir * 14;
    bool wall = false;
    for (int dy = 8; dy <= 64; dy += 16) wall = wall || solid(front + dir * 20, feet - dy);
    bool gap = true;
    for (int dy = 0; dy <= 96 && gap; dy += 32) gap = !solid(front + dir * 24, feet + 4 + dy);
    bool enemy = false;
    for (cEnemy* e = cAutoList<cEnemy>::First(); e; e = cAutoList<cEnemy>::Next()) {
      const int ahead = (e->GetX() + 32 - centre) * dir;
      if (ahead > 0 && ahead < 110 && std::abs(e->GetY() + 96 - feet) < 80) enemy = true;
    }
    plat::InputFrame frame;
    if (dir != 0) frame.keys.push_back(dir > 0 ? keys::kKeyD : keys::kKeyA);
    if (jumpHeld > 0) {
      frame.keys.push_back(keys::kKeyW);
      --jumpHeld;
    } else if (released > 0) {
      --released;
    } else if (dir != 0 && p->IsGrounded() && (legs[leg].jumpAlways || wall || gap || enemy)) {
      frame.keys.push_back(keys::kKeyW);
      jumpHeld = 24;
      released = 2;
    }
    game.platform.input.Queue(frame);
    game.Frame();
    route.push_back(frame);
  }
  return route;
}

std::string RoutePath(const char* name) { return std::string(PLUMQUILL_TEST_FIXTURES) + "/routes/" + name; }

float TimeLeft() {
  const cTimer* t = g_Game->m_LevelCountdown;
  return t->GetRemaining() - t->GetElapsed();
}

struct cBonusRoute {
  const char* route;
  std::int32_t host, bonus;
  int stepX;      // above the step from which a jump to the left reaches the exit's floor
  int exitFloor;  // the top of the floor the exit stands on
};

class BonusRouteTest : public LevelGameTest, public ::testing::WithParamInterface<cBonusRoute> {};

// The host level to its black power-up, the bonus level to its exit, and on to the score tally.
TEST_P(BonusRouteTest, RecordedRouteGoesFromTheHostThroughTheBonusLevelToTheTally) {
  const cBonusRoute& r = GetParam();
  g_Game->SetState(states::Enter(r.host));
  game->Frame();
  ASSERT_EQ(g_Game->GetState(), r.host);
  if (const char* folder = std::getenv("PLUMQUILL_WRITE_ROUTES")) {
    auto overStep = [&] { return g_Game->m_Player1->GetX() + 32 >= r.stepX; };
    auto landed = [] { return g_Game->m_Player1->IsGrounded(); };
    auto onHighFloor = [&] { return landed() && g_Game->m_Player1->GetY() + 96 == r.exitFloor; };
    std::vector<cLeg> legs = {
        {+1, false, overStep},
        {0, false, landed},
        {-1, true, onHighFloor},
        {-1, false, [&] { return g_Game->GetState() != r.host; }},
        {+1, false, [&] { return g_Game->GetState() == r.bonus && overStep(); }},
        {0, false, landed},
        {-1, true, onHighFloor},
        {-1, false, [&] { return g_Game->GetState() != r.bonus && g_Game->GetState() != states::Enter(r.bonus); }},
    };
    WriteRoute(std::string(folder) + "/" + r.route, SteerLegs(*game, legs, 60 * 150));
    return;
  }
  const std::vector<plat::InputFrame> route = ReadRoute(RoutePath(r.route));
  ASSERT_FALSE(route.empty());
  for (const plat::InputFrame& f : route) game->platform.input.Queue(f);
  bool bonus = false;
  float timeLeft = 0.0f;
  for (std::size_t i = 0; i < route.size() + 5; ++i) {
    if (g_Game->GetState() == r.bonus) {
      bonus = true;
      timeLeft = TimeLeft();
    }
    game->Frame();
    if (bonus && g_Game->GetState() != r.bonus) break;
  }
  EXPECT_TRUE(bonus) << "the black power-up never led to the bonus level";
  const std::int32_t end = g_Game->GetState();
  EXPECT_TRUE(end == states::Enter(states::kScoreTally) || end == states::kScoreTally) << "state " << end;
  EXPECT_GE(timeLeft, 0.4f * 254.0f);
  std::printf("[ route ] %s: bonus exit with %.1f s of 254 s left\n", r.route, timeLeft);
}

INSTANTIATE_TEST_SUITE_P(Hosts, BonusRouteTest,
                         ::testing::Values(cBonusRoute{"grass3-bonus1.keys", states::kGrass3,
                                                       states::kBonusLevel1, 1300, 1280}));

}  // namespace
