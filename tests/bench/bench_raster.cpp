// Rasteriser speed: single kinds of draws, and whole frames like the game's, the busy one beside a plain
// copy of the same layers and beside SDL's own software renderer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include "bench/bench_busy_frame.h"
#include "platform/raster/software_device.h"
#include "platform/raster/span_blend.h"

namespace {

using namespace bench;

void FullScreenOpaque(benchmark::State& state) {
  Scene s;
  for (auto _ : state) {
    s.Begin();
    s.Quad(s.background, 0, 0, 800, 600, kWhite, 0.0f, 800.0f / 1024.0f, 600.0f / 1024.0f);
    s.End();
  }
}
BENCHMARK(FullScreenOpaque)->Unit(benchmark::kMicrosecond);

void FullScreenAlpha(benchmark::State& state) {
  Scene s;
  for (auto _ : state) {
    s.Begin();
    s.Quad(s.overlay, 0, 0, 800, 600, kWhite, 0.0f, 800.0f / 1024.0f, 600.0f / 1024.0f);
    s.End();
  }
}
BENCHMARK(FullScreenAlpha)->Unit(benchmark::kMicrosecond);

void Sprites1000(benchmark::State& state) {
  Scene s;
  for (auto _ : state) {
    s.Begin();
    for (int k = 0; k < 1000; ++k) s.Quad(s.sprite, (k * 37) % 770, (k * 53) % 570, 32, 32);
    s.End();
  }
}
BENCHMARK(Sprites1000)->Unit(benchmark::kMicrosecond);

void RotatedSprites100(benchmark::State& state) {
  Scene s;
  for (auto _ : state) {
    s.Begin();
    for (int k = 0; k < 100; ++k) s.Quad(s.sprite, (k * 37) % 700, (k * 53) % 500, 64, 64, kWhite, 0.1f * k);
    s.End();
  }
}
BENCHMARK(RotatedSprites100)->Unit(benchmark::kMicrosecond);

void ScreenMesh(benchmark::State& state) {
  Scene s;
  plat::IMesh* layer = s.Layer(25, 19, false);
  const float zoom = static_cast<float>(state.range(0));
  for (auto _ : state) {
    s.Begin(0, 0, zoom);
    s.renderer.BindTexture(s.tiles);
    s.device->DrawMesh(layer, Scene::Triangles(layer));
    s.End();
  }
}
BENCHMARK(ScreenMesh)->Arg(0)->Arg(150)->Unit(benchmark::kMicrosecond);

// A typical level frame: background, two tile layers culled from 500 x 500 cells, 30 sprites, 500
// particles; pictures cut out like drawn art. Banded pictures instead: the worst case.
void LevelFrame(benchmark::State& state) {
  Scene s;
  const bool banded = state.range(0) != 0;
  plat::ITexture* tiles = banded ? s.tiles : s.artTiles;
  plat::ITexture* sprite = banded ? s.sprite : s.artSprite;
  plat::IMesh* back = s.Layer(500, 500, false);
  plat::IMesh* front = s.Layer(500, 500, true);
  int frame = 0;
  for (auto _ : state) {
    const int cx = 4000 + (frame * 3) % 200, cy = 6000 + (frame * 2) % 100;
    ++frame;
    s.Begin(cx, cy);
    s.Quad(s.background, cx, cy, 800, 600, kWhite, 0.0f, 800.0f / 1024.0f, 600.0f / 1024.0f);
    s.renderer.BindTexture(tiles);
    s.device->DrawMesh(back, Scene::Triangles(back));
    s.device->DrawMesh(front, Scene::Triangles(front));
    for (int k = 0; k < 30; ++k) s.Quad(sprite, cx + (k * 97) % 700, cy + (k * 61) % 500, 64, 96);
    for (int k = 0; k < 500; ++k) s.Quad(nullptr, cx + (k * 37) % 790, cy + (k * 53) % 590, 6, 6, 0x80FF8040u);
    s.End();
  }
}
BENCHMARK(LevelFrame)->ArgName("banded")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Background, HUD strip, 200 sprites (some turned, some tinted) and a culled 500 x 500 tile mesh.
void BusyFrame(benchmark::State& state) {
  Scene s;
  plat::IMesh* layer = s.Layer(500, 500, false);
  for (auto _ : state) {
    s.Begin(8000, 8000);
    s.Quad(s.background, 8000, 8000, 800, 600, kWhite, 0.0f, 800.0f / 1024.0f, 600.0f / 1024.0f);
    s.renderer.BindTexture(s.artTiles);
    s.device->DrawMesh(layer, Scene::Triangles(layer));
    for (int k = 0; k < 200; ++k)
      s.Quad(s.artSprite, 8000 + (k * 37) % 740, 8000 + (k * 53) % 540, 48, 48, k % 3 ? kWhite : 0xC0FFA0A0u,
             k % 10 == 0 ? 0.3f : 0.0f);
    s.Quad(s.overlay, 8000, 8000, 800, 48, kWhite, 0.0f, 1.0f, 0.047f);
    s.End();
  }
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMicrosecond);

// ---- the busy level frame with particles drawn as the particle effects draw them ----------------------

// The pictures of the frame once more, for the copy and for SDL.
struct Pictures {
  plat::Image background = Picture(1024, 1024, Kind::Opaque);
  plat::Image tiles = Picture(kTileset, kTileset, Kind::Cutout);
  plat::Image sprite = Picture(64, 128, Kind::Cutout);
  plat::Image spark = Picture(kSpark, kSpark, Kind::Spark);
};

// Calls cell(screenX, screenY, tilesetX, tilesetY) for every cell of a layer on the screen.
template <class Cell>
void EachVisibleCell(int cx, int cy, bool sparse, Cell&& cell) {
  for (int y = cy / kCell; y <= (cy + kFrameH - 1) / kCell && y < kCells; ++y)
    for (int x = cx / kCell; x <= (cx + kFrameW - 1) / kCell && x < kCells; ++x) {
      if (sparse && (x + y) % 2) continue;
      const int c = TileCell(x, y);
      cell(x * kCell - cx, y * kCell - cy, (c % 16) * kCell, (c / 16) * kCell);
    }
}

// The memory floor: the pixels of every layer copied from their pictures to the target, row by row,
// without any arithmetic on them.
struct CopyFloor {
  Pictures pictures;
  std::vector<std::uint32_t> target = std::vector<std::uint32_t>(static_cast<std::size_t>(kFrameW) * kFrameH);
  void Copy(int x, int y, int w, int h, const plat::Image& from, int fx, int fy) {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + w, kFrameW), y1 = std::min(y + h, kFrameH);
    for (int row = y0; row < y1; ++row)
      std::memcpy(&target[static_cast<std::size_t>(row) * kFrameW + x0],
                  &from.pixels[static_cast<std::size_t>(fy + row - y) * from.width + fx + (x0 - x)],
                  static_cast<std::size_t>(std::max(x1 - x0, 0)) * sizeof(std::uint32_t));
  }
  void Draw(int frame) {
    int cx, cy;
    Camera(frame, cx, cy);
    Copy(0, 0, kFrameW, kFrameH, pictures.background, 0, 0);
    for (bool sparse : {false, true})
      EachVisibleCell(cx, cy, sparse,
                      [&](int x, int y, int tx, int ty) { Copy(x, y, kCell, kCell, pictures.tiles, tx, ty); });
    for (int k = 0; k < kSprites; ++k) {
      int x, y;
      SpriteAt(k, x, y);
      Copy(x, y, 64, 96, pictures.sprite, 0, 0);
    }
    // A particle's square from a picture large enough for it.
    for (int k = 0; k < kParticles; ++k) {
      const Particle p = ParticleAt(k, frame);
      Copy(p.x, p.y, p.size, p.size, pictures.background, 0, 0);
    }
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
};

// The same frame on SDL's software renderer, drawing into an 800 x 600 ARGB surface.
struct SdlScene {
  Pictures pictures;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kFrameW, kFrameH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  SDL_Texture* background = Texture(pictures.background, SDL_BLENDMODE_NONE);
  SDL_Texture* tiles = Texture(pictures.tiles, SDL_BLENDMODE_BLEND);
  SDL_Texture* sprite = Texture(pictures.sprite, SDL_BLENDMODE_BLEND);
  SDL_Texture* spark = Texture(pictures.spark, SDL_BLENDMODE_BLEND);

  SDL_Texture* Texture(plat::Image& image, SDL_BlendMode mode) {
    if (!renderer) return nullptr;
    SDL_Texture* t =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(t, mode);
    return t;
  }
  ~SdlScene() {
    for (SDL_Texture* t : {background, tiles, sprite, spark})
      if (t) SDL_DestroyTexture(t);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  bool Ready() const { return renderer && background && tiles && sprite && spark; }
  void Draw(int frame) {
    int cx, cy;
    Camera(frame, cx, cy);
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect whole{0, 0, kFrameW, kFrameH};
    SDL_RenderCopy(renderer, background, &whole, &whole);
    for (bool sparse : {false, true})
      EachVisibleCell(cx, cy, sparse, [&](int x, int y, int tx, int ty) {
        const SDL_Rect from{tx, ty, kCell, kCell}, to{x, y, kCell, kCell};
        SDL_RenderCopy(renderer, tiles, &from, &to);
      });
    for (int k = 0; k < kSprites; ++k) {
      int x, y;
      SpriteAt(k, x, y);
      const SDL_Rect from{0, 0, 64, 96}, to{x, y, 64, 96};
      SDL_RenderCopy(renderer, sprite, &from, &to);
    }
    for (int k = 0; k < kParticles; ++k) {
      const Particle p = ParticleAt(k, frame);
      SDL_SetTextureColorMod(spark, (p.colour >> 16) & 0xFF, (p.colour >> 8) & 0xFF, p.colour & 0xFF);
      SDL_SetTextureAlphaMod(spark, p.colour >> 24);
      const SDL_Rect to{p.x, p.y, p.size, p.size};
      SDL_RenderCopyEx(renderer, spark, nullptr, &to, p.angle * 180.0 / 3.14159265358979, nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderFlush(renderer);
  }
};

double CpuSeconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Draws the scene's frame and the other's alternately, a frame each per iteration: the time is the
// scene's, the counters its median, the other's (named other) and ratio, the scene's over the other's;
// cpu_us is the processor time of the frame on both threads, main_cpu_us the calling thread's part.
template <class Other>
void Alternately(benchmark::State& state, BusyScene& scene, Other& other, const char* otherName) {
  std::vector<double> frames, others, cpu, mainCpu;
  int frame = 0;
  for (auto _ : state) {
    const double process = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID), thread = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    const double f = Seconds([&] { scene.Draw(frame); });
    cpu.push_back(CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - process);
    mainCpu.push_back(CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - thread);
    others.push_back(Seconds([&] { other.Draw(frame); }));
    frames.push_back(f);
    state.SetIterationTime(f);
    ++frame;
  }
  state.counters["frame_us"] = Median(frames) * 1e6;
  state.counters[otherName] = Median(others) * 1e6;
  state.counters["ratio"] = Median(frames) / Median(others);
  state.counters["cpu_us"] = Median(cpu) * 1e6;
  state.counters["main_cpu_us"] = Median(mainCpu) * 1e6;
}

// The busy frame (background, two tile layers, 30 sprites, 500 tinted, faded, turned and scaled
// particles) and the copy of the same layers, alternately in one run: the time is the frame's, and
// ratio is the frame's median over the copy's. avx2:0 forces the SSE2 kernels, bands:0 one thread.
void BusyParticleFrame(benchmark::State& state) {
  plat::raster::SetAvx2Kernels(state.range(0) != 0);
  BusyScene scene;
  if (auto* device = dynamic_cast<plat::raster::SoftwareDevice*>(scene.s.device)) device->SetBands(state.range(1) != 0);
  CopyFloor floor;
  Alternately(state, scene, floor, "copy_us");
  plat::raster::SetAvx2Kernels(true);
}
BENCHMARK(BusyParticleFrame)
    ->ArgNames({"avx2", "bands"})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({1, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The same frame beside SDL's software renderer, alternately in one run: ratio is the frame's median
// over SDL's.
void BusyParticleFrameVsSdl(benchmark::State& state) {
  BusyScene scene;
  SdlScene sdl;
  if (!sdl.Ready()) {
    state.SkipWithError("SDL's software renderer did not start");
    return;
  }
  Alternately(state, scene, sdl, "sdl_us");
}
BENCHMARK(BusyParticleFrameVsSdl)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
