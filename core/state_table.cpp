/*
 * Maps a running state number to its row of functions and flags, and answers questions about a
 * state from that row. IsDemoState reads the row directly; the other questions go through
 * LevelKindOf, and both ways end in FindStateEntry. The table holds only running numbers, so an
 * enter value finds no row and counts as kNone; IsLevelEnterState is the one question that
 * converts it first. The table is constant, so the calls need no particular order.
 */
#include "core/state_table.h"

#include <cstddef>

#include "core/game.h"

namespace {

// The state number is stored as a key because the numbers have gaps, such as 44 to 50, so a row's
// place says nothing about its state. Rows may stand in any order, but each number must stay
// unique: the search stops at the first match.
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
    {kOptions, {&G::EnterOptions, &G::UpdateOptions, &G::RenderOptions, true, false, false, K::kNone}},
    {kControls, {&G::EnterControls, &G::UpdateControls, &G::RenderControls, true, false, false, K::kNone}},
    {kVersusControls,
     {&G::EnterMultiplayerControls, &G::UpdateMultiplayerControls, &G::RenderMultiplayerControls, true, false, false,
      K::kNone}},
    {kTutorialPrompt,
     {&G::EnterTutorialPrompt, &G::UpdateTutorialPrompt, &G::RenderTutorialPrompt, true, false, false, K::kNone}},
    {kLevelHub, {&G::EnterLevelHub, &G::UpdateLevel, &G::RenderLevel, false, false, false, K::kHub}},
    {kCredits, {&G::EnterCredits, &G::UpdateCredits, &G::RenderCredits, true, true, false, K::kNone}},
    {kScoreTally, {&G::EnterScoreTally, &G::UpdateScoreTally, &G::RenderScoreTally, true, false, true, K::kNone}},
    {kEnding, {&G::EnterEnding, &G::UpdateEnding, &G::RenderEnding, false, false, true, K::kNone}},
    {kWinnerScreen,
     {&G::EnterWinnerScreen, &G::UpdateWinnerScreen, &G::RenderWinnerScreen, true, true, true, K::kNone}},
    {kLoseScreen, {&G::EnterLoseScreen, &G::UpdateLoseScreen, &G::RenderLoseScreen, true, true, true, K::kNone}},
    {kVersusLevel, {&G::EnterMultiplayerLevel, &G::UpdateLevel, &G::RenderLevel, false, false, false, K::kVersus}},
    {kTutorial, {&G::EnterTutorial, &G::UpdateLevel, &G::RenderLevel, false, false, false, K::kMap}},
    {kVersusMenu,
     {&G::EnterMultiplayerMenu, &G::UpdateMultiplayerMenu, &G::RenderMultiplayerMenu, true, false, false, K::kNone}},
    {kEmptyScreen30, {&G::EnterState30, &G::UpdateState30, &G::RenderState30, false, false, false, K::kNone}},
    {kEmptyScreen32, {&G::EnterState32, &G::UpdateState32, &G::RenderState32, true, false, false, K::kNone}},
    {kVersusLevelSelect,
     {&G::EnterMultiplayerLevelSelect, &G::UpdateMultiplayerLevelSelect, &G::RenderMultiplayerLevelSelect, true, false,
      false, K::kNone}},
    {kMatchSettings,
     {&G::EnterMatchSettings, &G::UpdateMatchSettings, &G::RenderMatchSettings, true, false, false, K::kNone}},
    {kCrayonSelect,
     {&G::EnterCrayonSelect, &G::UpdateCrayonSelect, &G::RenderCrayonSelect, true, false, false, K::kNone}},
    {kGrass1, {&G::EnterGrass1, &G::UpdateLevel, &G::RenderLevel, false, false, false, K::kMap}},
    {kGrass3, {&G::EnterGrass3, &G::UpdateLevel, &G::RenderLevel, false, false, false, K::kMap}},
    {kGrass2, {&G::EnterGrass2, &G::UpdateLevel, &G::RenderLevel, false, false, false, K::kMap}},
    {kDesert1, {&G::EnterDesert1, &G::UpdateLevel, &G::RenderLevel, false, false, false, K::kMap}},
    {kDesert3, {&G::EnterDesert3, &G::UpdateLevel, &G::RenderLevel, false, false, false, K::kMap}},
    {kBonusLevel1, {&G::EnterBonusLevel1, &G::UpdateLevel, &G::RenderLevel, false, false, false, K::kBonus}},
    {kSnow1, {&G::EnterSnow1, &G::UpdateLevel, &G::RenderLevel, false, false, false, K::kMap}},
    {kSnowLevel1, {&G::EnterSnowLevel1, &G::UpdateLevel, &G::RenderLevel, false, false, false, K::kMap}},
    {kBonusLevel2, {&G::EnterBonusLevel2, &G::UpdateLevel, &G::RenderLevel, false, false, false, K::kBonus}},
    {kOverworld, {&G::EnterOverworld, &G::UpdateLevel, &G::RenderLevel, false, false, false, K::kOverworld}},
};

}  // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and must not be
// freed. 40 gives the kGrass1 row; its enter value 41 gives null, as does 0.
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

// For 41 the odd test passes and the running state 40 is kMap, so the answer is true. 40 itself
// fails the odd test, and 3 leads to the title menu, whose kind is kNone.
bool IsLevelEnterState(std::int32_t state) {
  return states::IsEnter(state) && LevelKindOf(states::Running(state)) != eLevelKind::kNone;
}

// Reads the row's own flag, since the screens that set it are all kNone and the level kind could
// not tell them apart. 2 gives true, but its enter value 3 has no row and gives false.
bool IsDemoState(std::int32_t state) {
  const cStateEntry* entry = FindStateEntry(state);
  return entry && entry->demoPlayers;
}

// False for kNone as well, so a false answer does not prove that the state is a timed level.
bool HasNoTimeLimit(std::int32_t state) {
  const eLevelKind kind = LevelKindOf(state);
  return kind == eLevelKind::kHub || kind == eLevelKind::kOverworld || kind == eLevelKind::kVersus;
}

// Decided by exclusion, so menus and numbers without a row give true. Callers need to pass a
// running value: 24, the versus arena, gives false, while its enter value 25 finds no row and
// gives true.
bool IsCompletedByBebos(std::int32_t state) {
  return !HasNoTimeLimit(state) && LevelKindOf(state) != eLevelKind::kBonus;
}

// Also decided by exclusion: a new level kind shows the banner unless it is named here.
bool ShowsClearBanner(std::int32_t state) {
  const eLevelKind kind = LevelKindOf(state);
  return kind != eLevelKind::kOverworld && kind != eLevelKind::kVersus;
}

// Decided by inclusion, so a number without a row gives false.
bool IsDoorMap(std::int32_t state) {
  const eLevelKind kind = LevelKindOf(state);
  return kind == eLevelKind::kOverworld || kind == eLevelKind::kHub;
}
