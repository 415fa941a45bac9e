// plumquill-replay: runs the game headless for a number of frames from a chosen state, with scripted input,
// and writes chosen frames as PNG, so that a person can look at any screen without a display.
//
//   plumquill-replay [--state N] [--arena N] [--frames N] [--input FILE] [--shot FRAME:OUT.png]... [--level-shot
//   OUT.png[:DIVISOR]]
//
// The input file has one line per frame: held keys as k<code> (the codes of platform/key_codes.h, e.g. k57
// for Space), mouse motion as dx=<n> dy=<n>, held mouse buttons as b<n>. After the file's last line every
// key and mouse button is released.
// --level-shot OUT.png[:DIVISOR] writes, after the last frame, the whole level as one picture at 1/DIVISOR
// scale (4 unless given), stitched from frames drawn with the camera stepped over the level; the HUD strip
// at the top of each frame is left out.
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
#include "core/base/profiler.h"
#include "core/base/value_types.h"
#include "core/game.h"
#include "graphics/renderer.h"
#include "platform/crt.h"
#include "platform/file_system.h"
#include "platform/graphics_device.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/input_script.h"
#include "platform/matrix.h"
#include "platform/texture_loader.h"

namespace {

// The whole level, stitched from frames drawn with the camera over each part, scaled down by the divisor.
bool WriteLevelShot(plat::HeadlessPlatform& platform, const std::string& path, int divisor) {
  constexpr int kTop = 64;  // the HUD strip
  constexpr int kStepX = plat::kFrameWidth, kStepY = plat::kFrameHeight - kTop;
  const int width = g_Game->m_LevelWidth, height = g_Game->m_LevelHeight;
  if (width <= 0 || height <= 0 || divisor < 1) return false;
  const int outW = (width + divisor - 1) / divisor, outH = (height + divisor - 1) / divisor;
  std::vector<std::uint32_t> out(static_cast<std::size_t>(outW) * outH, 0xFF000000u);
  std::vector<std::uint32_t> frame;
  cPoint* camera = g_Renderer->GetCamera();
  const cPoint saved = *camera;
  for (int cy = -kTop; cy < height; cy += kStepY) {
    for (int cx = 0; cx < width; cx += kStepX) {
      camera->x = cx;
      camera->y = cy;
      g_Game->PlaceBackground();
      // The view follows the camera as the game's frame update sets it, with no zoom.
      plat::Mat4 world = plat::MatrixTranslation(static_cast<float>(-cx), static_cast<float>(cy), 0.0f);
      world.m[1][1] = -1.0f;
      g_Renderer->SetWorldTransform(world);
      g_Game->Render();
      platform.graphics->ReadBack(frame);
      for (int y = kTop; y < plat::kFrameHeight; y += divisor) {
        const int ly = cy + y;
        if (ly < 0 || ly >= height) continue;
        for (int x = 0; x < plat::kFrameWidth; x += divisor) {
          const int lx = cx + x;
          if (lx >= width) break;
          out[static_cast<std::size_t>(ly / divisor) * outW + lx / divisor] =
              frame[static_cast<std::size_t>(y) * plat::kFrameWidth + x];
        }
      }
    }
  }
  *camera = saved;
  return plat::SavePng(path, out.data(), outW, outH);
}

int Usage() {
  std::fprintf(stderr,
               "usage: plumquill-replay [--state N] [--arena N] [--frames N] [--input FILE] [--shot FRAME:OUT.png]... "
               "[--level-shot OUT.png[:DIVISOR]]\n"
               "  --state N: the state to enter first; a level by its enter state (13 hub, 27 tutorial, 41 Grass1,\n"
               "  43 Grass3, 45 Grass2, 51 Desert1, 53 Desert3, 61 Snow1, 63 snowlevel1, 71 overworld)\n"
               "  --arena N: the versus arena (0..6) a versus state (25) enters\n");
  return 2;
}

struct Options {
  int state = states::Enter(states::kTitleMenu);
  int frames = 1;
  int arena = -1;
  std::string script;
  std::map<int, std::string> shots;
  std::string levelShot;
  int levelShotDivisor = 4;
};

bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return false;
    const std::string value = argv[++i];
    if (arg == "--state") {
      o.state = std::atoi(value.c_str());
    } else if (arg == "--arena") {
      o.arena = std::atoi(value.c_str());
    } else if (arg == "--frames") {
      o.frames = std::atoi(value.c_str());
    } else if (arg == "--input") {
      o.script = value;
    } else if (arg == "--shot") {
      const std::size_t colon = value.find(':');
      if (colon == std::string::npos) return false;
      o.shots[std::atoi(value.substr(0, colon).c_str())] = value.substr(colon + 1);
    } else if (arg == "--level-shot") {
      const std::size_t colon = value.rfind(':');
      o.levelShot = value.substr(0, colon);
      if (colon != std::string::npos) o.levelShotDivisor = std::atoi(value.substr(colon + 1).c_str());
    } else {
      return false;
    }
  }
  if (o.frames < 1) o.frames = 1;
  return true;
}

// Runs the started game for the frames asked for, writing the shots; 0, or 1 if one could not be written.
int Replay(plat::HeadlessPlatform& platform, const Options& o) {
  int result = 0;
  if (o.arena >= 0) g_Game->m_VersusLevelIndex = o.arena;
  g_Game->SetState(o.state);
  for (int frame = 1; frame <= o.frames && g_Running; ++frame) {
    platform.clock.AdvanceSeconds(1.0 / 60.0 + 1e-4);
    MainLoopIteration();
    auto shot = o.shots.find(frame);
    if (shot != o.shots.end() && !platform.graphics->WritePng(shot->second)) {
      std::fprintf(stderr, "plumquill-replay: cannot write %s\n", shot->second.c_str());
      result = 1;
    }
  }
  if (!o.levelShot.empty() && g_Running && !WriteLevelShot(platform, o.levelShot, o.levelShotDivisor)) {
    std::fprintf(stderr, "plumquill-replay: cannot write the level picture %s\n", o.levelShot.c_str());
    result = 1;
  }
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, o)) return Usage();
  plat::HeadlessPlatform platform(plat::FileSystem::DefaultBase());
  if (!o.script.empty() && !plat::QueueInputScript(o.script, platform.input)) {
    std::fprintf(stderr, "plumquill-replay: cannot read %s\n", o.script.c_str());
    return 1;
  }
  ResetProfiler();
  CreateMainWindow("VEKAppWin", "Plumquill", 800, 600);
  InitApp();
  const int result = g_Game ? Replay(platform, o) : 1;
  for (const auto& box : platform.messageBox.boxes)
    std::fprintf(stderr, "%s: %s\n", box.caption.c_str(), box.text.c_str());
  ShutdownApp();
  g_MainWindow = nullptr;
  return result;
}
