#pragma once
// Keyboard and mouse as the input manager reads them: 256 key bytes (bit 7 = held) indexed by
// DirectInput-style key codes (PC set-1 scan codes), relative mouse motion and eight buttons.
// A read may fail (for example while the window has no input focus); the caller then keeps its
// previous state, and Acquire tries to get the devices back.
#include <cstdint>

namespace plat {

class IWindow;

struct MouseState {
  std::int32_t dx = 0, dy = 0, dz = 0;
  std::uint8_t buttons[8] = {};  // 0 left, 1 right, 2 middle, 3 and 4 the extra buttons; 0x80 = held
};

enum class InputDevice { kKeyboard, kMouse };

// The steps of opening the input devices, in the order the input manager takes them. Each can fail on
// its own, so the manager can tell the player which one did.
enum class InputOpenStep {
  kCreate,  // the input system itself
  kKeyboardCreate,
  kKeyboardFormat,
  kKeyboardCooperative,  // bind to the window, exclusive while it is in front
  kKeyboardAcquire,
  kMouseCreate,
  kMouseFormat,
  kMouseCooperative,
  kMouseAcquire,
  kMouseAttached,  // a mouse is there at all
};

class IInputSource {
 public:
  virtual ~IInputSource() = default;
  // Takes one opening step for the given window; false when it fails.
  virtual bool Open(InputOpenStep step, IWindow* window) = 0;
  // Gets a lost device back (true when it can be read again).
  virtual bool Acquire(InputDevice device) = 0;
  // Lets go of the device and forgets it.
  virtual void Close(InputDevice device) = 0;
  // Releases the input system itself (after both devices).
  virtual void CloseSystem() = 0;
  // Fills the 256 key bytes; on false the buffer is left as it was.
  virtual bool ReadKeyboard(std::uint8_t keys[256]) = 0;
  // The motion since the previous read and the buttons; on false the state is left as it was.
  virtual bool ReadMouse(MouseState& mouse) = 0;
};

// The play back end: SDL keyboard state and relative mouse motion for the given window.
IInputSource* CreateSdlInputSource(IWindow* window);

}  // namespace plat
