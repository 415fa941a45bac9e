#pragma once
#include <SDL.h>

#include "platform/window.h"

namespace plat {

// The SDL window. Full screen on the desktop by default, with the 800x600 frame scaled by nearest
// sampling and letter-boxed; PLUMQUILL_WINDOWED=1 opens a plain window instead. The frame is finished
// on the CPU, so it is copied to the window's own surface: no renderer, and so no GPU stack, is loaded.
class SdlWindow : public IWindow {
 public:
  ~SdlWindow() override;
  bool Create(const char* caption, int x, int y, int width, int height) override;
  bool PumpOne() override;
  void Show() override;
  void SetFullscreen(bool fullscreen) override;
  bool IsFullscreen() const override { return fullscreen_; }
  void PresentFrame(const std::uint32_t* pixels, int width, int height) override;
  bool HasInputFocus() const override;
  void Destroy() override;

  SDL_Window* Handle() const { return window_; }

 private:
  SDL_Window* window_ = nullptr;
  int logicalW_ = 0, logicalH_ = 0;
  bool fullscreen_ = true;
};

}  // namespace plat
