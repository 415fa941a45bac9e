#pragma once
// Keyboard and mouse from a script the test writes frame by frame.
//
// The live state (keys, mouse, failReads) is what the next read returns. Each queued InputFrame
// replaces the live state when the input manager's next frame starts reading (ReadKeyboard), so one
// queued frame is exactly one game frame. With the queue empty the live state stays as it is: keys
// pressed with Press stay held, and the mouse motion is handed out once and then reads as zero.
#include <cstring>
#include <deque>
#include <optional>
#include <vector>

#include "platform/input_source.h"
#include "platform/key_codes.h"

namespace plat {

struct InputFrame {
  std::vector<int> keys;       // key codes (keys::kKey...) held in this frame
  int dx = 0, dy = 0, dz = 0;  // mouse motion read in this frame
  std::vector<int> buttons;    // mouse buttons (0..7) held in this frame
  bool fail = false;           // both reads of this frame fail (as while the window is in the background)
};

class ScriptedInput : public IInputSource {
 public:
  bool Open(InputOpenStep step, IWindow* window) override {
    openSteps.push_back(step);
    if (failOpenAt && *failOpenAt == step) return false;
    // Binding to a window needs a window.
    if ((step == InputOpenStep::kKeyboardCooperative || step == InputOpenStep::kMouseCooperative) && !window)
      return false;
    return true;
  }
  bool Acquire(InputDevice) override {
    ++acquires;
    return !failReads;
  }
  void Close(InputDevice device) override { closed.push_back(device); }
  void CloseSystem() override { systemClosed = true; }

  bool ReadKeyboard(std::uint8_t out[256]) override {
    NextFrame();
    if (failReads) return false;
    std::memcpy(out, keys, 256);
    return true;
  }
  bool ReadMouse(MouseState& out) override {
    if (failReads) return false;
    out = mouse;
    mouse.dx = mouse.dy = mouse.dz = 0;
    return true;
  }

  // code is one of keys::kKey...; only its low byte is used.
  void Press(int code) { keys[code & 0xFF] = 0x80; }
  void Release(int code) { keys[code & 0xFF] = 0; }
  void Queue(const InputFrame& frame) { script.push_back(frame); }
  void QueueIdle(int frames) {
    for (int i = 0; i < frames; ++i) script.push_back(InputFrame());
  }

  std::uint8_t keys[256] = {};
  MouseState mouse;
  bool failReads = false;
  std::deque<InputFrame> script;

  // Opening: the step to fail at (none by default), and what was asked for.
  std::optional<InputOpenStep> failOpenAt;
  std::vector<InputOpenStep> openSteps;
  std::vector<InputDevice> closed;
  bool systemClosed = false;
  int acquires = 0;

 private:
  void NextFrame() {
    if (script.empty()) return;
    const InputFrame frame = script.front();
    script.pop_front();
    std::memset(keys, 0, sizeof keys);
    for (int code : frame.keys) Press(code);
    mouse = MouseState();
    mouse.dx = frame.dx;
    mouse.dy = frame.dy;
    mouse.dz = frame.dz;
    for (int b : frame.buttons) mouse.buttons[b & 7] = 0x80;
    failReads = frame.fail;
  }
};

}  // namespace plat
