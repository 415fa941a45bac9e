// plumquill-replay: runs the game headless for a number of frames from a chosen state, with scripted input,
// and writes chosen frames as PNG, so that a person can look at any screen without a display.
//
//   plumquill-replay [--state N] [--frames N] [--input FILE] [--shot FRAME:OUT.png]...
//
// The input file has one line per frame: held keys as k<code> (the codes of platform/key_codes.h, e.g. k57
// for Space), mouse motion as dx=<n> dy=<n>, held mouse buttons as b<n>. Frames past the end of the file
// hold nothing.
// A level starts from its enter state, the odd number above its running state: 13 the level hub, 27 the
// tutorial, 41 Grass1, 43 Grass3, 45 Grass2, 51 Desert1, 53 Desert3, 61 Snow1, 63 snowlevel1, 71 the
// overworld. It loads "assets/levels/<its file>.xml"; a level that cannot be loaded goes to the title.
// The assets are read from PLUMQUILL_ASSETS, or from the folder that holds the program.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/app.h"
#include "core/game.h"
#include "core/profiler.h"
#include "platform/crt.h"
#include "platform/file_system.h"
#include "platform/graphics_device.h"
#include "platform/headless/headless_platform.h"

namespace {

bool ReadScript(const std::string& path, plat::ScriptedInput& input) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    plat::InputFrame frame;
    std::istringstream words(line);
    std::string word;
    while (words >> word) {
      if (word.size() > 1 && word[0] == 'k') {
        frame.keys.push_back(std::atoi(word.c_str() + 1));
      } else if (word.size() > 1 && word[0] == 'b') {
        frame.buttons.push_back(std::atoi(word.c_str() + 1));
      } else if (word.rfind("dx=", 0) == 0) {
        frame.dx = std::atoi(word.c_str() + 3);
      } else if (word.rfind("dy=", 0) == 0) {
        frame.dy = std::atoi(word.c_str() + 3);
      }
    }
    input.Queue(frame);
  }
  return true;
}

int Usage() {
  std::fprintf(stderr, "usage: plumquill-replay [--state N] [--frames N] [--input FILE] [--shot FRAME:OUT.png]...\n"
                       "  --state N: the state to enter first; a level by its enter state (13 hub, 27 tutorial, 41 Grass1,\n"
                       "  43 Grass3, 45 Grass2, 51 Desert1, 53 Desert3, 61 Snow1, 63 snowlevel1, 71 overworld)\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int state = states::Enter(states::kTitleMenu);
  int frames = 1;
  std::string script;
  std::map<int, std::string> shots;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return Usage();
    const std::string value = argv[++i];
    if (arg == "--state") {
      state = std::atoi(value.c_str());
    } else if (arg == "--frames") {
      frames = std::atoi(value.c_str());
    } else if (arg == "--input") {
      script = value;
    } else if (arg == "--shot") {
      const std::size_t colon = value.find(':');
      if (colon == std::string::npos) return Usage();
      shots[std::atoi(value.substr(0, colon).c_str())] = value.substr(colon + 1);
    } else {
      return Usage();
    }
  }
  if (frames < 1) frames = 1;

  plat::HeadlessPlatform platform(plat::FileSystem::DefaultBase());
  if (!script.empty() && !ReadScript(script, platform.input)) {
    std::fprintf(stderr, "plumquill-replay: cannot read %s\n", script.c_str());
    return 1;
  }
  ResetProfiler();
  CreateMainWindow("VEKAppWin", "Plumquill", 800, 600);
  InitApp();
  int result = 0;
  if (g_Game) {
    g_Game->SetState(state);
    for (int frame = 1; frame <= frames && g_Running; ++frame) {
      platform.clock.AdvanceSeconds(1.0 / 60.0 + 1e-4);
      MainLoopIteration();
      auto shot = shots.find(frame);
      if (shot != shots.end() && !platform.graphics->WritePng(shot->second)) {
        std::fprintf(stderr, "plumquill-replay: cannot write %s\n", shot->second.c_str());
        result = 1;
      }
    }
  } else {
    for (const auto& box : platform.messageBox.boxes) std::fprintf(stderr, "%s: %s\n", box.caption.c_str(), box.text.c_str());
    result = 1;
  }
  ShutdownApp();
  g_MainWindow = nullptr;
  return result;
}
