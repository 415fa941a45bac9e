#pragma once
// Keyboard and mouse through SDL: the keyboard state mapped to DirectInput-style key codes, relative
// mouse motion (or, where relative mode is unavailable, the motion between absolute positions), and
// failed reads while the window lacks input focus.
#include <SDL.h>

#include <cstdint>

#include "platform/input_source.h"

namespace plat {

// The key code of an SDL scancode, or 0 for keys the game has no code for.
int DikFromScancode(SDL_Scancode scancode);

// Builds the 256 key bytes (0x80 = held) from an SDL keyboard state of `count` entries.
void BuildKeyBytes(const Uint8* sdlState, int count, std::uint8_t keys[256]);

// Maps SDL's mouse button mask to the eight button bytes (left 0, right 1, middle 2, extra 3 and 4).
void BuildButtonBytes(Uint32 sdlButtons, std::uint8_t buttons[8]);

class SdlInputSource : public IInputSource {
 public:
  explicit SdlInputSource(IWindow* window) : window_(window) {}
  ~SdlInputSource() override;

  bool Open(InputOpenStep step, IWindow* window) override;
  bool Acquire(InputDevice device) override;
  void Close(InputDevice device) override;
  void CloseSystem() override;
  bool ReadKeyboard(std::uint8_t keys[256]) override;
  bool ReadMouse(MouseState& mouse) override;

  bool RelativeMode() const { return relative_; }

 private:
  bool Focused() const;
  void CatchUpAfterFocus();

  IWindow* window_;
  bool startedEvents_ = false;
  bool mouseOpen_ = false;
  bool relative_ = false;
  bool hadFocus_ = true;
  bool haveLast_ = false;
  int lastX_ = 0, lastY_ = 0;
};

}  // namespace plat
