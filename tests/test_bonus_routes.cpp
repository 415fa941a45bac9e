// The bonus levels played from their hosts: a recorded route walks the earlier level to its black
// power-up, through the bonus level to its exit, and ends on the score tally.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/timer.h"
#include "core/game.h"
#include "core/states.h"
#include "platform/key_codes.h"
#include "support/headless_game.h"
#include "support/level_fixture.h"
#include "support/route_file.h"
#include "support/screen_steps.h"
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

void PrintTo(const cBonusRoute& r, std::ostream* os) { *os << r.route; }

// "grass3-bonus1.keys" runs as grass3_bonus1.
std::string RouteName(const ::testing::TestParamInfo<cBonusRoute>& info) {
  std::string name = info.param.route;
  name = name.substr(0, name.find('.'));
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

class BonusRouteTest : public LevelGameTest, public ::testing::WithParamInterface<cBonusRoute> {};

// The completion flag of a bonus level's host.
int HostFlag(std::int32_t host) { return host == states::kGrass3 ? cGame::kGrass3 : cGame::kDesert1; }

// The host level to its black power-up, the bonus level to its exit, and on to the score tally, whose
// "Continue" leads to the overworld. Neither the exit (in the bonus level's state) nor "Continue" (in the
// tally's) belongs to a level door, so the host is not counted as beaten and the overworld position stays.
TEST_P(BonusRouteTest, RecordedRouteGoesFromTheHostThroughTheBonusLevelToTheTally) {
  const cBonusRoute& r = GetParam();
  g_Game->SetState(states::Enter(r.host));
  game.Frame();
  ASSERT_EQ(g_Game->GetState(), r.host);
  const int beatenBefore = g_Game->m_LevelsBeaten, positionBefore = g_Game->m_OverworldPosition;
  ASSERT_EQ(g_Game->m_Completed[HostFlag(r.host)], 0);
  const std::vector<plat::InputFrame> route = ReadRoute(RoutePath(r.route));
  ASSERT_FALSE(route.empty());
  for (const plat::InputFrame& f : route) game.platform.input.Queue(f);
  bool bonus = false;
  float timeLeft = 0.0f;
  for (std::size_t i = 0; i < route.size() + 5; ++i) {
    if (g_Game->GetState() == r.bonus) {
      bonus = true;
      timeLeft = TimeLeft();
    }
    game.Frame();
    if (bonus && g_Game->GetState() != r.bonus) break;
  }
  EXPECT_TRUE(bonus) << "the black power-up never led to the bonus level";
  const std::int32_t end = g_Game->GetState();
  EXPECT_TRUE(end == states::Enter(states::kScoreTally) || end == states::kScoreTally) << "state " << end;
  EXPECT_GE(timeLeft, 0.4f * 254.0f);
  std::printf("[ route ] %s: bonus exit with %.1f s of 254 s left\n", r.route, timeLeft);

  for (int i = 0; i < 10 && g_Game->GetState() != states::kScoreTally; ++i) game.Frame();
  ASSERT_EQ(g_Game->GetState(), states::kScoreTally);
  EXPECT_EQ(g_Game->m_Completed[HostFlag(r.host)], 0) << "the bonus exit counted the host as beaten";
  ScreenSteps(game).Click(400, 475);  // "Continue", 150 x 50 at (325, 450)
  for (int i = 0; i < 10 && g_Game->GetState() != states::kOverworld; ++i) game.Frame();
  EXPECT_EQ(g_Game->GetState(), states::kOverworld);
  EXPECT_EQ(g_Game->m_Completed[HostFlag(r.host)], 0) << "the tally's Continue counted the host as beaten";
  EXPECT_EQ(g_Game->m_LevelsBeaten, beatenBefore);
  EXPECT_EQ(g_Game->m_OverworldPosition, positionBefore);
}

INSTANTIATE_TEST_SUITE_P(Hosts, BonusRouteTest,
                         ::testing::Values(cBonusRoute{"grass3-bonus1.keys", states::kGrass3, states::kBonusLevel1},
                                           cBonusRoute{"desert1-bonus2.keys", states::kDesert1, states::kBonusLevel2}),
                         RouteName);

}  // namespace
