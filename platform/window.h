#pragma once
// The main window and its message pump.
#include <cstdint>

namespace plat {

class IWindow {
 public:
  virtual ~IWindow() = default;
  // Creates the window with an 800x600 client area; full screen unless windowed mode was asked for.
  virtual bool Create(const char* caption, int x, int y, int width, int height) = 0;
  // Handles at most one pending message. Returns true when the window was closed by that message.
  virtual bool PumpOne() = 0;
  virtual void Show() = 0;
  virtual void SetFullscreen(bool fullscreen) = 0;
  virtual bool IsFullscreen() const = 0;
  // Shows a finished frame of width x height 0xAARRGGBB pixels (alpha ignored).
  virtual void PresentFrame(const std::uint32_t* pixels, int width, int height) = 0;
  virtual bool HasInputFocus() const = 0;
  virtual void Destroy() = 0;
};

// A window that exists only in memory: tests close it by hand.
class HeadlessWindow : public IWindow {
 public:
  bool Create(const char*, int, int, int, int) override {
    created = true;
    fullscreen_ = !startWindowed;
    return true;
  }
  bool PumpOne() override {
    if (closeRequested) { closeRequested = false; return true; }
    return false;
  }
  void Show() override { shown = true; }
  void SetFullscreen(bool fullscreen) override { fullscreen_ = fullscreen; }
  bool IsFullscreen() const override { return fullscreen_; }
  void PresentFrame(const std::uint32_t*, int, int) override { ++presents; }
  bool HasInputFocus() const override { return focused; }
  void Destroy() override { created = false; }

  bool created = false;
  bool shown = false;
  bool closeRequested = false;
  bool focused = true;
  // Create opens a plain window rather than full screen, as PLUMQUILL_WINDOWED=1 does for the SDL window.
  bool startWindowed = false;
  int presents = 0;

 private:
  bool fullscreen_ = true;
};

}  // namespace plat
