// A player's way through the game's frame: the title's "New Game", the overworld, a door jumped into,
// the level left through the pause menu, and the overworld again with that level counted; and the whole
// game, every door's level played by its recorded route, to the ending.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/base/globals.h"
#include "core/game.h"
#include "core/states.h"
#include "input/input_manager.h"
#include "levels/level_list.h"
#include "platform/key_codes.h"
#include "support/game_test.h"
#include "support/level_fixture.h"
#include "support/route_file.h"
#include "support/screen_steps.h"
#include "world/player.h"

namespace {

class WalkthroughTest : public FirstFrameTest {
 protected:
  void Keys(std::vector<int> held) {
    plat::InputFrame frame;
    frame.keys = std::move(held);
    game.platform.input.Queue(frame);
    game.Frame();
  }

  ScreenSteps steps{game};
};

TEST_F(WalkthroughTest, NewGameOverworldDoorLevelAndBack) {
  ASSERT_EQ(g_Game->GetState(), states::kTitleMenu);
  steps.Click(575, 325);  // "New Game"
  game.Frames(30);
  ASSERT_EQ(g_Game->GetState(), states::kOverworld);
  EXPECT_EQ(g_Game->m_Completed[cGame::kTutorial], 0);

  // Walk to the tutorial's door, the first one, where the overworld puts a crayon back after it.
  const int doorX = 144;
  for (int i = 0; i < 600 && g_Game->m_Player1->GetX() != doorX; ++i) {
    const int x = g_Game->m_Player1->GetX();
    if (std::abs(x - doorX) < 5) {
      Keys({});
      ASSERT_EQ(g_Game->GetState(), states::kOverworld);
      break;
    }
    Keys({x > doorX ? keys::kKeyA : keys::kKeyD});
  }
  game.Frames(10);
  EXPECT_EQ(g_Game->GetState(), states::kOverworld) << "standing under a door never opens it";
  for (int i = 0; i < 40 && g_Game->GetState() == states::kOverworld; ++i) Keys({keys::kKeyW});
  game.Frames(10);
  ASSERT_EQ(g_Game->GetState(), states::kTutorial) << "the jump into the door opens the tutorial";

  // A few steps in, then out through the pause menu.
  for (int i = 0; i < 60; ++i) Keys({keys::kKeyD});
  Keys({keys::kKeyEscape});
  Keys({});
  steps.Click(500, 325);  // "Exit Tutorial"
  game.Frames(30);
  EXPECT_EQ(g_Game->GetState(), states::kOverworld);
  EXPECT_EQ(g_Game->m_Completed[cGame::kTutorial], 1);
  EXPECT_EQ(g_Game->m_OverworldPosition, 0);
  EXPECT_EQ(g_Game->m_Player1->GetX(), 144) << "back under the tutorial's door";
  EXPECT_EQ(g_Game->m_Player1->GetY(), 800);
}

// The overworld's doors in the order a player takes them: the door's slot, the level's running state and
// its completion flag.
struct cDoorLevel {
  int slot;
  std::int32_t running;
  int completed;
};
const cDoorLevel kDoorLevels[] = {
    {0, states::kTutorial, cGame::kTutorial}, {1, states::kGrass1, cGame::kGrass1},
    {2, states::kGrass3, cGame::kGrass3},     {3, states::kDesert1, cGame::kDesert1},
    {4, states::kDesert3, cGame::kDesert3},   {5, states::kSnow1, cGame::kSnow1},
};

std::string RouteFor(std::int32_t running) {
  std::string file = FindLevelEntry(running)->file;
  for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return std::string(PLUMQUILL_TEST_FIXTURES) + "/routes/" + file + ".keys";
}

// A started game on level assets of its own: the level files and a save folder.
class WholeGameTest : public LevelAssetsGameTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(GameTest::SetUp());
    // The recorded routes start from a freshly started game's cursor; their mouse moves are relative.
    m_StartCursor = cInputManager::GetMousePos();
    game.Frame();
  }
  void Step(const plat::InputFrame& frame) {
    game.platform.input.Queue(frame);
    game.Frame();
    ++m_Frames;
  }
  void Keys(std::vector<int> held) {
    plat::InputFrame frame;
    frame.keys = std::move(held);
    Step(frame);
  }
  // Walks along the overworld floor until the crayon stands where the overworld puts it under a door.
  void WalkUnderDoor(int slot) {
    const int x = 144 + 256 * slot;
    for (int i = 0; i < 900 && std::abs(g_Game->m_Player1->GetX() - x) >= 5; ++i) {
      ASSERT_EQ(g_Game->GetState(), states::kOverworld);
      Keys({g_Game->m_Player1->GetX() > x ? keys::kKeyA : keys::kKeyD});
    }
    ASSERT_LT(std::abs(g_Game->m_Player1->GetX() - x), 5) << "door " << slot;
    for (int i = 0; i < 10; ++i) Keys({});
    ASSERT_EQ(g_Game->GetState(), states::kOverworld) << "standing under door " << slot << " never opens it";
  }
  // Puts the cursor back where a started game has it, in one mouse move.
  void CursorToStart() {
    Step(MouseMoveTo(cInputManager::PackedX(m_StartCursor), cInputManager::PackedY(m_StartCursor)));
  }
  // Plays a route from its first frame, the level's enter step, until the level hands over to the
  // overworld; false if the route ran out first.
  bool PlayRoute(std::int32_t running, const std::vector<plat::InputFrame>& route) {
    bool ran = false;
    for (std::size_t i = 0; i < route.size() + 600; ++i) {
      Step(i < route.size() ? route[i] : plat::InputFrame());
      const std::int32_t now = g_Game->GetState();
      ran = ran || now == running;
      if (ran && (now == states::Enter(states::kOverworld) || now == states::kOverworld)) return true;
      if (ran && now != running) return false;
    }
    return false;
  }

  ScreenSteps steps{game};
  std::uint32_t m_StartCursor = 0;
  int m_Frames = 0;
};

TEST_F(WholeGameTest, EveryDoorsLevelPlayedByItsRouteLeadsToTheEnding) {
  ASSERT_EQ(g_Game->GetState(), states::kTitleMenu);
  steps.Click(575, 325);  // "New Game"
  game.Frames(30);
  ASSERT_EQ(g_Game->GetState(), states::kOverworld);

  for (const cDoorLevel& door : kDoorLevels) {
    const std::string path = RouteFor(door.running);
    SCOPED_TRACE(path);
    const std::vector<plat::InputFrame> route = ReadRoute(path);
    ASSERT_FALSE(route.empty());
    EXPECT_EQ(g_Game->m_Completed[door.completed], 0);
    ASSERT_NO_FATAL_FAILURE(WalkUnderDoor(door.slot));
    CursorToStart();
    // The jump into the door: the frame it fires asks for the level's enter step, which the route's
    // first frame runs.
    for (int i = 0; i < 40 && g_Game->GetState() == states::kOverworld; ++i) Keys({keys::kKeyW});
    ASSERT_EQ(g_Game->GetState(), states::Enter(door.running)) << "the jump opens door " << door.slot;
    const int before = m_Frames;
    const bool finished = PlayRoute(door.running, route);
    ASSERT_TRUE(finished) << "the route did not finish the level entered through door " << door.slot << " ("
                          << g_Game->m_BebosCollected << " of " << g_Game->m_BebosInLevel << " Bebos, state "
                          << g_Game->GetState() << ")";
    std::printf("[ walk ] %s: %d frames from the door\n", path.c_str(), m_Frames - before);
    for (int i = 0; i < 5; ++i) Keys({});
    ASSERT_EQ(g_Game->GetState(), states::kOverworld);
    EXPECT_EQ(g_Game->m_Completed[door.completed], 1);
    EXPECT_EQ(g_Game->m_OverworldPosition, door.slot);
    EXPECT_EQ(g_Game->m_Player1->GetX(), 144 + 256 * door.slot) << "back under the level's door";
    EXPECT_EQ(g_Game->m_Player1->GetY(), 800);
  }

  // Every level beaten: the overworld hands over to the ending a few seconds later.
  int waited = 0;
  while (waited < 600 && g_Game->GetState() != states::kEnding) {
    Keys({});
    ++waited;
  }
  EXPECT_EQ(g_Game->GetState(), states::kEnding);
  EXPECT_GE(waited, 150) << "the ending waits about three seconds on the overworld";
  std::printf("[ walk ] the whole game from the first overworld frame: %d frames (%.1f min of play)\n", m_Frames,
              m_Frames / 3600.0);
}

}  // namespace
