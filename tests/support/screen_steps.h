#pragma once
// Steps shared by the menu-screen tests: scripted mouse and keys on the headless game, and frames read back.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/base/globals.h"
#include "core/game.h"
#include "input/input_manager.h"
#include "platform/graphics_device.h"
#include "support/game_test.h"
#include "support/headless_game.h"

// An input frame that moves the game's cursor from where it is to (x, y).
inline plat::InputFrame MouseMoveTo(int x, int y) {
  const std::uint32_t now = cInputManager::GetMousePos();
  plat::InputFrame frame;
  frame.dx = x - cInputManager::PackedX(now);
  frame.dy = y - cInputManager::PackedY(now);
  return frame;
}

class ScreenSteps {
 public:
  explicit ScreenSteps(HeadlessGame& game) : game_(game) {}

  // Moves the cursor to (x, y) and runs a frame with the left button held or not.
  void MouseFrame(int x, int y, bool held) {
    plat::InputFrame frame = MouseMoveTo(x, y);
    if (held) frame.buttons = {0};
    game_.platform.input.Queue(frame);
    game_.Frame();
  }
  // Press and release at (x, y); the button's command runs in the release frame.
  void Click(int x, int y) {
    MouseFrame(x, y, false);
    MouseFrame(x, y, true);
    MouseFrame(x, y, false);
  }
  void KeyFrame(int key) {
    plat::InputFrame frame;
    frame.keys = {key};
    game_.platform.input.Queue(frame);
    game_.Frame();
  }
  std::vector<std::uint32_t> Pixels() const {
    std::vector<std::uint32_t> pixels;
    game_.platform.graphics->ReadBack(pixels);
    return pixels;
  }
  // Pixels that differ between two 800-wide frames inside [left, right) x [top, bottom).
  static int Diff(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int left, int top,
                  int right, int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) count += a[y * 800 + x] != b[y * 800 + x];
    return count;
  }
  static int DiffAll(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    return Diff(a, b, 0, 0, 800, 600);
  }

 private:
  HeadlessGame& game_;
};

// A started game on its title menu, from which each test opens the screen it looks at.
class MenuScreenTest : public FirstFrameTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(FirstFrameTest::SetUp());
    ASSERT_EQ(g_Game->GetState(), states::kTitleMenu);
  }
  // Asks for the screen and runs the frame whose enter step builds it.
  void Open(std::int32_t screen) {
    g_Game->SetState(states::Enter(screen));
    game.Frame();
    ASSERT_EQ(g_Game->GetState(), screen);
  }

  ScreenSteps steps{game};
};
