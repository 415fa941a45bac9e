// A versus match in every arena, decided in a few rounds: player 1 runs one way, hopping, until it falls
// out of the arena, each round; player 2 takes the match and the winner screen follows.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "core/base/globals.h"
#include "core/game.h"
#include "core/states.h"
#include "platform/key_codes.h"
#include "support/game_test.h"
#include "support/headless_game.h"

namespace {

struct cArenaRun {
  int index;
  int direction;  // the way player 1 runs to fall out
  bool hop;       // hop every 40 frames on the way
};

void PrintTo(const cArenaRun& r, std::ostream* os) {
  *os << "arena " << r.index << (r.direction > 0 ? ", running right" : ", running left") << (r.hop ? ", hopping" : "");
}

class ArenaMatchTest : public FirstFrameTest, public ::testing::WithParamInterface<cArenaRun> {};

bool MatchOver() {
  const std::int32_t s = g_Game->GetState();
  return s == states::kWinnerScreen || s == states::Enter(states::kWinnerScreen);
}

// One round: player 1 runs (and hops) until the round ends (the arena is entered again)
// or the match is over. Returns the frames it took, or -1 when it never ended.
int PlayRound(HeadlessGame& game, int direction, bool hop) {
  for (int i = 0; i < 60 * 30; ++i) {
    if (MatchOver() || g_Game->GetState() == states::Enter(states::kVersusLevel)) return i;
    plat::InputFrame frame;
    frame.keys.push_back(direction > 0 ? keys::kKeyD : keys::kKeyA);
    if (hop && i % 40 < 20) frame.keys.push_back(keys::kKeyW);
    game.platform.input.Queue(frame);
    game.Frame();
  }
  return -1;
}

TEST_P(ArenaMatchTest, MatchIsDecidedAndTheWinnerScreenFollows) {
  const cArenaRun run = GetParam();
  g_Game->m_VersusLevelIndex = run.index;
  g_Game->m_WinsNeeded = 2;
  g_Game->m_VersusWins[0] = g_Game->m_VersusWins[1] = 0;
  g_Game->SetState(states::Enter(states::kVersusLevel));
  game.Frame();
  ASSERT_EQ(g_Game->GetState(), states::kVersusLevel);
  int rounds = 0;
  while (!MatchOver() && rounds < 4) {
    game.Frame();  // the arena loads again for the next round
    ASSERT_EQ(g_Game->GetState(), states::kVersusLevel) << "round " << rounds;
    ASSERT_GE(PlayRound(game, run.direction, run.hop), 0) << "round " << rounds << " never ended";
    ++rounds;
  }
  ASSERT_TRUE(MatchOver());
  EXPECT_EQ(rounds, 2);
  EXPECT_EQ(g_Game->m_VersusWins[1], 2);
  EXPECT_EQ(g_Game->m_VersusWins[0], 0);
  EXPECT_EQ(g_Game->m_Player1Won, 0) << "player 1 fell out both times";
  game.Frames(5);
  EXPECT_EQ(g_Game->GetState(), states::kWinnerScreen);
}

INSTANTIATE_TEST_SUITE_P(Arenas, ArenaMatchTest,
                         ::testing::Values(cArenaRun{0, +1, false}, cArenaRun{1, +1, false}, cArenaRun{2, +1, false},
                                           cArenaRun{3, +1, false}, cArenaRun{4, +1, false}, cArenaRun{5, +1, false},
                                           cArenaRun{6, +1, true}),
                         [](const ::testing::TestParamInfo<cArenaRun>& info) {
                           return "arena_" + std::to_string(info.param.index);
                         });

}  // namespace
