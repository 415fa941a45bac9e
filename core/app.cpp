/*
 * Drives the program from start-up to shut-down through the shared globals. RunGame makes the
 * window, InitApp builds the managers, and MainLoopIteration repeats until g_Running drops to 0.
 * InitApp raises g_Running as its last stage, so a start-up that stops early skips the loop and
 * goes straight to ShutdownApp. That function copes with a partial start because deleting a null
 * pointer does nothing.
 */
#include "core/app.h"

#include <new>
#include <string>

#include "core/base/profiler.h"
#include "core/base/timer.h"
#include "core/game.h"
#include "graphics/renderer.h"
#include "gui/gui_manager.h"
#include "input/input_manager.h"
#include "platform/file_system.h"
#include "platform/platform.h"
#include "platform/window.h"
#include "sound/sound_manager.h"
#include "world/collision/collision_manager.h"
#include "world/enemies/behaviors.h"

// Leaves g_MainWindow null when there is no window layer or Create fails; the calls made on it
// here test it first.
bool CreateMainWindow(const char* /*className*/, const char* caption, std::uint32_t clientWidth,
                      std::uint32_t clientHeight) {
  plat::IWindow* window = plat::Get().window;
  if (window && window->Create(caption, 100, 100, static_cast<int>(clientWidth), static_cast<int>(clientHeight))) {
    g_MainWindow = window;
    return true;
  }
  g_MainWindow = nullptr;
  return false;
}

void MainWndProc(bool closed) {
  if (closed) g_Running = 0;
}

// Ends the game with a box when memory ran out in a frame or a load, instead of an abort; the loop then
// ends and shut-down follows. Saves are whole or untouched: a save allocates nothing once it writes.
namespace {
void StopOutOfMemory() {
  ErrorBox("Out of memory.", kErrorCaption);
  g_Running = 0;
}
}  // namespace

void InitApp() {
  g_Running = 0;

  // Without the assets folder every picture, sound and level would be missing: say where it was looked for.
  if (plat::FileSystem* files = plat::Get().files) {
    if (!files->FolderExists("assets")) {
      const std::string text = "The assets folder was not found: " + files->Resolve("assets");
      ErrorBox(text.c_str(), kErrorCaption);
      return;
    }
  }

  // Each object is stored in its global before Init runs, so ShutdownApp still deletes it when
  // Init reports failure with a negative result.
  g_InputManager = new cInputManager();
  if (g_InputManager->Init(g_MainWindow) < 0) {
    ErrorBox("DirectInput did not initialize.", kErrorCaption);
    return;
  }

  g_SoundManager = new cSoundManager();
  if (g_SoundManager->Init() < 0) {
    ErrorBox("FMOD did not initialize.", kErrorCaption);
    return;
  }

  g_Renderer = new cRenderer();
  if (g_Renderer->Init(g_MainWindow) < 0) {
    ErrorBox("Direct3D did not initialize.", kErrorCaption);
    return;
  }

  // The timer, the GUI, the game and the behaviours all take something from the renderer, so this
  // part must follow its successful Init.
  g_FrameTimer = g_Renderer->GetFrameTimer();
  g_GUIManager = new cGUIManager(g_Renderer);
  g_Game = new cGame(g_Renderer->GetSpriteManager());
  cBehaviors::SetManagers(g_Renderer->GetTextureManager(), g_Renderer->GetAnimationManager());
  g_CollisionManager = new cCollisionManager();

  g_Running = 1;
  if (g_MainWindow) g_MainWindow->Show();
  // Restarts the frame clock so that loading time does not count toward the first frame.
  g_FrameTimer->Tick();
}

void MainLoopIteration() {
  // Pumped on every pass, before the time test, so the window is served even when no frame is due.
  if (g_MainWindow) MainWndProc(g_MainWindow->PumpOne());

  // With 60 frames a second the period is about 0.0167 s; an earlier pass returns without waiting.
  if (!(g_FrameTimer->GetElapsed() > g_FramePeriod)) return;

  StartProfile(kProfileMainLoop);
  try {
    g_Game->EnterState();
    g_Game->Update();
    g_Game->Render();
  } catch (const std::bad_alloc&) {
    StopProfile();
    StopOutOfMemory();
    return;
  }
  // Restarted after the work, so the period runs from the end of one frame to the start of the
  // next.
  g_FrameTimer->Tick();
  StopProfile();
  // Looked up after StopProfile, which is what records the duration of this pass.
  const cProfileNode* node = FindProfileNode(kProfileMainLoop);
  g_MainLoopTime = node ? node->GetLastDuration() : -1.0;
}

// The game goes first, while the managers still exist. Nulling each pointer makes a second call
// harmless.
void ShutdownApp() {
  delete g_Game;
  g_Game = nullptr;
  if (g_InputManager) g_InputManager->Shutdown();
  delete g_InputManager;
  g_InputManager = nullptr;
  delete g_SoundManager;
  g_SoundManager = nullptr;
  delete g_Renderer;
  g_Renderer = nullptr;
  delete g_GUIManager;
  g_GUIManager = nullptr;
  delete g_CollisionManager;
  g_CollisionManager = nullptr;
}

int RunGame() {
  ResetProfiler();
  CreateMainWindow("VEKAppWin", "Plumquill", 800, 600);
  try {
    InitApp();
  } catch (const std::bad_alloc&) {
    StopOutOfMemory();
  }
  // g_Game is still null if start-up stopped before creating it.
  if (g_Game) g_Game->SetState(states::Enter(states::kTitleMenu));
  while (g_Running) MainLoopIteration();
  ShutdownApp();
  if (g_MainWindow) g_MainWindow->Destroy();
  g_MainWindow = nullptr;
  return 0;
}
