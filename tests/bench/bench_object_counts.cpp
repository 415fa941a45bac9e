// Levels crowded with one kind of map object: the enter step of the level, one frame of play in it, and
// leaving it (the enter step of a level with one Zave, which empties the crowded one's lists, sounds and
// pictures). Arguments: the kind (0 Zaves, 1 enemies of the five kinds, 2 hints, 3 power-ups, 4 black
// pens, 5 conveyors) and the number of objects in the file.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_level.h"
#include "core/base/globals.h"
#include "core/base/timer.h"
#include "core/game.h"
#include "support/crowd_level.h"
#include "support/headless_game.h"
#include "world/auto_list.h"
#include "world/entity.h"

namespace {

const char* const kKinds[] = {"Zave", "Enemies", "JumpHint", "Powerup", "BlackPen", "Conveyor"};

class CrowdGame {
 public:
  CrowdGame(int kind, int count) : root(bench::MakeRoot(false)), game(nullptr) {
    const std::filesystem::path levels = std::filesystem::path(root) / "assets" / "levels";
    std::ofstream(levels / "crowd.xml") << crowd::MakeLevel(kKinds[kind], count);
    std::ofstream(levels / "small.xml") << crowd::MakeLevel("Zave", 1);
    game = new HeadlessGame(root);
    game->Start();
    game->platform.graphics->SetFrameLogDepth(0);
  }
  ~CrowdGame() {
    delete game;
    RemoveTree(root);
  }
  bool Enter(const char* file) {
    g_Game->SetState(states::Enter(states::kGrass1));
    const bool loaded = g_Game->LoadLevel(file);
    g_Game->m_LevelCountdown->Start(301.0f);  // as the level's own enter step does
    g_Game->SetState(states::kGrass1);
    game->platform.audio.events.clear();
    return loaded;
  }

  std::string root;
  HeadlessGame* game;
};

// The entities in play and the process's resident memory in MB, with the crowded level entered.
void Describe(benchmark::State& state) {
  state.counters["entities"] = static_cast<double>(cAutoList<cEntity>::Count());
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) state.counters["rss_MB"] = std::strtod(line.c_str() + 6, nullptr) / 1024.0;
  }
}

void BM_EnterCrowd(benchmark::State& state) {
  CrowdGame run(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    state.PauseTiming();
    if (!run.Enter("small.xml")) state.SkipWithError("the small level did not load");
    state.ResumeTiming();
    if (!run.Enter("crowd.xml")) state.SkipWithError("the crowded level did not load");
  }
  Describe(state);
}

void BM_FrameInCrowd(benchmark::State& state) {
  CrowdGame run(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (!run.Enter("crowd.xml")) state.SkipWithError("the crowded level did not load");
  for (auto _ : state) {
    run.game->Frame();
    state.PauseTiming();
    run.game->platform.audio.events.clear();
    state.ResumeTiming();
  }
  if (g_Game->GetState() != states::kGrass1) state.SkipWithError("the level ended");
  Describe(state);
}

void BM_LeaveCrowd(benchmark::State& state) {
  CrowdGame run(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    state.PauseTiming();
    if (!run.Enter("crowd.xml")) state.SkipWithError("the crowded level did not load");
    Describe(state);
    state.ResumeTiming();
    if (!run.Enter("small.xml")) state.SkipWithError("the small level did not load");
  }
}

void Crowds(benchmark::internal::Benchmark* b) {
  b->Args({0, 10000})->Args({1, 10000})->Unit(benchmark::kMillisecond)->Iterations(3);
}
BENCHMARK(BM_EnterCrowd)->Apply(Crowds);
// The first second of play, while the level runs (later the countdown ends it).
// The first two seconds of play.
BENCHMARK(BM_FrameInCrowd)->Args({0, 10000})->Args({1, 10000})->Iterations(120)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeaveCrowd)->Apply(Crowds);

// Files of 100,000 of a kind, of which the level makes its budget of objects; run alone with
// --benchmark_filter=Hundred.
void Hundreds(benchmark::internal::Benchmark* b) {
  for (int kind = 0; kind < 6; ++kind) b->Args({kind, 100000});
  b->Unit(benchmark::kMillisecond)->Iterations(1);
}
void BM_EnterCrowd_Hundred(benchmark::State& state) { BM_EnterCrowd(state); }
void BM_LeaveCrowd_Hundred(benchmark::State& state) { BM_LeaveCrowd(state); }
BENCHMARK(BM_EnterCrowd_Hundred)->Apply(Hundreds);
BENCHMARK(BM_LeaveCrowd_Hundred)->Apply(Hundreds);

}  // namespace
