// The game's peak memory on the SDL platform (window, SDL_mixer, the CPU rasteriser presenting to the
// window): after start-up with the title on screen, and with the 500 x 40 level entered and drawn.
// Run it under a display (for example xvfb-run) to count what presenting a frame costs; with
// SDL_VIDEODRIVER=dummy it counts the rest. The figures are the process's peak resident set (VmHWM), so
// run one case per process (--benchmark_filter). Argument 0 keeps no decoded sounds between loads. The
// texel bytes of the loaded textures and of those kept from earlier screens are reported beside them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench/bench_level.h"
#include "bench/bench_sdl_game.h"
#include "core/app.h"
#include "core/game.h"
#include "core/globals.h"
#include "graphics/renderer.h"
#include "graphics/texture_manager.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_platform.h"

namespace {

// The peak resident set of this process so far, in MB.
double PeakMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  }
  return 0.0;
}

void RunFor(double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) MainLoopIteration();
}

void BM_PeakMemory_SdlPlatform(benchmark::State& state) {
  const std::string root = bench::MakeRoot(false);
  setenv("PLUMQUILL_ASSETS", root.c_str(), 1);
  for (auto _ : state) {
    const double before = PeakMb();
    auto platform = plat::CreateSdlPlatform();
    if (auto* audio = dynamic_cast<plat::SdlAudio*>(plat::Get().audio); audio && state.range(0) == 0)
      audio->SetCacheBudget(0);
    if (!bench::StartSdlGame(state)) break;
    g_Game->SetState(states::Enter(states::kTitleMenu));
    RunFor(1.0);
    state.counters["title_MB"] = PeakMb();
    if (g_Renderer)
      state.counters["title_textures_MB"] = g_Renderer->GetTextureManager()->LoadedBytes() / (1024.0 * 1024.0);
    g_Game->SetState(states::Enter(states::kGrass1));
    if (!g_Game->LoadLevel("bench.xml")) state.SkipWithError("the level did not load");
    RunFor(1.0);
    state.counters["level_MB"] = PeakMb();
    if (g_Renderer) {
      const cTextureManager* textures = g_Renderer->GetTextureManager();
      state.counters["level_textures_MB"] = textures->LoadedBytes() / (1024.0 * 1024.0);
      state.counters["kept_textures_MB"] = textures->KeptBytes() / (1024.0 * 1024.0);
    }
    state.counters["start_MB"] = before;
    ShutdownApp();
    g_MainWindow = nullptr;
    g_FrameTimer = nullptr;
    g_Running = 0;
  }
  RemoveTree(root);
}
BENCHMARK(BM_PeakMemory_SdlPlatform)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
