// The game's peak memory on the SDL platform (window, SDL_mixer, the CPU rasteriser presenting to the
// window): after start-up with the title on screen, and with the 500 x 40 level entered and drawn.
// Run it under a display (for example xvfb-run) to count what presenting a frame costs; with
// SDL_VIDEODRIVER=dummy it counts the rest. The figures are the process's peak resident set (VmHWM), so
// run one case per process (--benchmark_filter). Argument 0 keeps no decoded sounds between loads. The
// texel bytes of the loaded textures and of those kept from earlier screens are reported beside them.
// LongPlay is a long stretch of play in one process: every recorded route (the eight levels, and the two
// hosts through their bonus levels to the score tally), five passes, on the SDL platform with a stepped
// clock and the routes' keys and mouse.
#include <benchmark/benchmark.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_level.h"
#include "bench/bench_sdl_game.h"
#include "core/app.h"
#include "core/base/globals.h"
#include "core/game.h"
#include "core/states.h"
#include "graphics/renderer.h"
#include "graphics/texture_manager.h"
#include "input/input_manager.h"
#include "levels/level_list.h"
#include "platform/clock.h"
#include "platform/headless/input_script.h"
#include "platform/headless/scripted_input.h"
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

// A recorded route and the level it starts in; a bonus route ends on the score tally.
struct Route {
  std::string file;
  std::int32_t running;
  bool bonus;
};

std::vector<Route> AllRoutes() {
  std::vector<Route> routes;
  for (std::int32_t running : {states::kTutorial, states::kGrass1, states::kGrass3, states::kGrass2, states::kDesert1,
                               states::kDesert3, states::kSnow1, states::kSnowLevel1}) {
    std::string file = FindLevelEntry(running)->file;
    for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    routes.push_back({file + ".keys", running, false});
  }
  routes.push_back({"grass3-bonus1.keys", states::kGrass3, true});
  routes.push_back({"desert1-bonus2.keys", states::kDesert1, true});
  return routes;
}

// Plays a route from its level's enter step until the level hands over (to the overworld, or for a
// bonus route to the score tally, which is then shown for a second); the frames played.
int PlayRoute(plat::FakeClock& clock, plat::ScriptedInput& input, const Route& route,
              const std::vector<plat::InputFrame>& frames) {
  const auto frame = [&clock] {
    clock.AdvanceSeconds(1.0 / 60.0 + 1e-4);
    MainLoopIteration();
  };
  g_Game->SetState(states::Enter(route.running));
  for (const plat::InputFrame& f : frames) input.Queue(f);
  input.QueueIdle(600);
  int played = 0;
  bool ran = false;
  for (std::size_t i = 0; i < frames.size() + 600; ++i) {
    frame();
    ++played;
    const std::int32_t now = g_Game->GetState();
    ran = ran || now == route.running;
    if (!ran) continue;
    if (route.bonus ? now == states::kScoreTally
                    : (now == states::Enter(states::kOverworld) || now == states::kOverworld))
      break;
  }
  input.script.clear();
  for (int i = 0; route.bonus && i < 60; ++i, ++played) frame();
  return played;
}

void BM_PeakMemory_LongPlay(benchmark::State& state) {
  setenv("PLUMQUILL_ASSETS", TestRoot().c_str(), 1);
  std::vector<std::pair<Route, std::vector<plat::InputFrame>>> routes;
  for (const Route& route : AllRoutes())
    routes.emplace_back(route, plat::ReadInputScript(std::string(PLUMQUILL_TEST_FIXTURES) + "/routes/" + route.file));
  for (auto _ : state) {
    const double before = PeakMb();
    auto platform = plat::CreateSdlPlatform();
    // The SDL platform with the routes' clock and input in place of its own.
    plat::FakeClock clock(plat::Get().clock->Frequency());
    clock.SetCounter(plat::Get().clock->Counter());
    plat::ScriptedInput input;
    plat::Platform bundle = platform->Bundle();
    bundle.clock = &clock;
    bundle.input = &input;
    plat::Install(bundle);
    if (!bench::StartSdlGame(state)) break;
    const std::uint32_t startCursor = cInputManager::GetMousePos();
    int frames = 0;
    for (int pass = 0; pass < state.range(0); ++pass) {
      for (const auto& [route, script] : routes) {
        // The routes start from a started game's cursor: their mouse moves are relative.
        const std::uint32_t now = cInputManager::GetMousePos();
        plat::InputFrame back;
        back.dx = static_cast<std::int16_t>(startCursor & 0xFFFFu) - static_cast<std::int16_t>(now & 0xFFFFu);
        back.dy = static_cast<std::int16_t>(startCursor >> 16) - static_cast<std::int16_t>(now >> 16);
        input.Queue(back);
        clock.AdvanceSeconds(1.0 / 60.0 + 1e-4);
        MainLoopIteration();
        frames += 1 + PlayRoute(clock, input, route, script);
      }
      state.counters["pass" + std::to_string(pass + 1) + "_MB"] = PeakMb();
    }
    state.counters["peak_MB"] = PeakMb();
    state.counters["start_MB"] = before;
    state.counters["frames"] = frames;
    if (g_Renderer) {
      const cTextureManager* textures = g_Renderer->GetTextureManager();
      state.counters["level_textures_MB"] = textures->LoadedBytes() / (1024.0 * 1024.0);
      state.counters["kept_textures_MB"] = textures->KeptBytes() / (1024.0 * 1024.0);
    }
    if (auto* audio = dynamic_cast<plat::SdlAudio*>(plat::Get().audio))
      state.counters["sounds_MB"] = audio->CachedBytes() / (1024.0 * 1024.0);
    ShutdownApp();
    g_MainWindow = nullptr;
    g_FrameTimer = nullptr;
    g_Running = 0;
  }
}
BENCHMARK(BM_PeakMemory_LongPlay)->Arg(5)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
