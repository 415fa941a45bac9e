#pragma once
// The process skeleton: the main window, the six long-lived objects, the main loop and the error box.
#include <cstdint>

#include "core/base/error_box.h"
#include "core/base/globals.h"

bool CreateMainWindow(const char* className, const char* caption, std::uint32_t clientWidth,
                      std::uint32_t clientHeight);
// The window's close plays the part of its destruction: the loop ends after the pass in progress.
void MainWndProc(bool closed);
void InitApp();
void MainLoopIteration();
void ShutdownApp();

// The program entry once the platform layer is installed: window, start-up, loop, shut-down.
int RunGame();
