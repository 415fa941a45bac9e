// How long hostile files hold the game up: a PNG whose header claims 24000 x 24000 and one that claims
// 65535 x 65535 grey, refused from their header; a FIFO in a level's place; a 1 GB sparse save file.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/game.h"
#include "levels/level_file.h"
#include "platform/texture_loader.h"
#include "support/headless_game.h"
#include "support/png_claiming.h"

namespace {

namespace fs = std::filesystem;

void BM_RefusePictureClaiming(benchmark::State& state) {
  const std::string root = MakeTempDir();
  const std::string path = root + "/claiming.png";
  const auto side = static_cast<std::uint32_t>(state.range(0));
  // The threshold gives Arg(24000) colour type 6, RGBA in the PNG standard, and Arg(65535) type 0,
  // grey. The temporary stream closes at the end of the statement, so the file is complete before
  // the timed loop.
  std::ofstream(path, std::ios::binary) << hostile::PngClaiming(side, side, side > 30000 ? 0 : 6);
  for (auto _ : state) {
    plat::Image image;
    // Only a refusal is worth timing, so a load that succeeds marks the run as an error.
    if (plat::LoadTextureImage(nullptr, path, image)) state.SkipWithError("decoded");
  }
  RemoveTree(root);
}
BENCHMARK(BM_RefusePictureClaiming)->Arg(24000)->Arg(65535)->Unit(benchmark::kMicrosecond);

void BM_RefuseFifoLevel(benchmark::State& state) {
  const std::string root = MakeTempDir();
  const std::string path = root + "/fifo.xml";
  ::mkfifo(path.c_str(), 0600);
  // Nothing ever writes to the FIFO, so a plain blocking open for reading would hang the first
  // pass.
  for (auto _ : state) {
    cLevelFile level;
    if (ReadLevelFile(path, level) != eLevelFileResult::kNotLoaded) state.SkipWithError("read");
  }
  RemoveTree(root);
}
BENCHMARK(BM_RefuseFifoLevel)->Unit(benchmark::kMicrosecond);

void BM_LoadSparseGigabyteSave(benchmark::State& state) {
  const std::string root = MakeTempDir();
  fs::create_directories(root + "/assets/saves");
  const std::string path = root + "/assets/saves/file1.sav";
  std::ofstream(path, std::ios::binary).close();
  // The file must exist before it can be resized, hence the empty stream above. Growing it adds
  // 2^30 zero bytes, which take almost no disk space where the file system supports holes.
  fs::resize_file(path, std::uintmax_t{1} << 30);
  {
    // The inner scope destroys the game, then the platform, before their folder is removed.
    plat::HeadlessPlatform platform(root);
    cGame game(nullptr);
    for (auto _ : state) benchmark::DoNotOptimize(game.LoadGame("file1.sav"));
  }
  RemoveTree(root);
}
BENCHMARK(BM_LoadSparseGigabyteSave)->Unit(benchmark::kMillisecond);

}  // namespace
