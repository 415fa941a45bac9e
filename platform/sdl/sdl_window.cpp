/*
 * Opens the game's SDL window, handles its events one at a time and copies finished frames to its
 * surface. Each present fetches the surface, narrows its size to the part on display, then scales
 * directly into it or goes through an SDL blit. The displayed size is cached, and creation, size
 * events and full-screen switches mark it stale.
 */
#include "platform/sdl/sdl_window.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#ifdef PLUMQUILL_X11
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#endif

namespace plat {

SdlWindow::~SdlWindow() { Destroy(); }

bool SdlWindow::Create(const char* caption, int x, int y, int width, int height) {
  // SDL would otherwise open a GL context to decide how to back the window surface.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const char* windowed = std::getenv("PLUMQUILL_WINDOWED");
  // Only the exact value "1" gives a plain window; unset or any other value means full screen.
  fullscreen_ = !(windowed && std::strcmp(windowed, "1") == 0);
  Uint32 flags = SDL_WINDOW_SHOWN;
  if (fullscreen_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(caption, x, y, width, height, flags);
  if (!window_) return false;
  shownKnown_ = false;
  SDL_ShowCursor(SDL_DISABLE);
  return true;
}

bool SdlWindow::PumpOne() {
  SDL_Event event;
  // Polling also pumps SDL's queue, which refreshes the keyboard and mouse state that input reads.
  // False means either an empty queue or an event that did not close the window.
  if (!SDL_PollEvent(&event)) return false;
  if (event.type == SDL_QUIT) return true;
  if (event.type != SDL_WINDOWEVENT) return false;
  if (event.window.event == SDL_WINDOWEVENT_CLOSE) return true;
  if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED)
    shownKnown_ = false;
  return false;
}

void SdlWindow::Show() {
  if (window_) SDL_ShowWindow(window_);
}

void SdlWindow::SetFullscreen(bool fullscreen) {
  fullscreen_ = fullscreen;
  if (window_) SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  shownKnown_ = false;
}

void SdlWindow::PresentFrame(const std::uint32_t* pixels, int width, int height) {
  if (!window_ || !pixels || width <= 0 || height <= 0) return;
  // The window's surface is made again by SDL after a resize or a full-screen switch.
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (!target) return;
  int shownW = target->w, shownH = target->h;
  ShownSize(shownW, shownH);
  const Uint32 format = target->format->format;
  // Both formats are 32-bit with the same colour order, so pixels can be written straight in. The
  // pitch is in bytes, hence the division by 4.
  if ((format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) && !SDL_MUSTLOCK(target)) {
    scaler_.Present(pixels, width, height, static_cast<std::uint32_t*>(target->pixels), target->pitch / 4, shownW,
                    shownH, format == SDL_PIXELFORMAT_ARGB8888 ? 0xFFFFFFFFu : 0x00FFFFFFu);
  } else {
    // This wraps the caller's pixels without copying; they are only read, and freeing the surface
    // leaves them alone.
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!frame) return;
    // Without this, the blit would blend by the frame's alpha.
    SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
    const PresentArea area = LetterboxArea(width, height, shownW, shownH);
    SDL_Rect shown{0, 0, shownW, shownH}, dest{area.x, area.y, area.w, area.h};
    // Clears old content from the bars, needed only when the picture leaves some of the shown area
    // uncovered.
    if (area.w != shownW || area.h != shownH) SDL_FillRect(target, &shown, SDL_MapRGB(target->format, 0, 0, 0));
    if (area.w == width && area.h == height)
      SDL_BlitSurface(frame, nullptr, target, &dest);
    else
      SDL_BlitScaled(frame, nullptr, target, &dest);  // nearest sampling
    SDL_FreeSurface(frame);
  }
  const SDL_Rect shown{0, 0, shownW, shownH};
  SDL_UpdateWindowSurfaceRects(window_, &shown, 1);
}

void SdlWindow::ShownSize(int& width, int& height) {
  // Asked again after a size event, and every half second while the window is not its surface's size,
  // in case it is resized later without SDL being told.
  constexpr int kRecheckPresents = 30;
  const bool differs = shownW_ != width || shownH_ != height;
  // The counter rises only while sizes differ. With a 1920x1080 surface and an 800x600 window, 29
  // presents reuse the answer and the 30th asks again.
  if (!shownKnown_ || (differs && ++sinceAsked_ >= kRecheckPresents)) {
    shownKnown_ = true;
    sinceAsked_ = 0;
    // Starting from the surface's size means a failed query leaves the whole surface as shown.
    shownW_ = width;
    shownH_ = height;
    DisplayedSize(shownW_, shownH_);
  }
  // Never exceeds the surface, even if the window is larger, so drawing stays within its pixels.
  width = std::min(width, shownW_);
  height = std::min(height, shownH_);
}

void SdlWindow::DisplayedSize(int& width, int& height) const {
#ifdef PLUMQUILL_X11
  SDL_SysWMinfo info;
  // SDL checks this version before filling the structure, so it must be set first.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window_, &info) || info.subsystem != SDL_SYSWM_X11) return;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) return;
  width = attributes.width;
  height = attributes.height;
#else
  (void)width;
  (void)height;
#endif
}

bool SdlWindow::HasInputFocus() const { return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0; }

void SdlWindow::Destroy() {
  if (window_) SDL_DestroyWindow(window_);
  // Cleared so that a repeated call, or the destructor afterwards, does nothing.
  window_ = nullptr;
}

}  // namespace plat
