/*
 * Opens the keyboard and mouse through the platform's input source, polls them in Update and
 * answers queries by comparing two snapshots. Update must run once per frame: it moves the current
 * state into the previous one before reading, and the press and release queries depend on that
 * pair. The mouse's motion also drives a cursor held in 16-bit coordinates and kept within the
 * screen. The static functions forward to the instance behind g_InputManager and give false or 0
 * when there is none.
 */
#include "input/input_manager.h"

#include <cstring>

#include "core/base/error_box.h"
#include "core/base/globals.h"
#include "platform/key_codes.h"
#include "platform/platform.h"

namespace {

// The high bit of a state byte means held; the same test serves keys and mouse buttons.
constexpr std::uint8_t kHeld = 0x80;
// A lost device is asked back at most this often per frame; it is asked again in the next frame.
constexpr int kMaxAcquireTries = 3;

bool IsHeld(std::uint8_t state) { return (state & kHeld) != 0; }

// Adds in 16-bit arithmetic, wrapping as the cursor's own width does.
std::int16_t Add16(std::int16_t a, std::int32_t b) {
  // Adding as unsigned values keeps overflow out of signed arithmetic. 5 plus -8 gives 65533,
  // which reads back as -3 and is then clamped to 0 by Update.
  return static_cast<std::int16_t>(
      static_cast<std::uint16_t>(static_cast<std::uint16_t>(a) + static_cast<std::uint16_t>(b)));
}

// Each axis passes through 16 unsigned bits first, otherwise the sign bits of a negative x would
// overwrite y. Pack(-3, 2) gives 0x0002FFFD, from which PackedX and PackedY recover -3 and 2.
std::uint32_t Pack(std::int32_t x, std::int32_t y) {
  return static_cast<std::uint32_t>(static_cast<std::uint16_t>(x)) |
         (static_cast<std::uint32_t>(static_cast<std::uint16_t>(y)) << 16);
}

}  // namespace

cInputManager::cInputManager()
    : m_Window(nullptr), m_Input(nullptr), m_Keyboard(false), m_Mouse(false), m_CursorX(0), m_CursorY(0) {
  // Zeroed so that a first read that fails leaves nothing held, nothing pressed and the cursor at (0, 0).
  std::memset(m_Keys, 0, sizeof m_Keys);
  std::memset(m_PrevKeys, 0, sizeof m_PrevKeys);
}

cInputManager::~cInputManager() { Shutdown(); }

plat::HResult cInputManager::Init(plat::IWindow* window) {
  using Step = plat::InputOpenStep;
  // A stored window marks Init as already run; Shutdown clears it, so the devices can be opened
  // again later.
  if (m_Window) return plat::kOk;
  m_Window = window;

  plat::IInputSource* input = plat::Get().input;
  if (!input || !input->Open(Step::kCreate, window)) {
    ErrorBox("DirectInput8Create() failed", kErrorCaption);
    return plat::kFail;
  }
  // Stored only once the system has been created, so Shutdown does not close a system that never
  // opened.
  m_Input = input;

  struct StepText {
    Step step;
    const char* failure;
  };
  // The table's order is the order of opening: each device is created, given its data format and
  // cooperative level, and only then acquired. DirectInput needs the data format set before a
  // device can be acquired.
  static const StepText kSteps[] = {
      {Step::kKeyboardCreate, "Keyboard DirectInput device could not be created."},
      {Step::kKeyboardFormat, "Keyboard SetDataFormat() failed."},
      {Step::kKeyboardCooperative, "Keyboard SetCooperativeLevel() failed."},
      {Step::kKeyboardAcquire, "Keyboard Acquire() failed."},
      {Step::kMouseCreate, "Mouse DirectInput device could not be created."},
      {Step::kMouseFormat, "Mouse SetDataFormat() failed."},
      {Step::kMouseCooperative, "Mouse SetCooperativeLevel() failed."},
      {Step::kMouseAcquire, "Mouse Acquire() failed."},
      {Step::kMouseAttached, "Mouse is not attached."},
  };
  // The first failing step reports its own message and ends Init. What was opened before it stays
  // open until Shutdown, which the destructor also calls.
  for (const StepText& s : kSteps) {
    if (!m_Input->Open(s.step, window)) {
      ErrorBox(s.failure, kErrorCaption);
      return plat::kFail;
    }
    // From here on the device exists and shut-down has to let go of it.
    if (s.step == Step::kKeyboardCreate) m_Keyboard = true;
    if (s.step == Step::kMouseCreate) m_Mouse = true;
  }
  return plat::kOk;
}

void cInputManager::ReadDevice(plat::InputDevice device) {
  const bool keyboard = device == plat::InputDevice::kKeyboard;
  if (!m_Input || !(keyboard ? m_Keyboard : m_Mouse)) return;

  // A failed read leaves the state as it was: keys stay held without new edges, and the previous
  // motion is applied to the cursor again.
  bool read;
  if (keyboard) {
    // Read into a local buffer, so that a read that fails halfway cannot leave m_Keys partly
    // overwritten. The mouse branch works on a copy for the same reason.
    std::uint8_t keys[256];
    read = m_Input->ReadKeyboard(keys);
    if (read) std::memcpy(m_Keys, keys, sizeof keys);
  } else {
    plat::MouseState mouse = m_MouseState;
    read = m_Input->ReadMouse(mouse);
    if (read) m_MouseState = mouse;
  }
  // Ask for the device again; the state is not read again in this frame.
  for (int tries = 0; !read && tries < kMaxAcquireTries; ++tries) {
    // Stops at the first success; after three refusals the device is left alone until the next
    // Update.
    if (m_Input->Acquire(device)) break;
  }
}

bool cInputManager::Update() {
  // The copy has to come before the read. If the read then fails, both snapshots are equal and no
  // key counts as pressed or released.
  std::memcpy(m_PrevKeys, m_Keys, sizeof m_Keys);
  ReadDevice(plat::InputDevice::kKeyboard);
  m_PrevMouseState = m_MouseState;
  ReadDevice(plat::InputDevice::kMouse);

  m_CursorX = Add16(m_CursorX, m_MouseState.dx);
  m_CursorY = Add16(m_CursorY, m_MouseState.dy);
  // One past the last pixel is allowed on both axes.
  if (m_CursorX < 0) m_CursorX = 0;
  // Storing the limit at equality changes nothing, so this test and the > used for y both leave
  // the limit itself reachable: x runs from 0 to 800, y from 0 to 600.
  if (m_CursorX >= kCursorMaxX) m_CursorX = kCursorMaxX;
  if (m_CursorY < 0) m_CursorY = 0;
  if (m_CursorY > kCursorMaxY) m_CursorY = kCursorMaxY;
  return true;
}

// Closes the devices before the system they belong to and resets each flag, so a second call does
// nothing. A set device flag implies that m_Input is set, since Init opens devices only through
// it. The key, button and cursor state stays as last read.
void cInputManager::Shutdown() {
  m_Window = nullptr;
  if (m_Keyboard) {
    m_Input->Close(plat::InputDevice::kKeyboard);
    m_Keyboard = false;
  }
  if (m_Mouse) {
    m_Input->Close(plat::InputDevice::kMouse);
    m_Mouse = false;
  }
  if (m_Input) {
    m_Input->CloseSystem();
    m_Input = nullptr;
  }
}

bool cInputManager::Held(std::uint8_t key) const { return IsHeld(m_Keys[key]); }

// True for one frame per press: 0x80 now and 0 before is a press, and the next Update copies the
// 0x80 across, leaving the key merely held. Repeated calls within a frame give the same answer.
bool cInputManager::Pressed(std::uint8_t key) const { return IsHeld(m_Keys[key]) && !IsHeld(m_PrevKeys[key]); }

bool cInputManager::Released(std::uint8_t key) const { return !IsHeld(m_Keys[key]) && IsHeld(m_PrevKeys[key]); }

// An empty list gives false.
bool cInputManager::AnyHeld(std::initializer_list<std::uint8_t> keys) const {
  for (std::uint8_t key : keys) {
    if (Held(key)) return true;
  }
  return false;
}

bool cInputManager::AnyMainKeyPressed() const {
  // The last key is included. The int counter can step past any 8-bit code, so the loop ends
  // whatever the last code is.
  for (int key = keys::kFirstMainKey; key <= keys::kLastMainKey; ++key) {
    if (Pressed(static_cast<std::uint8_t>(key))) return true;
  }
  return false;
}

// The mask keeps the index within 0 to 7, so button 9 is read as button 1.
bool cInputManager::ButtonHeld(std::uint8_t button) const { return IsHeld(m_MouseState.buttons[button & 7]); }

bool cInputManager::ButtonPressed(std::uint8_t button) const {
  return IsHeld(m_MouseState.buttons[button & 7]) && !IsHeld(m_PrevMouseState.buttons[button & 7]);
}

bool cInputManager::ButtonReleased(std::uint8_t button) const {
  return !IsHeld(m_MouseState.buttons[button & 7]) && IsHeld(m_PrevMouseState.buttons[button & 7]);
}

bool cInputManager::KeyDown(std::uint8_t key) { return g_InputManager && g_InputManager->Held(key); }

// This reports a state, not an event: it is true in every frame the key is not held, while
// KeyReleased is true only in the frame it goes up. With no instance it is false, so it is not
// simply the opposite of KeyDown.
bool cInputManager::KeyUp(std::uint8_t key) { return g_InputManager && !g_InputManager->Held(key); }

bool cInputManager::KeyPressed(std::uint8_t key) { return g_InputManager && g_InputManager->Pressed(key); }

bool cInputManager::KeyReleased(std::uint8_t key) { return g_InputManager && g_InputManager->Released(key); }

bool cInputManager::MouseButtonDown(std::uint8_t button) {
  return g_InputManager && g_InputManager->ButtonHeld(button);
}

bool cInputManager::MouseButtonUp(std::uint8_t button) { return g_InputManager && !g_InputManager->ButtonHeld(button); }

bool cInputManager::MouseButtonPressed(std::uint8_t button) {
  return g_InputManager && g_InputManager->ButtonPressed(button);
}

bool cInputManager::MouseButtonReleased(std::uint8_t button) {
  return g_InputManager && g_InputManager->ButtonReleased(button);
}

std::uint32_t cInputManager::GetMousePos() {
  return g_InputManager ? Pack(g_InputManager->m_CursorX, g_InputManager->m_CursorY) : 0;
}

// This is the mouse's own motion, not the cursor's: it can be nonzero while the cursor is stopped
// at a screen edge.
std::uint32_t cInputManager::GetMouseMove() {
  return g_InputManager ? Pack(g_InputManager->m_MouseState.dx, g_InputManager->m_MouseState.dy) : 0;
}

// The point holds until the next Update, which adds that frame's motion and clamps the result: x =
// 900 with no motion becomes 800.
void cInputManager::SetMousePos(std::uint32_t point) {
  if (!g_InputManager) return;
  g_InputManager->m_CursorX = static_cast<std::int16_t>(PackedX(point));
  g_InputManager->m_CursorY = static_cast<std::int16_t>(PackedY(point));
}

bool cInputManager::AnyKeyPressed() { return g_InputManager && g_InputManager->AnyMainKeyPressed(); }

bool cInputManager::AnyMouseButtonPressed() {
  return MouseButtonPressed(0) || MouseButtonPressed(1) || MouseButtonPressed(2);
}
