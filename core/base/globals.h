#pragma once
// The long-lived objects and loop figures every subsystem reaches; the program entry creates and owns them.
#include <cstdint>

namespace plat {
class IWindow;
}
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
