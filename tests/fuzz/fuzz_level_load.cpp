// Fuzz target: arbitrary bytes as a level file given to the game's level loader, then a few frames of
// level play and drawing on the headless platform. Run with PLUMQUILL_FUZZ_ASSETS naming a folder that
// holds the built "assets" folder. The target works in a private copy of it, made at start-up and removed
// at exit, whose pictures are all 4 x 4, so that an input costs the loader's own work and not the decoding
// of the game's pictures; sounds and fonts are links to the built ones.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include "core/app.h"
#include "core/game.h"
#include "fuzz_max_len.h"
#include "platform/headless/headless_platform.h"
#include "platform/texture_loader.h"

namespace {

namespace fs = std::filesystem;

// The private asset folder: a 4 x 4 picture for every built picture, links for everything else, and an
// empty levels folder that the target writes its input into.
std::string MakeRoot(const std::string& base) {
  std::string pattern = (fs::temp_directory_path() / "plumquill-fuzz-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) std::abort();
  const fs::path built = fs::path(base) / "assets";
  std::uint32_t pixels[16];
  for (std::uint32_t& p : pixels) p = 0xFF808080u;
  std::error_code error;
  for (const auto& folder : fs::directory_iterator(built, error)) {
    if (!folder.is_directory()) continue;
    const std::string name = folder.path().filename().string();
    const fs::path mine = fs::path(pattern) / "assets" / name;
    fs::create_directories(mine);
    if (name == "levels" || name == "saves") continue;
    for (const auto& file : fs::directory_iterator(folder.path())) {
      if (!file.is_regular_file()) continue;
      if (name == "textures" && file.path().extension() == ".png") {
        plat::SavePng((mine / file.path().filename()).string(), pixels, 4, 4);
      } else {
        fs::create_symlink(fs::absolute(file.path()), mine / file.path().filename());
      }
    }
  }
  fs::create_directories(fs::path(pattern) / "assets" / "levels");
  fs::create_directories(fs::path(pattern) / "assets" / "saves");
  return pattern;
}

struct Session {
  explicit Session(const std::string& base) : root(MakeRoot(base)), platform(root) {
    CreateMainWindow("VEKAppWin", "Plumquill", 800, 600);
    InitApp();
    platform.graphics->SetFrameLogDepth(0);
  }
  ~Session() {
    ShutdownApp();
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
  std::string root;
  plat::HeadlessPlatform platform;
};

Session* g_Session = nullptr;

void EndSession() {
  delete g_Session;
  g_Session = nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  AddDefaultMaxLen(argc, argv);
  const char* base = std::getenv("PLUMQUILL_FUZZ_ASSETS");
  g_Session = new Session(base && *base ? base : ".");
  std::atexit(EndSession);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = g_Session->root + "/assets/levels/fuzz.xml";
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  // A map level's or a versus arena's enter.
  const std::int32_t state = size % 2 ? states::kGrass1 : states::kVersusLevel;
  g_Game->SetState(states::Enter(state));
  const bool built = g_Game->LoadLevel("fuzz.xml");
  if (!built && (g_Game->m_Player1 || g_Game->m_Player2)) std::abort();
  g_Game->SetState(state);
  for (int frame = 0; frame < 3; ++frame) {
    g_Session->platform.clock.AdvanceSeconds(1.0 / 60.0 + 1e-4);
    g_Game->Update();
    g_Game->Render();
  }
  // The recordings would otherwise grow with every input.
  g_Session->platform.audio.events.clear();
  g_Session->platform.messageBox.boxes.clear();
  return 0;
}
