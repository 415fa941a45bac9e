#pragma once
// Keyboard and mouse, polled once per frame. Keeps this frame's and the previous frame's state of every
// key and mouse button so presses and releases can be told apart, and moves a software cursor by the
// mouse's relative motion inside the 800x600 screen.
#include <cstdint>
#include <initializer_list>

#include "platform/input_source.h"
#include "platform/key_codes.h"
#include "platform/types.h"

namespace plat {
class IWindow;
}

class cInputManager {
 public:
  cInputManager();
  ~cInputManager();
  cInputManager(const cInputManager&) = delete;
  cInputManager& operator=(const cInputManager&) = delete;

  // Opens keyboard and mouse for the window. A second call once a window is stored does nothing.
  plat::HResult Init(plat::IWindow* window);
  // Reads both devices and moves the cursor; always true.
  bool Update();
  void Shutdown();

  // Key code 0..255 (keys::kKey...), button 0..7.
  bool Held(std::uint8_t key) const;
  bool Pressed(std::uint8_t key) const;   // held now, not held in the previous frame
  bool Released(std::uint8_t key) const;  // not held now, held in the previous frame
  bool AnyHeld(std::initializer_list<std::uint8_t> keys) const;
  // Some key of the main block (Escape to Space) went down this frame.
  bool AnyMainKeyPressed() const;
  bool ButtonHeld(std::uint8_t button) const;
  bool ButtonPressed(std::uint8_t button) const;
  bool ButtonReleased(std::uint8_t button) const;

  // The same queries on the instance behind g_InputManager; with none, every query is false.
  static bool KeyDown(std::uint8_t key);
  static bool KeyUp(std::uint8_t key);
  static bool KeyPressed(std::uint8_t key);
  static bool KeyReleased(std::uint8_t key);
  static bool MouseButtonDown(std::uint8_t button);
  static bool MouseButtonUp(std::uint8_t button);
  static bool MouseButtonPressed(std::uint8_t button);
  static bool MouseButtonReleased(std::uint8_t button);
  // Packed point: x in the low 16 bits, y in the high 16 bits, each signed.
  static std::uint32_t GetMousePos();
  // The signed x and y of a packed point.
  static std::int32_t PackedX(std::uint32_t point) { return static_cast<std::int16_t>(point & 0xFFFFu); }
  static std::int32_t PackedY(std::uint32_t point) { return static_cast<std::int16_t>(point >> 16); }
  // This frame's motion as a packed point (the low 16 bits of each axis).
  static std::uint32_t GetMouseMove();
  // Puts the cursor at a packed point, without bounds.
  static void SetMousePos(std::uint32_t point);
  // Some key of the main block (Escape to Space) went down this frame.
  static bool AnyKeyPressed();
  // The left, right or middle button went down this frame.
  static bool AnyMouseButtonPressed();

  static constexpr std::int16_t kCursorMaxX = 800;
  static constexpr std::int16_t kCursorMaxY = 600;

 private:
  void ReadDevice(plat::InputDevice device);

  plat::IWindow* m_Window;
  plat::IInputSource* m_Input;  // the input system, once created
  bool m_Keyboard;              // the keyboard device is open
  bool m_Mouse;                 // the mouse device is open
  plat::MouseState m_MouseState;
  plat::MouseState m_PrevMouseState;
  std::uint8_t m_Keys[256];
  std::uint8_t m_PrevKeys[256];
  std::int16_t m_CursorX;
  std::int16_t m_CursorY;
};
