// Fuzz target: arbitrary bytes as a level file given to the game's level loader, then a few frames of
// level play and drawing on the headless platform. Run with PLUMQUILL_FUZZ_ASSETS naming a folder that
// holds the built "assets" folder; the target writes its level file into assets/levels there.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "core/app.h"
#include "core/game.h"
#include "fuzz_max_len.h"
#include "platform/headless/headless_platform.h"

namespace {

struct Session {
  explicit Session(const std::string& base) : root(base), platform(base) {
    CreateMainWindow("VEKAppWin", "Plumquill", 800, 600);
    InitApp();
    platform.graphics->SetFrameLogDepth(0);
  }
  std::string root;
  plat::HeadlessPlatform platform;
};

Session* g_Session = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  AddDefaultMaxLen(argc, argv);
  const char* base = std::getenv("PLUMQUILL_FUZZ_ASSETS");
  g_Session = new Session(base && *base ? base : ".");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A file of this process's own, so that parallel workers over one asset folder do not meet.
  static const std::string name = "fuzz" + std::to_string(::getpid()) + ".xml";
  const std::string path = g_Session->root + "/assets/levels/" + name;
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                 static_cast<std::streamsize>(size));
  // A map level's or a versus arena's enter.
  g_Game->SetState(states::Enter(size % 2 ? states::kGrass1 : states::kVersusLevel));
  const bool built = g_Game->LoadLevel(name.c_str());
  if (!built && (g_Game->m_Player1 || g_Game->m_Player2)) std::abort();
  g_Game->SetState(size % 2 ? states::kGrass1 : states::kVersusLevel);
  for (int frame = 0; frame < 3; ++frame) {
    g_Session->platform.clock.AdvanceSeconds(1.0 / 60.0 + 1e-4);
    g_Game->Update();
    g_Game->Render();
  }
  return 0;
}
