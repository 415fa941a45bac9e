// Drawing a baked tile layer costs what is on screen, not what the level holds; and what the 500 x 500
// cell grid costs in memory at start-up.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "core/base/globals.h"
#include "graphics/animation.h"
#include "graphics/renderer.h"
#include "graphics/tile_map.h"
#include "platform/matrix.h"
#include "support/headless_game.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

// Resident memory of the process in kilobytes.
long ResidentKb() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return -1;
  char line[256];
  long kb = -1;
  while (std::fgets(line, sizeof line, status)) {
    if (std::strncmp(line, "VmRSS:", 6) == 0) kb = std::strtol(line + 6, nullptr, 10);
  }
  std::fclose(status);
  return kb;
}

// A level of width x height visible cells, every one a different picture, baked into the foreground layer.
void BakeLevel(std::int32_t width, std::int32_t height) {
  cTileMap* map = g_TileMap;
  map->Reset();
  map->LoadTileset("grass_tiles.png", 1);
  map->SetSize(&width, &height);
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) {
      cTile* cell = map->GetTile(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), false);
      cell->SetVisible(1);
      cell->SetType(static_cast<std::uint32_t>((x * 7 + y * 3) % 200));
      cell->SetPosition(32 * x, 32 * y);
    }
  }
  map->FillVertexBuffer(false);
}

void SetCamera(std::int32_t x, std::int32_t y) {
  plat::Mat4 world = plat::MatrixTranslation(static_cast<float>(-x), static_cast<float>(y), 0.0f);
  world.m[1][1] = -1.0f;
  g_Renderer->SetWorldTransform(world);
}

// One layer draw with the camera in the middle of the level (or at its corner when the level fits the
// screen).
void BM_DrawLayer(benchmark::State& state) {
  const auto width = static_cast<std::int32_t>(state.range(0));
  const auto height = static_cast<std::int32_t>(state.range(1));
  HeadlessGame game;
  game.Start();
  BakeLevel(width, height);
  const std::int32_t camX = width * 32 > 800 ? width * 16 - 400 : 0;
  const std::int32_t camY = height * 32 > 600 ? height * 16 - 300 : 0;
  SetCamera(camX, camY);
  g_Renderer->BeginFrame(true, &kWhite);
  for (auto _ : state) g_TileMap->DrawLayer1();
  g_Renderer->EndFrame(false);
  state.counters["cells"] = static_cast<double>(width) * height;
}
BENCHMARK(BM_DrawLayer)->Args({25, 19})->Args({500, 40})->Args({500, 500})->Unit(benchmark::kMicrosecond);

// The per-frame cell update of a width x height level in which every cell is visible; argument 2 cells
// of them (spread over the level) animate.
void BM_UpdateAll(benchmark::State& state) {
  const auto width = static_cast<std::int32_t>(state.range(0));
  const auto height = static_cast<std::int32_t>(state.range(1));
  const auto animated = static_cast<std::int32_t>(state.range(2));
  HeadlessGame game;
  game.Start();
  BakeLevel(width, height);
  const std::uint32_t type = 5;
  cAnimationManager* animations = g_Renderer->GetAnimationManager();
  const std::uint32_t looping = animations->AddAnimation({g_TileMap->GetTypeImage(&type)}, 100);
  for (std::int32_t i = 0; i < animated; ++i) {
    const std::int64_t at = static_cast<std::int64_t>(i) * width * height / animated;
    cTile* cell =
        g_TileMap->GetTile(static_cast<std::uint32_t>(at % width), static_cast<std::uint32_t>(at / width), false);
    cell->SetImage(looping);
    cell->SetAnimated(1);
    cell->Restart();
  }
  for (auto _ : state) g_TileMap->UpdateAll();
  state.counters["cells"] = static_cast<double>(width) * height;
}
BENCHMARK(BM_UpdateAll)->Args({500, 500, 0})->Args({500, 500, 64})->Args({500, 40, 0})->Unit(benchmark::kMicrosecond);

// The process's memory before and after start-up, which makes the cell grid with the renderer.
void BM_StartupMemory(benchmark::State& state) {
  for (auto _ : state) {
    const long before = ResidentKb();
    HeadlessGame game;
    game.Start();
    const long after = ResidentKb();
    state.counters["rss_before_kb"] = static_cast<double>(before);
    state.counters["rss_after_kb"] = static_cast<double>(after);
    state.counters["cell_bytes"] = static_cast<double>(sizeof(cTile));
    state.counters["grid_mb"] = static_cast<double>(cTileMap::kCellCount) * sizeof(cTile) / (1024.0 * 1024.0);
  }
}
BENCHMARK(BM_StartupMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
