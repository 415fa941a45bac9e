#pragma once
// The process skeleton: the main window, the six long-lived objects, the main loop and the error box.
#include <cstdint>

namespace plat { class IWindow; }
class cGame;
class cInputManager;
class cSoundManager;
class cRenderer;
class cTimer;
class cGUIManager;
class cCollisionManager;

extern std::uint8_t g_Running;
extern plat::IWindow* g_MainWindow;
extern cGame* g_Game;
extern cInputManager* g_InputManager;
extern cSoundManager* g_SoundManager;
extern cRenderer* g_Renderer;
extern cTimer* g_FrameTimer;
extern cGUIManager* g_GUIManager;
extern cCollisionManager* g_CollisionManager;
extern float g_FrameRate;
extern float g_FramePeriod;
extern double g_MainLoopTime;

extern const char* const kErrorCaption;  // "This is an error!"

bool CreateMainWindow(const char* className, const char* caption, std::uint32_t clientWidth,
                      std::uint32_t clientHeight);
// The window's close plays the part of its destruction: the loop ends after the pass in progress.
void MainWndProc(bool closed);
void InitApp();
void MainLoopIteration();
void ShutdownApp();
int ErrorBox(const char* text, const char* caption);

// The program entry once the platform layer is installed: window, start-up, loop, shut-down.
int RunGame();
