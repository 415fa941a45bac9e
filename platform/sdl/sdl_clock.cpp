/*
 * Answers clock queries from SDL's performance counter and millisecond ticks and the C library's
 * time; a Counter difference divided by Frequency gives seconds.
 */
#include "platform/sdl/sdl_clock.h"

#include <SDL.h>

#include <ctime>

namespace plat {

std::int64_t SdlClock::Counter() { return static_cast<std::int64_t>(SDL_GetPerformanceCounter()); }
std::int64_t SdlClock::Frequency() { return static_cast<std::int64_t>(SDL_GetPerformanceFrequency()); }
std::uint32_t SdlClock::TickCount() { return SDL_GetTicks(); }
std::int64_t SdlClock::UnixTime() { return static_cast<std::int64_t>(std::time(nullptr)); }

}  // namespace plat
