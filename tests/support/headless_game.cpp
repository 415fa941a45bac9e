/*
 * Runs the real game on the headless platform, moving the stepped clock before each loop pass and
 * resetting process-wide state around each game's life, with helpers for temporary folders.
 */
#include "support/headless_game.h"

#include <cstdlib>
#include <filesystem>

#include "core/app.h"
#include "core/base/profiler.h"
#include "core/game.h"
#include "platform/crt.h"

std::string TestRoot() { return PLUMQUILL_TEST_ROOT; }

std::string MakeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "plumquill-test-XXXXXX").string();
  // mkdtemp fills in the X's in place, so it needs a writable string; failure gives an empty path.
  char* made = ::mkdtemp(pattern.data());
  return made ? std::string(made) : std::string();
}

void RemoveTree(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

HeadlessGame::HeadlessGame(const std::string& root) : platform(root) {
  ResetProfiler();
  // A fixed seed, so each game starts from the same random sequence.
  plat::Srand(1);
}

HeadlessGame::~HeadlessGame() {
  ShutdownApp();
  g_MainWindow = nullptr;
  g_FrameTimer = nullptr;
  g_Running = 0;
}

void HeadlessGame::Start() {
  CreateMainWindow("VEKAppWin", "Plumquill", 800, 600);
  InitApp();
  if (g_Game) g_Game->SetState(states::Enter(states::kTitleMenu));
}

void HeadlessGame::Frame() { Pass(kFrameSeconds); }

void HeadlessGame::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

void HeadlessGame::Pass(double seconds) {
  platform.clock.AdvanceSeconds(seconds);
  MainLoopIteration();
}
