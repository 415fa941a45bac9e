#pragma once
// The main window and its message pump.
#include <cstdint>
#include <vector>

#include "platform/frame_scaler.h"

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
  bool Create(const char*, int, int, int width, int height) override {
    created = true;
    askedWidth_ = width;
    askedHeight_ = height;
    fullscreen_ = !startWindowed;
    return true;
  }
  bool PumpOne() override {
    if (closeRequested) {
      closeRequested = false;
      return true;
    }
    return false;
  }
  void Show() override { shown = true; }
  void SetFullscreen(bool fullscreen) override { fullscreen_ = fullscreen; }
  bool IsFullscreen() const override { return fullscreen_; }
  // Shows the frame as a window of the reported size would: letterboxed into its pixels, kept as Pixels().
  void PresentFrame(const std::uint32_t* pixels, int width, int height) override {
    ++presents;
    shownWidth = reportedWidth > 0 ? reportedWidth : askedWidth_;
    shownHeight = reportedHeight > 0 ? reportedHeight : askedHeight_;
    if (!pixels || shownWidth <= 0 || shownHeight <= 0) return;
    pixels_.assign(static_cast<std::size_t>(shownWidth) * static_cast<std::size_t>(shownHeight), 0);
    scaler_.Present(pixels, width, height, pixels_.data(), shownWidth, shownWidth, shownHeight, 0x00FFFFFFu);
  }
  bool HasInputFocus() const override { return focused; }
  void Destroy() override { created = false; }

  bool created = false;
  bool shown = false;
  bool closeRequested = false;
  bool focused = true;
  // Create opens a plain window rather than full screen, as PLUMQUILL_WINDOWED=1 does for the SDL window.
  bool startWindowed = false;
  int presents = 0;
  // The size the window reports at each present; 0: the size it was created with. A test sets another to
  // play a window the desktop did not resize, or one resized later.
  int reportedWidth = 0, reportedHeight = 0;
  // The window's pixels after the last present (no alpha), and their size.
  const std::vector<std::uint32_t>& Pixels() const { return pixels_; }
  int shownWidth = 0, shownHeight = 0;

 private:
  bool fullscreen_ = true;
  int askedWidth_ = 0, askedHeight_ = 0;
  std::vector<std::uint32_t> pixels_;
  FrameScaler scaler_;
};

}  // namespace plat
