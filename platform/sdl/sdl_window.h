#pragma once
#include <SDL.h>

#include "platform/frame_scaler.h"
#include "platform/window.h"

namespace plat {

// The SDL window. Full screen on the desktop by default, with the 800x600 frame scaled by nearest
// sampling and letter-boxed; PLUMQUILL_WINDOWED=1 opens a plain window instead. The frame is finished
// on the CPU, so it is copied to the window's own surface: no renderer, and so no GPU stack, is loaded.
// The picture is fitted to the part of the surface the display shows: under X without a window
// manager a window asked to go full screen keeps its size, while SDL's surface takes the screen's.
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
  // Narrows a surface's size to what the display shows of it (asked of the display now and then).
  void ShownSize(int& width, int& height);
  // The window's size as the display has it, where it can be asked; otherwise the sizes are left.
  void DisplayedSize(int& width, int& height) const;

  SDL_Window* window_ = nullptr;
  FrameScaler scaler_;
  bool shownKnown_ = false;
  int shownW_ = 0, shownH_ = 0, sinceAsked_ = 0;
  bool fullscreen_ = true;
};

}  // namespace plat
