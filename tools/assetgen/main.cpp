// plumquill-assetgen: draws the game's pictures.
//
//   plumquill-assetgen <outdir> [name...]            writes <outdir>/textures/<name>
//   plumquill-assetgen --contact <outdir> [name...]  writes one overview per picture into <outdir>,
//                                                    with the cut rectangles outlined
//   --levels DIR (first)                             the level sources the arena previews are drawn from
//                                                    (assets-src/levels unless given)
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

#include "common/workers.h"
#include "kit/contact.h"
#include "kit/level_sources.h"
#include "kit/registry.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

std::string Lower(std::string s) {
  // tolower is undefined for negative values, which a plain char can hold, hence the unsigned char
  // cast.
  for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}

int Usage() {
  std::fprintf(stderr, "usage: plumquill-assetgen [--levels DIR] [--contact] <outdir> [name...]\n");
  return 2;
}

struct Options {
  std::string levels = "assets-src/levels";
  bool contact = false;
  fs::path out;
  std::set<std::string> wanted;  // lower-case names; empty for every picture
};

bool ParseOptions(std::vector<std::string> args, Options& o) {
  if (args.size() >= 2 && args[0] == "--levels") {
    o.levels = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  if (!args.empty() && args[0] == "--contact") {
    o.contact = true;
    args.erase(args.begin());
  }
  if (args.empty()) return false;
  o.out = args[0];
  for (size_t i = 1; i < args.size(); ++i) o.wanted.insert(Lower(args[i]));
  return true;
}

// The registered pictures asked for, biggest first so the threads finish together; false if a name is
// registered twice or one asked for is not registered.
bool PickJobs(const std::set<std::string>& wanted, std::vector<const AssetDef*>& jobs) {
  std::set<std::string> seen;
  for (const AssetDef& def : AssetRegistry()) {
    const std::string name = Lower(def.name);
    if (!seen.insert(name).second) {
      std::fprintf(stderr, "plumquill-assetgen: %s is registered twice\n", name.c_str());
      return false;
    }
    if (wanted.empty() || wanted.count(name)) jobs.push_back(&def);
  }
  for (const std::string& w : wanted)
    if (!seen.count(w)) {
      std::fprintf(stderr, "plumquill-assetgen: no picture named %s\n", w.c_str());
      return false;
    }
  std::sort(jobs.begin(), jobs.end(), [](const AssetDef* a, const AssetDef* b) {
    return static_cast<long>(a->width) * a->height > static_cast<long>(b->width) * b->height;
  });
  return true;
}

// Draws every job into `dir` on the worker threads; returns how many could not be written.
int DrawAll(const std::vector<const AssetDef*>& jobs, const fs::path& dir, bool contact) {
  std::atomic<int> failures{0};
  std::mutex log;
  const unsigned threads = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
  tools::RunOnThreads(jobs.size(), threads, [&](size_t i) {
    const AssetDef& def = *jobs[i];
    const std::string name = Lower(def.name);
    Asset asset(name, def.width, def.height);
    def.draw(asset);
    if (!asset.uses_color_key) asset.canvas.AvoidColorKey();
    const bool ok =
        contact ? WriteContactSheet(asset, (dir / name).string()) : asset.canvas.WritePng((dir / name).string());
    if (!ok) {
      std::lock_guard<std::mutex> lock(log);
      std::fprintf(stderr, "plumquill-assetgen: could not write %s\n", name.c_str());
      ++failures;
    }
  });
  return failures;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseOptions(std::vector<std::string>(argv + 1, argv + argc), o)) return Usage();
  std::vector<const AssetDef*> jobs;
  if (!PickJobs(o.wanted, jobs)) return 1;
  if (!LoadLevelSources(o.levels)) return 1;

  const fs::path dir = o.contact ? o.out : o.out / "textures";
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "plumquill-assetgen: cannot create %s\n", dir.string().c_str());
    return 1;
  }
  const auto start = std::chrono::steady_clock::now();
  const int failures = DrawAll(jobs, dir, o.contact);
  const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("plumquill-assetgen: %zu %s in %.1f s\n", jobs.size(), o.contact ? "contact sheets" : "pictures", secs);
  return failures ? 1 : 0;
}
