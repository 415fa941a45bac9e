// Program entry: install the SDL platform layer and run the game.
#include "core/app.h"
#include "platform/sdl/sdl_platform.h"

int main(int, char**) {
  auto platform = plat::CreateSdlPlatform();
  return RunGame();
}
