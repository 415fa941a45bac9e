// The bonus levels played from their hosts: a recorded route walks the earlier level to its black
// power-up, through the bonus level to its exit, and ends on the score tally.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/states.h"
#include "core/timer.h"
#include "level_fixture.h"
#include "platform/key_codes.h"
#include "route_file.h"
#include "support/headless_game.h"
#include "world/player.h"

namespace {

std::string RoutePath(const char* name) { return std::string(PLUMQUILL_TEST_FIXTURES) + "/routes/" + name; }

float TimeLeft() {
  const cTimer* t = g_Game->m_LevelCountdown;
  return t->GetRemaining() - t->GetElapsed();
}

struct cBonusRoute {
  const char* route;
  std::int32_t host, bonus;
};

class BonusRouteTest : public LevelGameTest, public ::testing::WithParamInterface<cBonusRoute> {};

// The host level to its black power-up, the bonus level to its exit, and on to the score tally.
TEST_P(BonusRouteTest, RecordedRouteGoesFromTheHostThroughTheBonusLevelToTheTally) {
  const cBonusRoute& r = GetParam();
  g_Game->SetState(states::Enter(r.host));
  game->Frame();
  ASSERT_EQ(g_Game->GetState(), r.host);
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
                                                       states::kBonusLevel1}));

}  // namespace
