#pragma once
// A whole game on the headless platform: a stepped clock, scripted input, recording audio and boxes.
#include <string>

#include "platform/headless/headless_platform.h"

// The folder that holds the built "assets" folder.
std::string TestRoot();
// A fresh temporary folder (removed by the caller with RemoveTree) for tests that write files.
std::string MakeTempDir();
void RemoveTree(const std::string& path);

class HeadlessGame {
 public:
  explicit HeadlessGame(const std::string& root = TestRoot());
  ~HeadlessGame();

  // Program entry up to the loop: window, start-up, first state.
  void Start();
  // Steps the clock by slightly more than one frame period and runs one loop pass.
  void Frame();
  void Frames(int count);
  // Runs one loop pass after stepping the clock by exactly the given seconds.
  void Pass(double seconds);

  plat::HeadlessPlatform platform;
  static constexpr double kFrameSeconds = 1.0 / 60.0 + 1e-4;
};
