/*
 * Starts the shared pointers at null, so shut-down can tell what was created.
 */
#include "core/base/globals.h"

std::uint8_t g_Running = 0;
plat::IWindow* g_MainWindow = nullptr;
cGame* g_Game = nullptr;
cInputManager* g_InputManager = nullptr;
cSoundManager* g_SoundManager = nullptr;
cRenderer* g_Renderer = nullptr;
cTimer* g_FrameTimer = nullptr;
cGUIManager* g_GUIManager = nullptr;
cCollisionManager* g_CollisionManager = nullptr;
float g_FrameRate = 60.0f;
// Must stay below g_FrameRate, which it is computed from.
float g_FramePeriod = 1.0f / g_FrameRate;
double g_MainLoopTime = 0.0;
