/*
 * Checks how device state turns into key, button and cursor queries, how input scripts are read
 * and written, and how opening the devices fails. Most tests queue InputFrames on the scripted
 * input, call Update once per frame and then ask the static queries, which reach the manager
 * through g_InputManager; that pointer has to be set before a query and cleared before the manager
 * goes away. The start-up tests run the same scripted devices through a whole headless game. The
 * SDL tests at the end check the translation of keys and buttons into the game's byte arrays, then
 * open a real window.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "core/app.h"
#include "input/input_manager.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/input_script.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_window.h"
#include "support/headless_game.h"

namespace {

using plat::InputFrame;
using plat::InputOpenStep;
using namespace keys;

// x goes in the low 16 bits and y in the high 16. Each is narrowed to 16 bits before widening, or
// the sign bits of a negative x would overwrite y: Pack(-5, -7) is 0xFFF9FFFB.
std::uint32_t Pack(int x, int y) {
  return static_cast<std::uint32_t>(static_cast<std::uint16_t>(x)) |
         (static_cast<std::uint32_t>(static_cast<std::uint16_t>(y)) << 16);
}
// These read whichever manager g_InputManager points to, so they also work in the start-up test,
// where the game owns the manager.
int CursorX() { return cInputManager::PackedX(cInputManager::GetMousePos()); }
int CursorY() { return cInputManager::PackedY(cInputManager::GetMousePos()); }

// The lists are what is held during the frame, not what was newly pressed. A key held for two
// frames has to be listed in both, and an empty list lets go of everything.
InputFrame Keys(std::vector<int> keys, std::vector<int> buttons = {}) {
  InputFrame frame;
  frame.keys = std::move(keys);
  frame.buttons = std::move(buttons);
  return frame;
}
// The key and button lists stay empty, so this frame also releases whatever was held before it.
InputFrame Move(int dx, int dy) {
  InputFrame frame;
  frame.dx = dx;
  frame.dy = dy;
  return frame;
}
// Not the same as an empty frame: an empty frame releases the keys, while a failed read keeps the
// last known state.
InputFrame Failed() {
  InputFrame frame;
  frame.fail = true;
  return frame;
}

// An input manager on the headless platform, installed as the game's one instance.
class InputTest : public ::testing::Test {
 protected:
  InputTest() : platform(TestRoot()) {}
  void SetUp() override {
    g_InputManager = &input;
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a manager that
    // did not open.
    ASSERT_EQ(input.Init(&platform.window), plat::kOk);
  }
  // The manager is a member of the fixture and dies with it, so a pointer left set would dangle
  // into the next test.
  void TearDown() override { g_InputManager = nullptr; }

  // Member order matters here. The manager closes its devices when it is destroyed, so the
  // platform is declared first and outlives it; script refers into the platform and has to come
  // after it as well.
  plat::HeadlessPlatform platform;
  cInputManager input;
  plat::ScriptedInput& script = platform.input;
};

// An edge is the difference between two consecutive reads. With A held in frames 1 and 2 and up in
// 3 and 4, Pressed is true in frame 1 only and Released in frame 3 only; the fourth frame is there
// to show that Released ends too.
TEST_F(InputTest, KeyAndButtonEdgesLastExactlyOneFrame) {
  script.Queue(Keys({kKeyA}, {0}));
  script.Queue(Keys({kKeyA}, {0}));
  script.Queue(Keys({}));
  script.Queue(Keys({}));

  input.Update();
  EXPECT_TRUE(cInputManager::KeyDown(kKeyA));
  EXPECT_TRUE(cInputManager::KeyPressed(kKeyA));
  EXPECT_TRUE(cInputManager::MouseButtonPressed(0));
  EXPECT_TRUE(cInputManager::AnyKeyPressed());
  EXPECT_TRUE(cInputManager::AnyMouseButtonPressed());
  EXPECT_FALSE(cInputManager::KeyDown(kKeyS));

  input.Update();
  EXPECT_TRUE(cInputManager::KeyDown(kKeyA));
  EXPECT_FALSE(cInputManager::KeyPressed(kKeyA)) << "a held key is pressed in its first frame only";
  EXPECT_TRUE(cInputManager::MouseButtonDown(0));
  EXPECT_FALSE(cInputManager::MouseButtonPressed(0));
  EXPECT_FALSE(cInputManager::AnyKeyPressed());

  input.Update();
  EXPECT_TRUE(cInputManager::KeyUp(kKeyA));
  EXPECT_TRUE(cInputManager::KeyReleased(kKeyA));
  EXPECT_TRUE(cInputManager::MouseButtonUp(0));
  EXPECT_TRUE(cInputManager::MouseButtonReleased(0));

  input.Update();
  EXPECT_FALSE(cInputManager::KeyReleased(kKeyA));
  EXPECT_FALSE(cInputManager::MouseButtonReleased(0));
}

TEST_F(InputTest, InstanceQueriesAndTheStaticOnesWithoutAnInstance) {
  script.Queue(Keys({kKeyA, kKeyPad8}, {0}));
  script.Queue(Keys({kKeyPad8}));

  input.Update();
  EXPECT_TRUE(input.Held(kKeyA));
  EXPECT_TRUE(input.Pressed(kKeyA));
  // One held key is enough, here the last in the list. An empty list has none, so it gives false.
  EXPECT_TRUE(input.AnyHeld({kKeyW, kKeySpace, kKeyPad8}));
  EXPECT_FALSE(input.AnyHeld({kKeyW, kKeySpace}));
  EXPECT_FALSE(input.AnyHeld({}));
  EXPECT_TRUE(input.ButtonPressed(0));

  input.Update();
  EXPECT_FALSE(input.Held(kKeyA));
  EXPECT_TRUE(input.Released(kKeyA));
  EXPECT_TRUE(input.Held(kKeyPad8));
  EXPECT_FALSE(input.Pressed(kKeyPad8));
  EXPECT_TRUE(input.ButtonReleased(0));
  // A was let go in this update and pad 8 was already down, so neither counts as a new press.
  EXPECT_FALSE(input.AnyMainKeyPressed());

  // Without an instance every static query is false, the "up" ones too.
  g_InputManager = nullptr;
  // With the instance in place all but the last of these would be true: pad 8 is held, and A and
  // button 0 were let go in the latest update. The false results can therefore only come from the
  // null pointer.
  EXPECT_FALSE(cInputManager::KeyDown(kKeyPad8));
  EXPECT_FALSE(cInputManager::KeyUp(kKeyA));
  EXPECT_FALSE(cInputManager::KeyReleased(kKeyA));
  EXPECT_FALSE(cInputManager::MouseButtonUp(0));
  EXPECT_FALSE(cInputManager::MouseButtonReleased(0));
  EXPECT_FALSE(cInputManager::AnyKeyPressed());
}

// Update samples the state of the devices and receives no events. The first call gives a reading
// with Space up; the press and release cancel out before the second, so the two readings are equal
// and there is no edge.
TEST_F(InputTest, PressAndReleaseBetweenTwoReadsIsNotSeen) {
  input.Update();
  script.Press(kKeySpace);
  script.Release(kKeySpace);
  input.Update();
  EXPECT_FALSE(cInputManager::KeyPressed(kKeySpace));
  EXPECT_FALSE(cInputManager::KeyDown(kKeySpace));
  EXPECT_FALSE(cInputManager::KeyReleased(kKeySpace));
}

TEST_F(InputTest, AnyKeyCoversEscapeToSpaceOnly) {
  for (int code : {kKeyEscape, kKeySpace}) {
    script.Queue(Keys({code}));
    input.Update();
    EXPECT_TRUE(cInputManager::AnyKeyPressed()) << code;
    script.Queue(Keys({}));
    input.Update();
  }
  // A braced list in a range-for needs one element type. The first two values are ints, so kKeyUp
  // is converted to match.
  for (int code : {0, kKeySpace + 1, int{kKeyUp}}) {
    script.Queue(Keys({code}, {3}));
    input.Update();
    EXPECT_FALSE(cInputManager::AnyKeyPressed()) << code;
    EXPECT_FALSE(cInputManager::AnyMouseButtonPressed()) << "button 3 is not one of the three";
    // Button 3 has to come up between passes. Otherwise it would merely be held from the second
    // pass on, and the check that it is no new press would pass without testing anything.
    script.Queue(Keys({}));
    input.Update();
  }
}

// Update adds the motion to the position in 16-bit arithmetic first and applies the bounds
// afterwards. The bounds are 0 to 800 and 0 to 600, both ends included.
TEST_F(InputTest, CursorMovesIn16BitsAndClampsToOnePastTheScreen) {
  struct Case {
    int x, y, dx, dy, wantX, wantY;
  };
  // The order of wrap and clamp shows in the large motions. 100 + 32767 is 32867, which as a
  // signed 16-bit number is -32669, so the cursor lands on 0 and not on 800. A motion of 65541
  // keeps only its low 16 bits, 5, and gives 105.
  const Case cases[] = {
      {3, 10, -5, 0, 0, 10},               // left edge
      {400, 300, 5000, 0, 800, 300},       // far right stops at 800
      {799, 599, 1, 1, 800, 600},          // one past the last pixel on both axes
      {800, 600, 0, 1, 800, 600},          // y above 600 comes back to 600
      {400, 300, 0, -301, 400, 0},         // top edge
      {100, 100, 65536 + 5, 0, 105, 100},  // only the low 16 bits of the motion count
      {100, 100, 32767, 0, 0, 100},        // wraps to a negative x before the bounds apply
      {100, 100, 0, 32767, 100, 0},
      {-20, 700, 0, 0, 0, 600},  // a position set out of bounds is brought back by the next update
  };
  for (const Case& c : cases) {
    // Setting the position in each pass makes the cases independent of each other and of their
    // order. The motion is zero in the last case, which shows that the bounds apply even when the
    // mouse did not move.
    cInputManager::SetMousePos(Pack(c.x, c.y));
    script.Queue(Move(c.dx, c.dy));
    input.Update();
    EXPECT_EQ(CursorX(), c.wantX) << "from " << c.x << "," << c.y << " by " << c.dx << "," << c.dy;
    EXPECT_EQ(CursorY(), c.wantY) << "from " << c.x << "," << c.y << " by " << c.dx << "," << c.dy;
  }
}

TEST_F(InputTest, PackedPointsCarrySignedHalves) {
  cInputManager::SetMousePos(Pack(800, 600));
  EXPECT_EQ(cInputManager::GetMousePos(), 800u | (600u << 16));

  cInputManager::SetMousePos(Pack(-5, -7));  // no bounds until the next update
  EXPECT_EQ(CursorX(), -5);
  EXPECT_EQ(CursorY(), -7);

  script.Queue(Move(-3, 70000));
  input.Update();
  const std::uint32_t move = cInputManager::GetMouseMove();
  EXPECT_EQ(cInputManager::PackedX(move), -3);
  // 70000 is 0x11170, so the y half holds 0x1170, or 4464. The sign bits of the negative x must
  // not spill into it.
  EXPECT_EQ(move >> 16, 70000u & 0xFFFFu);
}

// The position goes from 100,100 to 110,104 on the good read, then to 120,108 and 130,112 on the
// two failed ones, because the last motion stays in place until a read succeeds.
TEST_F(InputTest, FailedReadKeepsKeysAndRepeatsTheMotion) {
  InputFrame first = Keys({kKeyW}, {0});
  first.dx = 10;
  first.dy = 4;
  script.Queue(first);
  script.Queue(Failed());
  script.Queue(Failed());
  script.Queue(Keys({}));

  cInputManager::SetMousePos(Pack(100, 100));
  input.Update();
  ASSERT_TRUE(cInputManager::KeyPressed(kKeyW));
  EXPECT_EQ(CursorX(), 110);

  // The counter is a running total for the scripted devices, so only its growth during the next
  // update says anything about that update.
  const int acquiresBefore = script.acquires;
  input.Update();
  EXPECT_TRUE(cInputManager::KeyDown(kKeyW));
  EXPECT_FALSE(cInputManager::KeyPressed(kKeyW)) << "no new edge from a failed read";
  EXPECT_TRUE(cInputManager::MouseButtonDown(0));
  EXPECT_FALSE(cInputManager::MouseButtonPressed(0));
  EXPECT_EQ(CursorX(), 120) << "the previous motion is applied again";
  EXPECT_EQ(CursorY(), 108);
  EXPECT_GT(script.acquires, acquiresBefore) << "a failed read asks for the device again";
  EXPECT_LE(script.acquires - acquiresBefore, 6) << "a bounded number of tries per frame";

  input.Update();
  EXPECT_EQ(CursorX(), 130);

  // The empty frame is the first good read since W went down. The release edge appears only now,
  // which shows that the failed reads kept W as held, and the motion of zero stops the cursor.
  input.Update();
  EXPECT_TRUE(cInputManager::KeyReleased(kKeyW));
  EXPECT_TRUE(cInputManager::MouseButtonReleased(0));
  EXPECT_EQ(CursorX(), 130);
}

TEST(Input, FirstReadFailingLeavesEverythingUp) {
  plat::HeadlessPlatform platform(TestRoot());
  // Built over memory full of set bits, so state the constructor forgot to clear would show.
  alignas(cInputManager) unsigned char memory[sizeof(cInputManager)];
  std::fill(memory, memory + sizeof memory, 0xFF);
  // Placement new builds the manager in the local buffer, so nothing destroys it automatically;
  // the destructor is called by hand at the end, while the platform still exists.
  cInputManager& input = *new (memory) cInputManager();
  g_InputManager = &input;
  ASSERT_EQ(input.Init(&platform.window), plat::kOk);
  // Set only after Init, so the devices are open but no read has ever succeeded. There is then no
  // earlier state to fall back on except what the constructor set.
  platform.input.failReads = true;
  input.Update();
  // The counter is an int because a byte would wrap from 255 to 0 and the loop would never end;
  // the cast then gives the query its byte.
  for (int code = 0; code < 256; ++code) {
    EXPECT_FALSE(cInputManager::KeyDown(static_cast<std::uint8_t>(code))) << code;
    EXPECT_FALSE(cInputManager::KeyPressed(static_cast<std::uint8_t>(code))) << code;
  }
  for (int button = 0; button < 8; ++button) {
    EXPECT_TRUE(cInputManager::MouseButtonUp(static_cast<std::uint8_t>(button))) << button;
  }
  EXPECT_EQ(cInputManager::GetMousePos(), 0u);
  EXPECT_EQ(cInputManager::GetMouseMove(), 0u);
  // Cleared before the destructor runs, so the global never points at a destroyed manager.
  g_InputManager = nullptr;
  input.~cInputManager();
}

// The replay tool's input file: its lines frame by frame, then nothing held, however the last line ends.
TEST_F(InputTest, AScriptFileReleasesEveryKeyAfterItsLastLine) {
  const std::string folder = MakeTempDir();
  const std::string path = folder + "/walk.keys";
  plat::WriteInputScript(path, {Keys({kKeyD}), Keys({kKeyD, kKeyW}, {0})});
  ASSERT_TRUE(plat::QueueInputScript(path, script));
  // A missing file gives false and has to leave the queue as it is: the updates below still expect
  // the two frames queued just before.
  EXPECT_FALSE(plat::QueueInputScript(folder + "/missing.keys", script));
  // The folder can go already, because the frames were copied into the queue when the file was
  // read.
  RemoveTree(folder);
  input.Update();
  EXPECT_TRUE(cInputManager::KeyDown(kKeyD));
  EXPECT_FALSE(cInputManager::KeyDown(kKeyW));
  input.Update();
  EXPECT_TRUE(cInputManager::KeyDown(kKeyD));
  EXPECT_TRUE(cInputManager::KeyDown(kKeyW));
  EXPECT_TRUE(cInputManager::MouseButtonDown(0));
  // These updates go past the two lines of the file. The last line must not be repeated, or D, W
  // and button 0 would stay held.
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    input.Update();
    EXPECT_FALSE(cInputManager::KeyDown(kKeyD));
    EXPECT_FALSE(cInputManager::KeyDown(kKeyW));
    EXPECT_TRUE(cInputManager::MouseButtonUp(0));
  }
}

// One small route in both forms of the script: a line per frame with key codes, and runs with key names.
TEST(InputScript, BothFormsReadAsTheSameFramesAndTheWriterGivesTheCompactOne) {
  const std::string fixtures = std::string(PLUMQUILL_TEST_FIXTURES) + "/input_scripts/";
  std::vector<InputFrame> perFrame, compact;
  ASSERT_TRUE(plat::ReadInputScript(fixtures + "per_frame.keys", perFrame));
  ASSERT_TRUE(plat::ReadInputScript(fixtures + "compact.keys", compact));
  // Both sizes are asserted before the loop, which uses one index for both lists.
  ASSERT_EQ(perFrame.size(), 24u);
  ASSERT_EQ(compact.size(), perFrame.size());
  for (std::size_t i = 0; i < perFrame.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(compact[i].keys, perFrame[i].keys);
    EXPECT_EQ(compact[i].dx, perFrame[i].dx);
    EXPECT_EQ(compact[i].dy, perFrame[i].dy);
    EXPECT_EQ(compact[i].buttons, perFrame[i].buttons);
  }
  EXPECT_EQ(perFrame[7].keys, (std::vector<int>{kKeyW, kKeyD}));  // the order the keys were held in
  EXPECT_EQ(perFrame[15].dx, -3);
  EXPECT_EQ(perFrame[20].keys, (std::vector<int>{kKeySpace, kKeyLeft}));

  const std::string folder = MakeTempDir();
  // Writing back the frames of the longer form has to give the compact fixture character for
  // character, so the writer must merge equal frames into runs just as that file does.
  plat::WriteInputScript(folder + "/written.keys", perFrame);
  std::ifstream written(folder + "/written.keys"), expected(fixtures + "compact.keys");
  // The empty braces make a default iterator, which stands for the end of the stream.
  const std::string writtenText{std::istreambuf_iterator<char>(written), {}};
  const std::string expectedText{std::istreambuf_iterator<char>(expected), {}};
  EXPECT_EQ(writtenText, expectedText);
  RemoveTree(folder);
}

// A line that does not parse makes the whole file unreadable, so a mistyped route never plays half-read.
TEST(InputScript, AMalformedLineReadsAsNoFrames) {
  const std::string folder = MakeTempDir();
  const std::string path = folder + "/bad.keys";
  // The list covers a repeat count that is zero, missing, not a number or given twice, unknown
  // names (case matters, so d is not D), a plus with nothing after it, a key code past 255, a
  // button past 7, and a motion with no number or with text after it.
  for (const char* line : {"D*0", "D*", "D*x", "D*2*3", "Dd", "D+", "d", "k256", "b8", "dx=", "dy=3x"}) {
    SCOPED_TRACE(line);
    // The temporary stream is closed at the end of the statement, so the text is on disk before it
    // is read. Opening it again replaces the previous case. The good line in front would leave
    // three frames behind if the reader kept what it had parsed before the bad one.
    std::ofstream(path) << "D*3\n" << line << "\n-\n";
    std::vector<InputFrame> frames;
    EXPECT_FALSE(plat::ReadInputScript(path, frames));
    EXPECT_TRUE(frames.empty());
    plat::ScriptedInput input;
    // Queueing is all or nothing as well: the good first line must not reach the script.
    EXPECT_FALSE(plat::QueueInputScript(path, input));
    EXPECT_TRUE(input.script.empty());
  }
  RemoveTree(folder);
}

// SetUp has already opened the devices. A null window makes a first Init fail, so kOk here shows
// that the second call returns before it looks at its argument.
TEST_F(InputTest, SecondInitDoesNothing) {
  const std::size_t steps = script.openSteps.size();
  plat::HeadlessWindow other;
  EXPECT_EQ(input.Init(&other), plat::kOk);
  EXPECT_EQ(input.Init(nullptr), plat::kOk);
  EXPECT_EQ(script.openSteps.size(), steps);
  EXPECT_TRUE(platform.messageBox.boxes.empty());
}

TEST(Input, EachOpeningStepHasItsOwnBox) {
  struct Case {
    InputOpenStep step;
    const char* text;
    std::vector<plat::InputDevice> closed;  // what shut-down lets go of
  };
  using D = plat::InputDevice;
  // A device counts as needing release from the moment its create step succeeded. Failing at
  // kKeyboardCreate closes nothing, while failing one step later, at kKeyboardFormat, closes the
  // keyboard. The lists also fix the order, keyboard before mouse.
  const Case cases[] = {
      {InputOpenStep::kCreate, "DirectInput8Create() failed", {}},
      {InputOpenStep::kKeyboardCreate, "Keyboard DirectInput device could not be created.", {}},
      {InputOpenStep::kKeyboardFormat, "Keyboard SetDataFormat() failed.", {D::kKeyboard}},
      {InputOpenStep::kKeyboardCooperative, "Keyboard SetCooperativeLevel() failed.", {D::kKeyboard}},
      {InputOpenStep::kKeyboardAcquire, "Keyboard Acquire() failed.", {D::kKeyboard}},
      {InputOpenStep::kMouseCreate, "Mouse DirectInput device could not be created.", {D::kKeyboard}},
      {InputOpenStep::kMouseFormat, "Mouse SetDataFormat() failed.", {D::kKeyboard, D::kMouse}},
      {InputOpenStep::kMouseCooperative, "Mouse SetCooperativeLevel() failed.", {D::kKeyboard, D::kMouse}},
      {InputOpenStep::kMouseAcquire, "Mouse Acquire() failed.", {D::kKeyboard, D::kMouse}},
      {InputOpenStep::kMouseAttached, "Mouse is not attached.", {D::kKeyboard, D::kMouse}},
  };
  for (const Case& c : cases) {
    plat::HeadlessPlatform platform(TestRoot());
    platform.input.failOpenAt = c.step;
    {
      // The inner block ends the manager's life before the checks on closed devices, since its
      // destructor is what closes them.
      cInputManager input;
      EXPECT_EQ(input.Init(&platform.window), plat::kFail) << c.text;
      ASSERT_EQ(platform.messageBox.boxes.size(), 1u) << c.text;
      EXPECT_EQ(platform.messageBox.boxes[0].text, c.text);
      EXPECT_EQ(platform.messageBox.boxes[0].caption, "This is an error!");
      EXPECT_EQ(platform.input.openSteps.back(), c.step) << "no step after the failing one";
    }
    EXPECT_EQ(platform.input.closed, c.closed) << c.text;
    // If kCreate itself fails there is no input system to close; after any later failure there is
    // one.
    EXPECT_EQ(platform.input.systemClosed, c.step != InputOpenStep::kCreate) << c.text;
  }
}

// A null window is not refused up front. The create and format steps do not need one, so the
// cooperative level is the first step to fail.
TEST(Input, NoWindowFailsAtTheKeyboardBinding) {
  plat::HeadlessPlatform platform(TestRoot());
  cInputManager input;
  EXPECT_EQ(input.Init(nullptr), plat::kFail);
  ASSERT_EQ(platform.messageBox.boxes.size(), 1u);
  EXPECT_EQ(platform.messageBox.boxes[0].text, "Keyboard SetCooperativeLevel() failed.");
}

// Two layers report the failure: the manager names the step, then start-up adds its own box and
// gives up. Sound, renderer and game come after input in the start-up order, so their pointers are
// still null.
TEST(InputStartUp, FailureStopsStartUpAfterItsBox) {
  HeadlessGame game;
  game.platform.input.failOpenAt = InputOpenStep::kMouseAttached;
  game.Start();
  ASSERT_EQ(game.platform.messageBox.boxes.size(), 2u);
  EXPECT_EQ(game.platform.messageBox.boxes[0].text, "Mouse is not attached.");
  EXPECT_EQ(game.platform.messageBox.boxes[1].text, "DirectInput did not initialize.");
  EXPECT_EQ(game.platform.messageBox.boxes[1].caption, "This is an error!");
  EXPECT_EQ(g_Running, 0) << "the loop never runs";
  // The manager whose Init failed stays allocated; ShutdownApp is what releases it and clears the
  // pointer.
  EXPECT_NE(g_InputManager, nullptr);
  EXPECT_EQ(g_SoundManager, nullptr);
  EXPECT_EQ(g_Renderer, nullptr);
  EXPECT_EQ(g_Game, nullptr);
  EXPECT_EQ(game.platform.audio.creates, 0) << "sound is never started";
  ShutdownApp();
  EXPECT_EQ(g_InputManager, nullptr);
  EXPECT_TRUE(game.platform.input.systemClosed);
}

TEST(InputStartUp, GameFramesPollInputOncePerFrame) {
  HeadlessGame game;
  game.Start();
  ASSERT_EQ(g_Running, 1);
  // The cursor starts at 0,0, so three motions of 7,5 add up to 21,15. A frame without a poll
  // would leave a motion in the queue and give a smaller sum.
  for (int i = 0; i < 3; ++i) game.platform.input.Queue(Move(7, 5));
  game.Frames(3);
  EXPECT_EQ(CursorX(), 21);
  EXPECT_EQ(CursorY(), 15);
  EXPECT_TRUE(game.platform.input.script.empty());
}

// The SDL back end: the key table and the button map, without a device.
TEST(SdlInput, KeyTableCoversEveryCodeTheGameReads) {
  struct Key {
    SDL_Scancode scancode;
    int code;
  };
  const Key keys[] = {
      {SDL_SCANCODE_ESCAPE, kKeyEscape},
      {SDL_SCANCODE_RETURN, kKeyReturn},
      {SDL_SCANCODE_W, kKeyW},
      {SDL_SCANCODE_SPACE, kKeySpace},
      {SDL_SCANCODE_UP, kKeyUp},
      {SDL_SCANCODE_KP_8, kKeyPad8},
      {SDL_SCANCODE_A, kKeyA},
      {SDL_SCANCODE_LEFT, kKeyLeft},
      {SDL_SCANCODE_KP_4, kKeyPad4},
      {SDL_SCANCODE_D, kKeyD},
      {SDL_SCANCODE_RIGHT, kKeyRight},
      {SDL_SCANCODE_KP_6, kKeyPad6},
      {SDL_SCANCODE_S, kKeyS},
      {SDL_SCANCODE_DOWN, kKeyDown},
      {SDL_SCANCODE_KP_5, kKeyPad5},
      {SDL_SCANCODE_PAGEUP, kKeyPageUp},
      {SDL_SCANCODE_PAGEDOWN, kKeyPageDown},
      {SDL_SCANCODE_Q, kKeyQ},
      {SDL_SCANCODE_X, kKeyX},
      {SDL_SCANCODE_KP_ENTER, kKeyPadEnter},
      {SDL_SCANCODE_1, kKey1},
      {SDL_SCANCODE_0, kKey0},
      {SDL_SCANCODE_P, kKeyP},
      {SDL_SCANCODE_L, kKeyL},
      {SDL_SCANCODE_M, kKeyM},
      {SDL_SCANCODE_LCTRL, kKeyLeftControl},
      {SDL_SCANCODE_LSHIFT, kKeyLeftShift},
      {SDL_SCANCODE_RSHIFT, kKeyRightShift},
      {SDL_SCANCODE_KP_MULTIPLY, kKeyPadMultiply},
      {SDL_SCANCODE_LALT, kKeyLeftAlt},
      {SDL_SCANCODE_GRAVE, kKeyGrave},
      {SDL_SCANCODE_BACKSLASH, kKeyBackslash},
  };
  for (const Key& key : keys) {
    std::vector<Uint8> state(SDL_NUM_SCANCODES, 0);
    state[key.scancode] = 1;
    // Left uninitialised on purpose of the check below: all 256 bytes are compared, so
    // BuildKeyBytes has to write the zeros too.
    std::uint8_t bytes[256];
    plat::BuildKeyBytes(state.data(), SDL_NUM_SCANCODES, bytes);
    for (int code = 0; code < 256; ++code) {
      EXPECT_EQ(bytes[code], code == key.code ? 0x80 : 0) << SDL_GetScancodeName(key.scancode) << " code " << code;
    }
  }

  // Every code from Escape to Space comes from exactly one key; unknown keys give nothing.
  std::multiset<int> codes;
  // The table above goes from key to code; this goes through every scancode to find codes that are
  // missing or doubled. A multiset keeps duplicates, which a set would hide. Code 0 means the key
  // has no counterpart.
  for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc) {
    const int code = plat::DikFromScancode(static_cast<SDL_Scancode>(sc));
    if (code) codes.insert(code);
  }
  for (int code = kFirstMainKey; code <= kLastMainKey; ++code) EXPECT_EQ(codes.count(code), 1u) << code;
  EXPECT_EQ(plat::DikFromScancode(SDL_SCANCODE_F1), 0);

  // Q and X together, as the red-crayon shortcut reads them.
  std::vector<Uint8> state(SDL_NUM_SCANCODES, 0);
  state[SDL_SCANCODE_Q] = state[SDL_SCANCODE_X] = 1;
  std::uint8_t bytes[256];
  plat::BuildKeyBytes(state.data(), SDL_NUM_SCANCODES, bytes);
  // The AND keeps bit 0x80 only if it is set in both bytes, so one key alone would give 0.
  EXPECT_EQ(bytes[kKeyQ] & bytes[kKeyX] & 0x80, 0x80);
}

// SDL counts the middle button as 2 and the right as 3, while the game's array has left, right,
// middle, X1, X2 at 0 to 4. Right and X2 therefore set bytes 1 and 4.
TEST(SdlInput, ButtonMap) {
  std::uint8_t buttons[8];
  plat::BuildButtonBytes(SDL_BUTTON_RMASK | SDL_BUTTON_X2MASK, buttons);
  const std::uint8_t want[8] = {0, 0x80, 0, 0, 0x80, 0, 0, 0};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(buttons[i], want[i]) << i;
  plat::BuildButtonBytes(SDL_BUTTON_LMASK | SDL_BUTTON_MMASK | SDL_BUTTON_X1MASK, buttons);
  EXPECT_EQ(buttons[0], 0x80);
  // The same array is used for both calls, and this byte was 0x80 after the first, so the function
  // has to clear buttons that are up.
  EXPECT_EQ(buttons[1], 0);
  EXPECT_EQ(buttons[2], 0x80);
  EXPECT_EQ(buttons[3], 0x80);
}

// The SDL back end on SDL's dummy video driver: it opens, and reads fail while the window has no focus.
TEST(SdlInput, OpensOnAWindowAndFailsReadsWithoutFocus) {
  // The final 0 keeps a driver already chosen in the environment. This has to come before the
  // window is created, because SDL picks its driver when video starts.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  plat::SdlWindow window;
  ASSERT_TRUE(window.Create("Plumquill", 100, 100, 800, 600)) << SDL_GetError();
  {
    plat::SdlInputSource source(&window);
    // The cooperative level is tied to a window, so it fails without one, as the scripted devices
    // do.
    EXPECT_FALSE(source.Open(InputOpenStep::kKeyboardCooperative, nullptr));
    for (int s = static_cast<int>(InputOpenStep::kCreate); s <= static_cast<int>(InputOpenStep::kMouseAttached); ++s)
      EXPECT_TRUE(source.Open(static_cast<InputOpenStep>(s), &window)) << s;

    std::uint8_t keys[256];
    // The 0x55 bytes and the motion of 9 are markers: if a failed read wrote anything, they would
    // change.
    std::fill(keys, keys + 256, 0x55);
    plat::MouseState mouse;
    mouse.dx = 9;
    // Whether the window gets focus is up to the video driver. With focus the reads may succeed,
    // and the checks below would not apply.
    if (window.HasInputFocus()) {
      window.Destroy();
      GTEST_SKIP() << "this video driver gave the window input focus";
    }
    EXPECT_FALSE(source.ReadKeyboard(keys));
    EXPECT_FALSE(source.ReadMouse(mouse));
    EXPECT_FALSE(source.Acquire(plat::InputDevice::kKeyboard));
    EXPECT_EQ(keys[0], 0x55) << "a failed read leaves the buffer alone";
    EXPECT_EQ(mouse.dx, 9);
    source.Close(plat::InputDevice::kKeyboard);
    source.Close(plat::InputDevice::kMouse);
    source.CloseSystem();
  }
  window.Destroy();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
