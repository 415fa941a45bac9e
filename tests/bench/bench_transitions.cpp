// The frames around the play on the real SDL platform (SDL_mixer on SDL_AUDIODRIVER=dummy; run it under
// xvfb-run, or with SDL_VIDEODRIVER=dummy for no display): entering a bonus level from its host level
// while the host's music streams, and entering the score tally from that bonus level. As in play, the
// change is asked for by its command during a frame's update (the black power-up, the bonus exit), that
// frame is drawn and the main loop waits out the frame period; then the frame that runs the enter step
// (enter, update, render, present) is timed, and "enter_ms" is the enter step alone. The levels played
// before are entered and run untimed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "bench/bench_sdl_game.h"
#include "core/app.h"
#include "core/base/globals.h"
#include "core/commands.h"
#include "core/game.h"
#include "core/states.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_platform.h"
#include "support/headless_game.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The game on the SDL platform for the length of one benchmark case.
class SdlTransitionGame {
 public:
  explicit SdlTransitionGame(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("PLUMQUILL_ASSETS", TestRoot().c_str(), 1);
    platform_ = plat::CreateSdlPlatform();
    started_ = bench::StartSdlGame(state);
  }
  ~SdlTransitionGame() {
    if (!started_) return;
    ShutdownApp();
    g_MainWindow = nullptr;
    g_FrameTimer = nullptr;
    g_Running = 0;
  }
  bool Started() const { return started_; }

  // Requests the screen and runs the frame that enters it; returns the enter step's time in ms.
  static double Frame(std::int32_t screen) {
    g_Game->SetState(states::Enter(screen));
    return EnterFrame();
  }
  // Runs the frame with the enter step asked for; returns the enter step's time in ms.
  static double EnterFrame() {
    const Clock::time_point start = Clock::now();
    g_Game->EnterState();
    const Clock::time_point entered = Clock::now();
    g_Game->Update();
    g_Game->Render();
    return Ms(entered - start);
  }
  // A frame whose update runs the command, then the rest of the frame period.
  static void RequestInFrame(Command command) {
    const Clock::time_point start = Clock::now();
    g_Game->Update();
    command();
    g_Game->Render();
    while (Clock::now() - start < std::chrono::microseconds(16667)) {
    }
  }
  // Plays frames of the screen entered last.
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      g_Game->Update();
      g_Game->Render();
    }
  }

 private:
  std::unique_ptr<plat::PlatformSet> platform_;
  bool started_ = false;
};

plat::SdlAudio* SdlAudioOf() { return dynamic_cast<plat::SdlAudio*>(plat::Get().audio); }

// Plays the screens before the transition untimed, then times the frame that enters the next screen.
// Argument 1 makes a fresh game for every iteration, so the transition is the first of its session
// (nothing of its screen kept from before); 0 repeats it in one game.
template <typename Before>
void TimeTransition(benchmark::State& state, Before before) {
  const bool fresh = state.range(0) != 0;
  std::unique_ptr<SdlTransitionGame> game;
  double enterMs = 0.0;
  int decodes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (fresh || !game) {
      game.reset();
      game = std::make_unique<SdlTransitionGame>(state);
      if (!game->Started()) break;
    }
    before();
    plat::SdlAudio* audio = SdlAudioOf();
    const int decodesBefore = audio ? audio->decodes : 0;
    state.ResumeTiming();
    enterMs += SdlTransitionGame::EnterFrame();
    state.PauseTiming();
    if (audio) decodes += audio->decodes - decodesBefore;
    state.ResumeTiming();
  }
  game.reset();
  state.counters["enter_ms"] = benchmark::Counter(enterMs, benchmark::Counter::kAvgIterations);
  state.counters["decodes"] = benchmark::Counter(decodes, benchmark::Counter::kAvgIterations);
}

// Grass3 to its bonus level: the host's music streams when the bonus level plays it again.
void BM_BonusEntry(benchmark::State& state) {
  TimeTransition(state, [] {
    SdlTransitionGame::Frame(states::kGrass3);
    SdlTransitionGame::Frames(30);
    SdlTransitionGame::RequestInFrame(PowerUpBlack);
  });
}
BENCHMARK(BM_BonusEntry)->Name("BonusEntry")->Arg(0)->Arg(1)->Iterations(12)->Unit(benchmark::kMillisecond);

// Bonus level 1 (entered from Grass3) to the score tally.
void BM_TallyEntry(benchmark::State& state) {
  TimeTransition(state, [] {
    SdlTransitionGame::Frame(states::kGrass3);
    SdlTransitionGame::Frames(5);
    SdlTransitionGame::RequestInFrame(PowerUpBlack);
    SdlTransitionGame::EnterFrame();
    SdlTransitionGame::Frames(30);
    SdlTransitionGame::RequestInFrame(CompleteLevelAndTally);
  });
}
BENCHMARK(BM_TallyEntry)->Name("TallyEntry")->Arg(0)->Arg(1)->Iterations(12)->Unit(benchmark::kMillisecond);

}  // namespace
