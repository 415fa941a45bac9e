// Records the committed routes: each registered recipe steers a fresh headless game and, when it reaches
// its goal, its input is written to tests/fixtures/routes/ (or the folder given with --out).
//   plumquill-route-recorder [--out DIR] [--list] [NAME...]
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/game.h"
#include "route_recorder/steer.h"
#include "support/headless_game.h"
#include "support/level_fixture.h"
#include "support/route_file.h"

int main(int argc, char** argv) {
  std::string out = std::string(PLUMQUILL_TEST_FIXTURES) + "/routes";
  std::vector<std::string> names;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--out") && i + 1 < argc) {
      out = argv[++i];
    } else if (!std::strcmp(argv[i], "--list")) {
      for (const cRegisteredRoute& r : RegisteredRoutes()) std::printf("%s -> %s\n", r.name, r.file);
      return 0;
    } else {
      names.emplace_back(argv[i]);
    }
  }
  int failed = 0;
  for (const cRegisteredRoute& r : RegisteredRoutes()) {
    bool wanted = names.empty();
    for (const std::string& n : names) wanted = wanted || n == r.name;
    if (!wanted) continue;
    LevelAssets assets;
    HeadlessGame game(assets.root);
    game.Start();
    if (!g_Game) {
      std::fprintf(stderr, "%s: the game did not start\n", r.name);
      return 1;
    }
    cSteer steer(game);
    const bool ok = r.recipe(steer);
    std::printf("%-16s %s after %d frames (%.1f s of level time left at the last level frame)\n", r.name,
                ok ? "reached its goal" : "FAILED", steer.Frames(), steer.TimeLeft());
    if (!ok) {
      ++failed;
      continue;
    }
    WriteRoute(out + "/" + r.file, steer.Route());
  }
  return failed ? 1 : 0;
}
