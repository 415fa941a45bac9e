/*
 * Opens the game's SDL window, polls its events and copies finished CPU frames onto its surface.
 * Create records the requested size as the logical size, and PresentFrame uses that shape to scale
 * and centre each picture. Before Create succeeds and after Destroy the handle is null, and the
 * methods that use it then do nothing or report no focus.
 */
#include "platform/sdl/sdl_window.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace plat {

// An earlier Destroy is harmless here, since it leaves the handle null.
SdlWindow::~SdlWindow() { Destroy(); }

bool SdlWindow::Create(const char* caption, int x, int y, int width, int height) {
  // SDL would otherwise open a GL context to decide how to back the window surface.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const char* windowed = std::getenv("PLUMQUILL_WINDOWED");
  // Only the exact value 1 gives a plain window; an unset variable or any other text keeps full
  // screen.
  fullscreen_ = !(windowed && std::strcmp(windowed, "1") == 0);
  Uint32 flags = SDL_WINDOW_SHOWN;
  if (fullscreen_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(caption, x, y, width, height, flags);
  if (!window_) return false;
  logicalW_ = width;
  logicalH_ = height;
  SDL_ShowCursor(SDL_DISABLE);
  return true;
}

// False means either an empty queue or an event that did not close the window; such an event is
// taken off the queue all the same.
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
  if (!window_ || !pixels || width <= 0 || height <= 0) return;
  // The window's surface is made again by SDL after a resize or a full-screen switch.
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (!target) return;
  // This surface borrows the caller's pixels, so they must stay valid until it is freed, which
  // leaves them untouched.
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels), width, height, 32,
                                                          width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!frame) return;
  // Without this, SDL would blend by the frame's alpha instead of copying the colours.
  SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
  // The largest whole picture with the frame's shape, centred; the bars around it are black.
  const int logicalW = logicalW_ > 0 ? logicalW_ : width;
  const int logicalH = logicalH_ > 0 ? logicalH_ : height;
  SDL_Rect dest{0, 0, target->w, target->h};
  // On a 1920x1080 surface with an 800x600 logical size, 1920 * 600 exceeds 1080 * 800, so the
  // width becomes 1080 * 800 / 600 = 1440 and x becomes 240.
  if (static_cast<long long>(target->w) * logicalH > static_cast<long long>(target->h) * logicalW)
    dest.w = static_cast<int>(static_cast<long long>(target->h) * logicalW / logicalH);
  else
    dest.h = static_cast<int>(static_cast<long long>(target->w) * logicalH / logicalW);
  // On a very thin surface the division can give 0.
  dest.w = std::max(dest.w, 1);
  dest.h = std::max(dest.h, 1);
  dest.x = (target->w - dest.w) / 2;
  dest.y = (target->h - dest.h) / 2;
  if (dest.w != target->w || dest.h != target->h) SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
  if (dest.w == width && dest.h == height)
    SDL_BlitSurface(frame, nullptr, target, &dest);
  else
    SDL_BlitScaled(frame, nullptr, target, &dest);  // nearest sampling
  SDL_FreeSurface(frame);
  SDL_UpdateWindowSurface(window_);
}

bool SdlWindow::HasInputFocus() const {
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void SdlWindow::Destroy() {
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
}

}  // namespace plat
