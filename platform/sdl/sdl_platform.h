#pragma once
#include <memory>

#include "platform/platform.h"

namespace plat {

// The set of back ends for play: SDL window, clock, input, audio and message box, the CPU rasteriser
// presenting through the window, and the asset folder beside the program.
std::unique_ptr<PlatformSet> CreateSdlPlatform();

}  // namespace plat
