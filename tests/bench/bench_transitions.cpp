// The frames around the play on the real SDL platform (SDL_mixer on SDL_AUDIODRIVER=dummy; run it under
// xvfb-run, or with SDL_VIDEODRIVER=dummy for no display).
//
// Screen changes: entering a bonus level from its host level while the host's music streams, and entering
// the score tally from that bonus level. As in play, the change is asked for by its command during a
// frame's update (the black power-up, the bonus exit), that frame is drawn and the main loop waits out the
// frame period; then the frame that runs the enter step (enter, update, render, present) is timed, and
// "enter_ms" is the enter step alone. The levels played before are entered and run untimed.
//
// Frames: presenting a frame full screen beside a plain fill of the same window pixels, and the banded
// busy frame on two cores shared with a busy thread.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "bench/bench_busy_frame.h"
#include "bench/bench_sdl_game.h"
#include "core/app.h"
#include "core/base/globals.h"
#include "core/base/profiler.h"
#include "core/commands.h"
#include "core/game.h"
#include "core/states.h"
#include "graphics/renderer.h"
#include "platform/platform.h"
#include "platform/raster/software_device.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sdl_window.h"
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

// The game's title frame presented into a width x height window, and a fill of the window's surface
// timed alternately: the time is the present's; floor_us the fill's median, ratio the present's median
// over it.
void PresentAt(benchmark::State& state, int width, int height) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("PLUMQUILL_ASSETS", TestRoot().c_str(), 1);
  auto platform = plat::CreateSdlPlatform();
  ResetProfiler();  // reads the platform's clock
  if (!bench::StartSdlGame(state)) return;
  g_Game->SetState(states::Enter(states::kTitleMenu));
  auto frames = [] {
    const cProfileNode* node = FindProfileNode(kProfileMainLoop);
    return node ? node->GetTotalCalls() : 0;
  };
  while (frames() < 3) MainLoopIteration();
  std::vector<std::uint32_t> frame;
  g_Renderer->GetDevice()->ReadBack(frame);
  auto* window = dynamic_cast<plat::SdlWindow*>(g_MainWindow);
  SDL_Surface* surface = nullptr;
  if (window && window->Handle()) {
    // A window of the screen's size, whatever the video driver's screen is.
    SDL_SetWindowFullscreen(window->Handle(), 0);
    SDL_SetWindowSize(window->Handle(), width, height);
    while (g_MainWindow->PumpOne()) {
    }
    surface = SDL_GetWindowSurface(window->Handle());
  }
  if (!surface || surface->w != width || surface->h != height || frame.size() != 800u * 600u) {
    state.SkipWithError("no window of that size");
  } else {
    std::vector<double> presents, fills;
    std::uint32_t colour = 0;
    for (auto _ : state) {
      const double p = bench::Seconds([&] { window->PresentFrame(frame.data(), 800, 600); });
      fills.push_back(bench::Seconds([&] { SDL_FillRect(surface, nullptr, colour++); }));
      presents.push_back(p);
      state.SetIterationTime(p);
    }
    state.counters["present_us"] = bench::Median(presents) * 1e6;
    state.counters["floor_us"] = bench::Median(fills) * 1e6;
    state.counters["ratio"] = bench::Median(presents) / bench::Median(fills);
  }
  ShutdownApp();
  if (g_MainWindow) g_MainWindow->Destroy();
  g_MainWindow = nullptr;
  g_FrameTimer = nullptr;
  g_Running = 0;
}

void Present1920x1080(benchmark::State& state) { PresentAt(state, 1920, 1080); }
BENCHMARK(Present1920x1080)->Name("Present/1920x1080")->UseManualTime()->Unit(benchmark::kMillisecond);

// Keeps the calling thread (and the threads it starts) on the last two processors it may use; puts the
// old set back when it goes.
class TwoCores {
 public:
  TwoCores() {
    pinned_ = pthread_getaffinity_np(pthread_self(), sizeof(old_), &old_) == 0;
    if (!pinned_) return;
    cpu_set_t two;
    CPU_ZERO(&two);
    int found = 0;
    for (int cpu = CPU_SETSIZE - 1; cpu >= 0 && found < 2; --cpu)
      if (CPU_ISSET(cpu, &old_)) {
        CPU_SET(cpu, &two);
        ++found;
      }
    pinned_ = found == 2 && pthread_setaffinity_np(pthread_self(), sizeof(two), &two) == 0;
  }
  ~TwoCores() {
    if (pinned_) pthread_setaffinity_np(pthread_self(), sizeof(old_), &old_);
  }
  bool Pinned() const { return pinned_; }

 private:
  cpu_set_t old_;
  bool pinned_ = false;
};

// The busy particle frame, in two bands or (bands:0) on one thread, on two cores beside a thread that
// keeps one of them busy: the time is the frame's; over_1ms the share of frames that took longer than a
// millisecond, median_ms the median frame.
void BusyFrameContended(benchmark::State& state) {
  const TwoCores cores;
  if (!cores.Pinned()) {
    state.SkipWithError("could not keep to two processors");
    return;
  }
  bench::BusyScene scene;
  if (auto* device = dynamic_cast<plat::raster::SoftwareDevice*>(scene.s.device)) device->SetBands(state.range(0) != 0);
  std::atomic<bool> stop{false};
  std::thread busy([&stop] {
    std::uint64_t spin = 0;
    while (!stop.load(std::memory_order_relaxed)) benchmark::DoNotOptimize(++spin);
  });
  int frame = 0;
  for (; frame < 30; ++frame) scene.Draw(frame);
  std::vector<double> frames;
  for (auto _ : state) {
    const double f = bench::Seconds([&] { scene.Draw(frame); });
    frames.push_back(f);
    state.SetIterationTime(f);
    ++frame;
  }
  stop = true;
  busy.join();
  std::size_t over = 0;
  for (double f : frames) over += f > 1e-3;
  state.counters["over_1ms"] = frames.empty() ? 0.0 : static_cast<double>(over) / static_cast<double>(frames.size());
  state.counters["median_ms"] = bench::Median(frames) * 1e3;
}
BENCHMARK(BusyFrameContended)->ArgName("bands")->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
