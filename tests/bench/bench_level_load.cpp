// Level loading speed: a level of 500 x 40 cells with 200 map objects, read from its file alone and as a
// whole level built by the loader (read, tile map filled and baked, objects made, HUD and sounds loaded).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_level.h"
#include "core/base/globals.h"
#include "core/game.h"
#include "graphics/renderer.h"
#include "graphics/texture_manager.h"
#include "levels/level_file.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/texture_loader.h"
#include "support/headless_game.h"

namespace {

using bench::MakeLevel;
using bench::MakeRoot;

void BM_ReadLevelFile500x40(benchmark::State& state) {
  const std::string xml = MakeLevel();
  for (auto _ : state) {
    cLevelFile level;
    benchmark::DoNotOptimize(ReadLevelText(xml, level));
    if (level.objects.size() != 200) state.SkipWithError("the level did not read");
  }
}
BENCHMARK(BM_ReadLevelFile500x40)->Unit(benchmark::kMillisecond);

// The whole enter-step build of the level by the loader, in a level's enter state.
void LoadLevelLoop(benchmark::State& state, bool smallPictures) {
  const std::string root = MakeRoot(smallPictures);
  {
    HeadlessGame game(root);
    game.Start();
    game.platform.graphics->SetFrameLogDepth(0);
    for (auto _ : state) {
      g_Game->SetState(states::Enter(states::kGrass1));
      if (!g_Game->LoadLevel("bench.xml")) state.SkipWithError("the level did not load");
    }
  }
  RemoveTree(root);
}

void BM_LoadLevel500x40(benchmark::State& state) { LoadLevelLoop(state, false); }
BENCHMARK(BM_LoadLevel500x40)->Unit(benchmark::kMillisecond);

void BM_LoadLevel500x40_SmallPictures(benchmark::State& state) { LoadLevelLoop(state, true); }
BENCHMARK(BM_LoadLevel500x40_SmallPictures)->Unit(benchmark::kMillisecond);

// The enter step on the real audio back end (SDL_mixer on SDL's dummy driver), so the sounds are loaded
// as a player's machine loads them: effects decoded whole, the music and the hurry music opened as
// streams. Argument 0 loads every sound anew on every load (nothing kept); 1 keeps loaded sounds. "First"
// is the first level entry of a fresh game and sound system; "Warm" enters again and again.
class SdlAudioGame {
 public:
  explicit SdlAudioGame(const std::string& root, bool keepDecoded) : game(root) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!keepDecoded) audio.SetCacheBudget(0);
    plat::Platform bundle = game.platform.Bundle();
    bundle.audio = &audio;
    plat::Install(bundle);
    game.Start();
    game.platform.graphics->SetFrameLogDepth(0);
  }
  bool Enter() {
    g_Game->SetState(states::Enter(states::kGrass1));
    return g_Game->LoadLevel("bench.xml");
  }

  plat::SdlAudio audio;  // outlives the game, which shuts its sound down first
  HeadlessGame game;
};

void BM_EnterLevel500x40_SdlAudio_Warm(benchmark::State& state) {
  const std::string root = MakeRoot(false);
  {
    SdlAudioGame run(root, state.range(0) != 0);
    if (!run.Enter()) state.SkipWithError("the level did not load");
    for (auto _ : state) {
      if (!run.Enter()) state.SkipWithError("the level did not load");
    }
    state.counters["decodes"] = run.audio.decodes;
    state.counters["streams"] = run.audio.streams;
  }
  RemoveTree(root);
}
BENCHMARK(BM_EnterLevel500x40_SdlAudio_Warm)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_EnterLevel500x40_SdlAudio_First(benchmark::State& state) {
  const std::string root = MakeRoot(false);
  for (auto _ : state) {
    state.PauseTiming();
    {
      SdlAudioGame run(root, state.range(0) != 0);
      state.ResumeTiming();
      if (!run.Enter()) state.SkipWithError("the level did not load");
      state.PauseTiming();
      state.counters["streams"] = run.audio.streams;
    }
    state.ResumeTiming();
  }
  RemoveTree(root);
}
BENCHMARK(BM_EnterLevel500x40_SdlAudio_First)->Arg(0)->Arg(1)->Iterations(8)->Unit(benchmark::kMillisecond);
// The first entry of a fresh process (run one case alone with --benchmark_filter=FreshProcess/1/1, or
// /1/0 for the pictures decoded by their loads, not ahead): nothing of the picture and sound libraries is
// warm yet. Its CPU time counts every thread of the process; "prefetched" counts the pictures decoded ahead.
void BM_EnterLevel500x40_SdlAudio_FreshProcess(benchmark::State& state) {
  const std::string root = MakeRoot(false);
  for (auto _ : state) {
    state.PauseTiming();
    {
      SdlAudioGame run(root, state.range(0) != 0);
      cTextureManager* textures = g_Renderer->GetTextureManager();
      if (state.range(1) == 0) textures->SetPrefetchThreads(0);
      state.ResumeTiming();
      if (!run.Enter()) state.SkipWithError("the level did not load");
      state.PauseTiming();
      state.counters["prefetched"] = static_cast<double>(textures->PrefetchTaken());
    }
    state.ResumeTiming();
  }
  RemoveTree(root);
}
BENCHMARK(BM_EnterLevel500x40_SdlAudio_FreshProcess)
    ->Args({1, 1})
    ->Args({1, 0})
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
