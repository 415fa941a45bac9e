#pragma once
// The state table: for every screen its enter, update and render functions and the rules that follow from
// its kind of level.
#include <cstdint>

class cGame;

// Which kind of level a screen is; the level update's clock, completion and banner rules follow from it.
enum class eLevelKind : std::uint8_t {
  kNone,       // not a level: a menu or another screen
  kMap,        // the tutorial and the map levels: timed, completed once every Bebo is saved
  kBonus,      // a bonus level: timed, shows the clear banner, but its Bebos never complete it
  kHub,        // the level hub: no clock, shows the clear banner
  kOverworld,  // the overworld: no clock, no banner
  kVersus,     // the versus arena: no level clock (a timed match only hurries), no banner
};

// Every enter value with an enter function, every running value with its update, render and cursor.
struct cStateEntry {
  void (cGame::*enter)();
  void (cGame::*update)();
  void (cGame::*render)();
  bool cursor;
  bool blackClear;
  bool demoPlayers;  // the screen's players move but read no keys
  eLevelKind level;
};

// The row for a state number, or null when the number names no screen.
const cStateEntry* FindStateEntry(std::int32_t state);
// The level kind of a running state; kNone for every other number.
eLevelKind LevelKindOf(std::int32_t state);
// True for the enter values of the level states.
bool IsLevelEnterState(std::int32_t state);
// True for the screens whose players show themselves without reading keys.
bool IsDemoState(std::int32_t state);
// The overworld, the level hub and the versus arena have no level clock that runs out.
bool HasNoTimeLimit(std::int32_t state);
// Saving every Bebo completes the level (after the banner's wait) in every state but these: the bonus
// levels, the hub, the overworld and the versus arena.
bool IsCompletedByBebos(std::int32_t state);
// The clear banner is moved and faded in every state but the overworld and the versus arena.
bool ShowsClearBanner(std::int32_t state);
// The overworld and the level hub: maps of doors, whose level objects stand still.
bool IsDoorMap(std::int32_t state);
