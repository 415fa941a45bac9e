// Buttons driven by a scripted mouse: the strict hit rectangle, the command on a release over the pressed
// button, overlapping buttons, the images cut from one texture, and what a read-back frame shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/globals.h"
#include "core/game.h"
#include "graphics/renderer.h"
#include "graphics/texture_manager.h"
#include "gui/gui_manager.h"
#include "input/input_manager.h"
#include "platform/graphics_device.h"
#include "platform/texture_loader.h"
#include "support/level_fixture.h"
#include "support/screen_steps.h"

namespace {

constexpr std::uint32_t kNormalColour = 0xFFFF0000u;
constexpr std::uint32_t kHoverColour = 0xFF00FF00u;
constexpr std::uint32_t kPressedColour = 0xFF0000FFu;

std::vector<int> g_Fired;
void FireA() { g_Fired.push_back(1); }
void FireB() { g_Fired.push_back(2); }

std::uint32_t Pack(int x, int y) {
  return (static_cast<std::uint32_t>(static_cast<std::uint16_t>(y)) << 16) | static_cast<std::uint16_t>(x);
}

// A started game in a state that neither updates nor draws buttons, with a 150 x 150 texture whose three
// 50-pixel bands are red (normal), green (hover) and blue (pressed).
class ButtonTest : public LevelAssetsGameTest {
 protected:
  void SetUp() override {
    std::vector<std::uint32_t> pixels(150 * 150);
    for (int y = 0; y < 150; ++y)
      for (int x = 0; x < 150; ++x)
        pixels[y * 150 + x] = y < 50 ? kNormalColour : (y < 100 ? kHoverColour : kPressedColour);
    std::filesystem::create_directories(assets.root + "/assets/textures");
    ASSERT_TRUE(plat::SavePng(assets.root + "/assets/textures/bands.png", pixels.data(), 150, 150, true));
    ASSERT_NO_FATAL_FAILURE(GameTest::SetUp());
    ASSERT_NE(g_GUIManager, nullptr);
    g_Game->SetState(1);
    game.Frame();
    g_GUIManager->RemoveAllButDefault();
    g_Fired.clear();
  }

  cGUIButton* Add(Command command, int x, int y) {
    return g_GUIManager->AddButton("", command, x, y, "bands.png", 150, 150);
  }

  // One input frame with the cursor moved to (x, y) and the left button held or not, then the buttons.
  void Step(int x, int y, bool held) {
    plat::InputFrame frame = MouseMoveTo(x, y);
    if (held) frame.buttons = {0};
    game.platform.input.Queue(frame);
    g_InputManager->Update();
    g_GUIManager->Update();
  }

  // The buttons alone drawn over white, read back.
  std::uint32_t PixelAfterDraw(int x, int y) {
    const std::uint32_t white = 0xFFFFFFFFu;
    g_Renderer->BeginFrame(true, &white);
    g_GUIManager->DrawAll();
    g_Renderer->EndFrame(true);
    std::vector<std::uint32_t> frame;
    game.platform.graphics->ReadBack(frame);
    return frame[static_cast<std::size_t>(y) * plat::kFrameWidth + x] | 0xFF000000u;
  }
};

TEST(PointInRect, TheBorderIsOutside) {
  struct Case {
    int x, y;
    bool inside;
  } cases[] = {
      {100, 120, false}, {101, 120, true}, {249, 120, true},  {250, 120, false}, {150, 100, false},
      {150, 101, true},  {150, 149, true}, {150, 150, false}, {99, 99, false},   {251, 151, false},
  };
  for (const Case& c : cases) EXPECT_EQ(PointInRect(Pack(c.x, c.y), 100, 100, 150, 50), c.inside) << c.x << "," << c.y;
  // Each half of the packed point is signed.
  EXPECT_TRUE(PointInRect(Pack(-5, -5), -10, -10, 10, 10));
  EXPECT_FALSE(PointInRect(Pack(-5, -5), 0, 0, 1000, 1000));
}

TEST_F(ButtonTest, AButtonIsCutFromTheTopOfItsTextureAndTakesTheNextKey) {
  cGUIButton* first = Add(FireA, 100, 100);
  cGUIButton* second = Add(FireB, 300, 100);
  EXPECT_EQ(first->GetId(), 1u);
  EXPECT_EQ(second->GetId(), 2u);
  EXPECT_EQ(g_GUIManager->GetButton(2), second);
  EXPECT_EQ(g_GUIManager->GetButton(99), g_GUIManager->GetButton(0)) << "an absent key gives the placeholder";
  EXPECT_EQ(first->GetHitWidth(), 150);
  EXPECT_EQ(first->GetHitHeight(), 50);
  EXPECT_EQ(first->GetHitLeft(), 100);
  EXPECT_EQ(first->GetCallback(), &FireA);
  EXPECT_NE(first->GetNormalImage(), first->GetHoverImage());
  EXPECT_NE(first->GetHoverImage(), first->GetPressedImage());
  first->SetScale(2.0f);
  EXPECT_EQ(first->GetHitWidth(), 300);
  first->SetX(7);
  EXPECT_EQ(first->GetHitLeft(), 7);
  EXPECT_EQ(first->GetX(), 7);
  g_GUIManager->RemoveAllButDefault();
  EXPECT_EQ(g_GUIManager->GetButtonCount(), 1u);
  EXPECT_EQ(Add(FireA, 0, 0)->GetId(), 1u) << "keys start again after a clear";
}

TEST_F(ButtonTest, TheCommandRunsOnAReleaseOverThePressedButtonOnly) {
  Add(FireA, 100, 100);
  Step(150, 120, false);
  Step(150, 120, true);
  EXPECT_TRUE(g_Fired.empty()) << "a press runs nothing";
  EXPECT_EQ(g_GUIManager->GetButton(1)->IsPressed(), 1);
  Step(150, 120, false);
  EXPECT_EQ(g_Fired, std::vector<int>{1});
  EXPECT_EQ(g_GUIManager->GetButton(1)->IsPressed(), 0);

  // Released elsewhere: cancelled.
  g_Fired.clear();
  Step(150, 120, true);
  Step(400, 400, true);
  Step(400, 400, false);
  EXPECT_TRUE(g_Fired.empty());
  EXPECT_EQ(g_GUIManager->GetButton(1)->IsPressed(), 0);

  // Off and back on before the release: still runs.
  Step(150, 120, true);
  Step(400, 400, true);
  Step(150, 120, true);
  Step(150, 120, false);
  EXPECT_EQ(g_Fired, std::vector<int>{1});

  // Pressed outside, released inside: nothing; pressed on the border: nothing.
  g_Fired.clear();
  Step(50, 50, true);
  Step(150, 120, false);
  Step(100, 120, true);
  Step(100, 120, false);
  EXPECT_TRUE(g_Fired.empty());
}

TEST_F(ButtonTest, OverlappingButtonsBothFireInKeyOrder) {
  Add(FireB, 100, 100);
  Add(FireA, 120, 110);
  Step(200, 130, false);
  Step(200, 130, true);
  Step(200, 130, false);
  EXPECT_EQ(g_Fired, (std::vector<int>{2, 1}));
}

TEST_F(ButtonTest, FramesShowTheNormalHoverAndPressedPictures) {
  Add(FireA, 100, 100);
  Step(400, 400, false);
  EXPECT_EQ(PixelAfterDraw(175, 125), kNormalColour);
  EXPECT_EQ(PixelAfterDraw(99, 125), 0xFFFFFFFFu) << "nothing drawn left of the button";
  Step(175, 125, false);
  EXPECT_EQ(PixelAfterDraw(175, 125), kHoverColour);
  Step(175, 125, true);
  EXPECT_EQ(PixelAfterDraw(175, 125), kPressedColour);
  Step(400, 400, true);
  EXPECT_EQ(PixelAfterDraw(175, 125), kNormalColour) << "moved off while held";
  Step(175, 125, true);
  EXPECT_EQ(PixelAfterDraw(175, 125), kPressedColour) << "back on while still held";
  Step(175, 125, false);
  EXPECT_EQ(PixelAfterDraw(175, 125), kHoverColour) << "released over it";
  // Buttons stay on the screen wherever the camera is.
  g_Renderer->GetCamera()->x = 500;
  g_Renderer->GetCamera()->y = 300;
  game.Frame();
  EXPECT_EQ(PixelAfterDraw(175, 125), kHoverColour);
}

TEST_F(ButtonTest, TheDefaultCommandReportsThatItIsMissing) {
  cGUIButton* button = g_GUIManager->AddButton("", CallbackNotSet, 100, 100, "bands.png", 150, 150);
  EXPECT_EQ(button->GetCallback(), &CallbackNotSet);
  Step(150, 120, true);
  Step(150, 120, false);
  ASSERT_EQ(game.platform.messageBox.boxes.size(), 1u);
  EXPECT_EQ(game.platform.messageBox.boxes[0].text, "Callback function not set.");
  EXPECT_EQ(game.platform.messageBox.boxes[0].caption, "This is an error!");
}

}  // namespace
