#pragma once
// The state numbers of the game's screens. An even number is a running screen; the odd number above it
// asks for that screen's enter step. Commands write Enter(screen); the enter step writes the screen.
#include <cstdint>

namespace states {

enum : std::int32_t {
  kNoScreen = 0,  // names no screen; only the title menu's return tests for it
  kTitleMenu = 2,
  kOptions = 4,
  kControls = 6,
  kVersusControls = 8,
  kTutorialPrompt = 10,
  kLevelHub = 12,
  kCredits = 14,
  kScoreTally = 16,
  kEnding = 18,
  kWinnerScreen = 20,
  kLoseScreen = 22,
  kVersusLevel = 24,
  kTutorial = 26,
  kVersusMenu = 28,
  kEmptyScreen30 = 30,
  kEmptyScreen32 = 32,
  kVersusLevelSelect = 34,
  kMatchSettings = 36,
  kCrayonSelect = 38,
  kGrass1 = 40,
  kGrass3 = 42,
  kGrass2 = 44,
  kDesert1 = 50,
  kDesert3 = 52,
  kBonusLevel1 = 58,
  kSnow1 = 60,
  kSnowLevel1 = 62,
  kBonusLevel2 = 68,
  kOverworld = 70,
};

// The value that asks for a running screen's enter step.
constexpr std::int32_t Enter(std::int32_t screen) { return screen + 1; }
// The running screen an enter value asks for.
constexpr std::int32_t Running(std::int32_t enter) { return enter - 1; }
constexpr bool IsEnter(std::int32_t state) { return (state & 1) != 0; }

}  // namespace states
