#include "platform/sdl/sdl_window.h"

#include <cstdlib>
#include <cstring>

namespace plat {

SdlWindow::~SdlWindow() { Destroy(); }

bool SdlWindow::Create(const char* caption, int x, int y, int width, int height) {
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const char* windowed = std::getenv("PLUMQUILL_WINDOWED");
  fullscreen_ = !(windowed && std::strcmp(windowed, "1") == 0);
  Uint32 flags = SDL_WINDOW_SHOWN;
  if (fullscreen_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(caption, x, y, width, height, flags);
  if (!window_) return false;
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_) SDL_RenderSetLogicalSize(renderer_, width, height);
  SDL_ShowCursor(SDL_DISABLE);
  return true;
}

bool SdlWindow::PumpOne() {
  SDL_Event event;
  if (!SDL_PollEvent(&event)) return false;
  if (event.type == SDL_QUIT) return true;
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) return true;
  return false;
}

void SdlWindow::Show() {
  if (window_) SDL_ShowWindow(window_);
}

void SdlWindow::SetFullscreen(bool fullscreen) {
  fullscreen_ = fullscreen;
  if (window_) SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlWindow::PresentFrame(const std::uint32_t* pixels, int width, int height) {
  if (!renderer_ || !pixels) return;
  if (!frame_ || frameW_ != width || frameH_ != height) {
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    frameW_ = width;
    frameH_ = height;
    if (!frame_) return;
    SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
  }
  SDL_UpdateTexture(frame_, nullptr, pixels, width * 4);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

bool SdlWindow::HasInputFocus() const {
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void SdlWindow::Destroy() {
  if (frame_) SDL_DestroyTexture(frame_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  frame_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
}

}  // namespace plat
