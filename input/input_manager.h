#pragma once
// Keyboard and mouse, polled once per frame. (Placeholder until the input manager lands.)
#include <cstdint>

#include "platform/types.h"

namespace plat { class IWindow; }

class cInputManager {
 public:
  plat::HResult Init(plat::IWindow* window) { (void)window; return plat::kOk; }
  bool Update() { return true; }
  void Shutdown() {}
  static bool KeyDown(std::uint8_t) { return false; }
  static bool KeyPressed(std::uint8_t) { return false; }
  static std::uint32_t GetMousePos() { return 0; }
};
