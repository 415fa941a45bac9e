// Start-up speed: from nothing to the first title frame drawn, on the headless platform and on the SDL
// platform (run with SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy without a display or a sound card); and
// the enter step of the largest of the game's own level files once its pictures and sounds have been
// decoded once. (bench_level_load times the enter step of a generated 500 x 40 level.)
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/bench_sdl_game.h"
#include "core/app.h"
#include "core/base/globals.h"
#include "core/base/profiler.h"
#include "core/game.h"
#include "levels/level_file.h"
#include "levels/level_list.h"
#include "platform/crt.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_platform.h"
#include "support/headless_game.h"

namespace {

namespace fs = std::filesystem;

int MainLoopCalls() {
  const cProfileNode* node = FindProfileNode(kProfileMainLoop);
  return node ? node->GetTotalCalls() : 0;
}

void BM_StartUpToFirstTitleFrame_Headless(benchmark::State& state) {
  for (auto _ : state) {
    {
      HeadlessGame game;
      game.Start();
      game.Frame();
      if (!g_Game || g_Game->GetState() != states::kTitleMenu || MainLoopCalls() != 1)
        state.SkipWithError("no title frame");
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUpToFirstTitleFrame_Headless)->Unit(benchmark::kMillisecond);

// The program entry's steps on the SDL platform, looping until the first frame has been drawn (the
// frame gate waits for one frame period of the real clock first, as the game does).
void BM_StartUpToFirstTitleFrame_Sdl(benchmark::State& state) {
  setenv("PLUMQUILL_ASSETS", TestRoot().c_str(), 1);
  for (auto _ : state) {
    auto platform = plat::CreateSdlPlatform();
    ResetProfiler();  // reads the platform's clock
    if (!bench::StartSdlGame(state)) break;
    g_Game->SetState(states::Enter(states::kTitleMenu));
    while (MainLoopCalls() < 1) MainLoopIteration();
    state.PauseTiming();
    ShutdownApp();
    if (g_MainWindow) g_MainWindow->Destroy();
    g_MainWindow = nullptr;
    g_FrameTimer = nullptr;
    g_Running = 0;
    platform.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUpToFirstTitleFrame_Sdl)->Unit(benchmark::kMillisecond);

// The running state of the built level file with the most cells among the levels with an enter step.
std::int32_t LargestLevel(std::string& file, std::int32_t& cells) {
  std::size_t count = 0;
  const cLevelEntry* entries = LevelEntries(count);
  std::int32_t best = 0;
  cells = 0;
  for (std::size_t i = 0; i < count; ++i) {
    cLevelFile level;
    const fs::path path = fs::path(TestRoot()) / "assets" / "levels" / plat::LowerAscii(entries[i].file);
    if (ReadLevelFile(path.string(), level) != eLevelFileResult::kOk) continue;
    if (level.width * level.height > cells) {
      cells = level.width * level.height;
      best = entries[i].running;
      file = entries[i].file;
    }
  }
  return best;
}

void BM_EnterLargestLevel_AfterFirstDecode(benchmark::State& state) {
  std::string file;
  std::int32_t cells = 0;
  const std::int32_t level = LargestLevel(file, cells);
  if (!level) {
    state.SkipWithError("no level file");
    return;
  }
  HeadlessGame game;
  game.Start();
  game.platform.graphics->SetFrameLogDepth(0);
  g_Game->SetState(states::Enter(level));
  g_Game->EnterState();
  for (auto _ : state) {
    g_Game->SetState(states::Enter(level));
    g_Game->EnterState();
    if (g_Game->GetState() != level) state.SkipWithError("the level did not load");
  }
  state.SetLabel(file + " (" + std::to_string(cells) + " cells)");
}
BENCHMARK(BM_EnterLargestLevel_AfterFirstDecode)->Unit(benchmark::kMillisecond);

}  // namespace
