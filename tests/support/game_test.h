#pragma once
// The base fixture of every test that starts the game: a headless game on a folder holding an "assets"
// folder (the test root's built one unless a derived fixture names another), started in SetUp and shut
// down with the fixture. Derived fixtures add the state their tests start from.
#include <gtest/gtest.h>

#include <string>

#include "core/base/globals.h"
#include "support/headless_game.h"

class GameTest : public ::testing::Test {
 protected:
  explicit GameTest(const std::string& root = TestRoot()) : game(root) {}
  // Program entry up to the loop; the title menu's enter step is asked for, not yet run.
  void SetUp() override {
    game.Start();
    ASSERT_NE(g_Game, nullptr);
  }

  HeadlessGame game;
};

// A started game that has run its first frame, the one that enters the title menu.
class FirstFrameTest : public GameTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(GameTest::SetUp());
    game.Frame();
  }
};
