#include "platform/sdl/sdl_message_box.h"

#include <SDL.h>

#include <cstdio>

#include "platform/sdl/sdl_window.h"

namespace plat {

int SdlMessageBox::Show(const char* text, const char* caption) {
  // Let go of the mouse so the player can reach the box's button.
  const SDL_bool relative = SDL_GetRelativeMouseMode();
  if (relative) SDL_SetRelativeMouseMode(SDL_FALSE);
  SDL_Window* parent = owner_ ? owner_->Handle() : nullptr;
  const int shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption ? caption : "", text ? text : "", parent);
  if (shown != 0) std::fprintf(stderr, "%s: %s\n", caption ? caption : "", text ? text : "");
  if (relative) SDL_SetRelativeMouseMode(SDL_TRUE);
  return shown == 0 ? 0 : -1;
}

}  // namespace plat
