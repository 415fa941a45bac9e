#pragma once
// The program entry's start-up steps for benchmarks that run the game on the SDL platform.
#include <benchmark/benchmark.h>

#include "core/app.h"
#include "core/base/globals.h"

namespace bench {

// Creates the window and starts the game on the platform already made; false, with the benchmark told
// why, when either fails (a game that did not start is shut down again).
inline bool StartSdlGame(benchmark::State& state) {
  if (!CreateMainWindow("VEKAppWin", "Plumquill", 800, 600)) {
    state.SkipWithError("no window");
    return false;
  }
  InitApp();
  if (!g_Game) {
    state.SkipWithError("the game did not start");
    ShutdownApp();
    return false;
  }
  return true;
}

}  // namespace bench
