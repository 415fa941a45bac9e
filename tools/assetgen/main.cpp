// plumquill-assetgen: draws the game's pictures.
//
//   plumquill-assetgen <outdir> [name...]            writes <outdir>/textures/<name>
//   plumquill-assetgen --contact <outdir> [name...]  writes one overview per picture into <outdir>,
//                                                    with the cut rectangles outlined
//   --levels DIR (first)                             the level sources the arena previews are drawn from
//                                                    (assets-src/levels unless given)
#include "common/workers.h"
#include "kit/contact.h"
#include "kit/level_sources.h"
#include "kit/registry.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

std::string Lower(std::string s) {
  for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}

int Usage() {
  std::fprintf(stderr, "usage: plumquill-assetgen [--levels DIR] [--contact] <outdir> [name...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string levels = "assets-src/levels";
  if (args.size() >= 2 && args[0] == "--levels") {
    levels = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  bool contact = false;
  if (!args.empty() && args[0] == "--contact") {
    contact = true;
    args.erase(args.begin());
  }
  if (args.empty()) return Usage();
  const fs::path out = args[0];
  std::set<std::string> wanted;
  for (size_t i = 1; i < args.size(); ++i) wanted.insert(Lower(args[i]));

  // Check the registry: lower-case unique names.
  std::set<std::string> seen;
  std::vector<const AssetDef*> jobs;
  for (const AssetDef& def : AssetRegistry()) {
    const std::string name = Lower(def.name);
    if (!seen.insert(name).second) {
      std::fprintf(stderr, "plumquill-assetgen: %s is registered twice\n", name.c_str());
      return 1;
    }
    if (wanted.empty() || wanted.count(name)) jobs.push_back(&def);
  }
  for (const std::string& w : wanted)
    if (!seen.count(w)) {
      std::fprintf(stderr, "plumquill-assetgen: no picture named %s\n", w.c_str());
      return 1;
    }

  if (!LoadLevelSources(levels)) return 1;

  const fs::path dir = contact ? out : out / "textures";
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "plumquill-assetgen: cannot create %s\n", dir.string().c_str());
    return 1;
  }

  // Biggest pictures first so the threads finish together.
  std::sort(jobs.begin(), jobs.end(), [](const AssetDef* a, const AssetDef* b) {
    return static_cast<long>(a->width) * a->height > static_cast<long>(b->width) * b->height;
  });

  const auto start = std::chrono::steady_clock::now();
  std::atomic<int> failures{0};
  std::mutex log;
  const unsigned threads = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
  tools::RunOnThreads(jobs.size(), threads, [&](size_t i) {
    const AssetDef& def = *jobs[i];
    const std::string name = Lower(def.name);
    Asset asset(name, def.width, def.height);
    def.draw(asset);
    if (!asset.uses_color_key) asset.canvas.AvoidColorKey();
    const bool ok = contact ? WriteContactSheet(asset, (dir / name).string()) : asset.canvas.WritePng((dir / name).string());
    if (!ok) {
      std::lock_guard<std::mutex> lock(log);
      std::fprintf(stderr, "plumquill-assetgen: could not write %s\n", name.c_str());
      ++failures;
    }
  });

  const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("plumquill-assetgen: %zu %s in %.1f s\n", jobs.size(), contact ? "contact sheets" : "pictures", secs);
  return failures ? 1 : 0;
}
