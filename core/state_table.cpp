#include <cstddef>

#include "core/game.h"

namespace {

struct Row {
  std::int32_t running;
  cStateEntry entry;
};

using G = cGame;
using K = eLevelKind;
using namespace states;

// The running state of every screen with its functions. A screen whose functions are not built has null
// entries: it is never entered, runs the level update and draws only the clear.
// Columns: enter, update, render, draws the cursor, clears to black before its render, its players read
// no keys, level kind.
const Row kStates[] = {
    {kTitleMenu, {&G::EnterMainMenu, &G::UpdateMainMenu, &G::RenderMainMenu, true, false, true, K::kNone}},
    {kOptions, {nullptr, nullptr, nullptr, true, false, false, K::kNone}},
    {kControls, {nullptr, nullptr, nullptr, true, false, false, K::kNone}},
    {kVersusControls, {nullptr, nullptr, nullptr, true, false, false, K::kNone}},
    {kTutorialPrompt, {nullptr, nullptr, nullptr, true, false, false, K::kNone}},
    {kLevelHub, {&G::EnterLevelHub, &G::UpdateLevel, &G::RenderLevel, false, false, false, K::kHub}},
    {kCredits, {nullptr, nullptr, nullptr, true, true, false, K::kNone}},
    {kScoreTally, {nullptr, nullptr, nullptr, true, false, true, K::kNone}},
    {kEnding, {nullptr, nullptr, nullptr, false, false, true, K::kNone}},
    {kWinnerScreen, {nullptr, nullptr, nullptr, true, true, true, K::kNone}},
    {kLoseScreen, {nullptr, nullptr, nullptr, true, true, true, K::kNone}},
    {kVersusLevel, {nullptr, &G::UpdateLevel, &G::RenderLevel, false, false, false, K::kVersus}},
    {kTutorial, {&G::EnterTutorial, &G::UpdateLevel, &G::RenderLevel, false, false, false, K::kMap}},
    {kVersusMenu, {nullptr, nullptr, nullptr, true, false, false, K::kNone}},
    {kEmptyScreen30, {nullptr, nullptr, nullptr, false, false, false, K::kNone}},
    {kEmptyScreen32, {nullptr, nullptr, nullptr, true, false, false, K::kNone}},
    {kVersusLevelSelect, {nullptr, nullptr, nullptr, true, false, false, K::kNone}},
    {kMatchSettings, {nullptr, nullptr, nullptr, true, false, false, K::kNone}},
    {kCrayonSelect, {nullptr, nullptr, nullptr, true, false, false, K::kNone}},
    {kGrass1, {&G::EnterGrass1, &G::UpdateLevel, &G::RenderLevel, false, false, false, K::kMap}},
    {kGrass3, {&G::EnterGrass3, &G::UpdateLevel, &G::RenderLevel, false, false, false, K::kMap}},
    {kGrass2, {&G::EnterGrass2, &G::UpdateLevel, &G::RenderLevel, false, false, false, K::kMap}},
    {kDesert1, {&G::EnterDesert1, &G::UpdateLevel, &G::RenderLevel, false, false, false, K::kMap}},
    {kDesert3, {&G::EnterDesert3, &G::UpdateLevel, &G::RenderLevel, false, false, false, K::kMap}},
    {kBonusLevel1, {nullptr, &G::UpdateLevel, &G::RenderLevel, false, false, false, K::kBonus}},
    {kSnow1, {&G::EnterSnow1, &G::UpdateLevel, &G::RenderLevel, false, false, false, K::kMap}},
    {kSnowLevel1, {&G::EnterSnowLevel1, &G::UpdateLevel, &G::RenderLevel, false, false, false, K::kMap}},
    {kBonusLevel2, {nullptr, &G::UpdateLevel, &G::RenderLevel, false, false, false, K::kBonus}},
    {kOverworld, {&G::EnterOverworld, &G::UpdateLevel, &G::RenderLevel, false, false, false, K::kOverworld}},
};

}  // namespace

const cStateEntry* FindStateEntry(std::int32_t state) {
  for (const Row& row : kStates) {
    if (row.running == state) return &row.entry;
  }
  return nullptr;
}

eLevelKind LevelKindOf(std::int32_t state) {
  const cStateEntry* entry = FindStateEntry(state);
  return entry ? entry->level : eLevelKind::kNone;
}

bool IsLevelEnterState(std::int32_t state) {
  return states::IsEnter(state) && LevelKindOf(states::Running(state)) != eLevelKind::kNone;
}

bool IsDemoState(std::int32_t state) {
  const cStateEntry* entry = FindStateEntry(state);
  return entry && entry->demoPlayers;
}

bool HasNoTimeLimit(std::int32_t state) {
  const eLevelKind kind = LevelKindOf(state);
  return kind == eLevelKind::kHub || kind == eLevelKind::kOverworld || kind == eLevelKind::kVersus;
}

bool IsCompletedByBebos(std::int32_t state) {
  return !HasNoTimeLimit(state) && LevelKindOf(state) != eLevelKind::kBonus;
}

bool ShowsClearBanner(std::int32_t state) {
  const eLevelKind kind = LevelKindOf(state);
  return kind != eLevelKind::kOverworld && kind != eLevelKind::kVersus;
}

bool IsDoorMap(std::int32_t state) {
  const eLevelKind kind = LevelKindOf(state);
  return kind == eLevelKind::kOverworld || kind == eLevelKind::kHub;
}
