#pragma once
// The levels whose enter steps load a level file: the tutorial, the map levels, the overworld and the
// level hub, each with its file, its (stage, world) pair, its countdown and its crayon-meter setting.
#include <cstddef>
#include <cstdint>

// What an enter step does with the meter-enabled flag.
enum class eMeterSetting : std::uint8_t { kOn, kOff, kStays };

// How much of the map-level enter a level runs.
enum class eEnterKind : std::uint8_t {
  kMapLevel,   // pair, meter, level score and hurry-up reset, extras, Zave-saved sound, music, countdown
  kShort,      // pair, load, countdown (before or after the load), music; nothing else
  kOverworld,  // the doors to the levels
  kHub,        // the doors of the title's files, and the progress reset
};

struct cLevelEntry {
  std::int32_t running;  // the running state; its enter value is one more
  const char* file;      // in "assets\levels\", before lower-casing
  std::int32_t stage, world;
  float countdownSeconds;
  eMeterSetting meter;
  eEnterKind kind;
  bool countdownBeforeLoad;
};

// The row of a running level state, or null for a state without a level file of its own.
const cLevelEntry* FindLevelEntry(std::int32_t running);
// Every row, in the order of the state numbers' levels.
const cLevelEntry* LevelEntries(std::size_t& count);
