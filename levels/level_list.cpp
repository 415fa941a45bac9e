/*
 * Keeps one constant table of levels and finds rows by running state with a linear search, first
 * match winning. Callers get pointers into the table, which stay valid for the whole run.
 */
#include "levels/level_list.h"

#include <cstddef>

#include "core/states.h"

namespace {

using namespace states;
using M = eMeterSetting;
using K = eEnterKind;

// The overworld and hub enters use their rows without a null test, so those two must stay. Each
// (stage, world) pair is unique; the negative pairs keep those two apart from the playable levels.
const cLevelEntry kLevels[] = {
    {kTutorial, "FinalTutorial2.xml", 0, 0, 601.0f, M::kOn, K::kMapLevel, false},
    {kGrass1, "Grass1.xml", 1, 1, 301.0f, M::kOn, K::kMapLevel, false},
    {kGrass3, "Grass3.xml", 2, 1, 200.0f, M::kOff, K::kMapLevel, false},
    {kGrass2, "Grass2.xml", 3, 1, 304.0f, M::kStays, K::kShort, true},
    {kDesert1, "Desert1(new).xml", 1, 2, 404.0f, M::kOn, K::kMapLevel, false},
    {kDesert3, "Desert3.xml", 2, 2, 251.0f, M::kOff, K::kMapLevel, false},
    {kSnow1, "Snow1.xml", 1, 3, 601.0f, M::kOn, K::kMapLevel, false},
    {kSnowLevel1, "snowlevel1.xml", 2, 3, 604.0f, M::kStays, K::kShort, false},
    {kOverworld, "FinalOverworld.xml", -1, -1, 0.0f, M::kOff, K::kOverworld, false},
    {kLevelHub, "FinalSelect.xml", -2, -2, 0.0f, M::kOff, K::kHub, false},
};

}  // namespace

const cLevelEntry* FindLevelEntry(std::int32_t running) {
  for (const cLevelEntry& level : kLevels) {
    if (level.running == running) return &level;
  }
  return nullptr;
}

const cLevelEntry* LevelEntries(std::size_t& count) {
  count = sizeof kLevels / sizeof kLevels[0];
  return kLevels;
}
