// The enter steps of the levels that load a file of their own: the tutorial, the map levels, the
// overworld and the level hub. Each loads its level, places what the level adds beside the file, and
// starts the level running.
#include "core/base/globals.h"
#include "core/game.h"
#include "levels/level_extras.h"
#include "levels/level_list.h"
#include "sound/sound_manager.h"
#include "world/player.h"

namespace {

// Stands in the stored (stage, world) pair after a level failed to load: it matches no level, so the
// next entry of any level counts as a first entry and builds its break blocks anew.
constexpr std::int32_t kNoLevel = -1000;

// The overworld: player 1 starts 32 pixels left of the door of its position; 256 pixels per door.
constexpr std::int32_t kOverworldFirstX = 144;
constexpr std::int32_t kOverworldStepX = 256;
constexpr std::int32_t kOverworldY = 800;
constexpr std::int32_t kOverworldPositions = 7;

void Play(std::int32_t sound) {
  if (g_SoundManager) g_SoundManager->Play(static_cast<std::uint32_t>(sound));
}

// Loads the level; when it cannot be built, the level's clock stops, the level is forgotten and the title
// menu is entered next, so nothing of the broken level is left to run.
bool LoadOrGiveUp(cGame& game, const cLevelEntry& level) {
  if (game.LoadLevel(level.file)) return true;
  game.m_LevelCountdown->Stop();
  game.m_Stage = game.m_World = kNoLevel;
  game.m_Restart = 0;
  game.m_ZaveMask = -1;
  game.SetState(states::Enter(states::kTitleMenu));
  return false;
}

void SetMeter(cGame& game, eMeterSetting meter) {
  if (meter != eMeterSetting::kStays) game.m_MeterEnabled = meter == eMeterSetting::kOn ? 1 : 0;
}

// The tutorial and the map levels with their extras.
void EnterMapLevel(cGame& game, const cLevelEntry& level) {
  game.SetCurrentLevel(level.stage, level.world);
  SetMeter(game, level.meter);
  game.m_LevelScore = 0;
  game.m_HurryUp = 0;
  if (!LoadOrGiveUp(game, level)) return;
  PlaceLevelExtras(game, level.running);
  game.SetState(level.running);
  // No Zave of this level was saved in an earlier attempt.
  if (game.m_ZaveMask == -1) Play(game.m_ZaveSavedSoundId);
  Play(game.m_MusicId);
  game.m_LevelCountdown->Start(level.countdownSeconds);
}

// Grass2 and snowlevel1: no extras, and the meter, the level score, the hurry-up flag and the
// Zave-saved sound are left alone.
void EnterShortLevel(cGame& game, const cLevelEntry& level) {
  game.SetCurrentLevel(level.stage, level.world);
  if (level.countdownBeforeLoad) game.m_LevelCountdown->Start(level.countdownSeconds);
  if (!LoadOrGiveUp(game, level)) return;
  if (!level.countdownBeforeLoad) game.m_LevelCountdown->Start(level.countdownSeconds);
  game.SetState(level.running);
  Play(game.m_MusicId);
}

void EnterLevel(cGame& game, std::int32_t running) {
  const cLevelEntry* level = FindLevelEntry(running);
  if (!level) return;
  if (level->kind == eEnterKind::kShort) {
    EnterShortLevel(game, *level);
  } else {
    EnterMapLevel(game, *level);
  }
}

}  // namespace

void cGame::EnterTutorial() { EnterLevel(*this, states::kTutorial); }
void cGame::EnterGrass1() { EnterLevel(*this, states::kGrass1); }
void cGame::EnterGrass3() { EnterLevel(*this, states::kGrass3); }
void cGame::EnterGrass2() { EnterLevel(*this, states::kGrass2); }
void cGame::EnterDesert1() { EnterLevel(*this, states::kDesert1); }
void cGame::EnterDesert3() { EnterLevel(*this, states::kDesert3); }
void cGame::EnterSnow1() { EnterLevel(*this, states::kSnow1); }
void cGame::EnterSnowLevel1() { EnterLevel(*this, states::kSnowLevel1); }

void cGame::EnterOverworld() {
  const cLevelEntry& level = *FindLevelEntry(states::kOverworld);
  SetCurrentLevel(level.stage, level.world);
  SetMeter(*this, level.meter);
  if (!LoadOrGiveUp(*this, level)) return;
  m_LevelCountdown->Start(level.countdownSeconds);
  m_LevelScore = 0;
  // Any other position (50 marks none) keeps the start of the level file.
  if (m_Player1 && m_OverworldPosition >= 0 && m_OverworldPosition < kOverworldPositions) {
    m_Player1->SetPosition(kOverworldFirstX + kOverworldStepX * m_OverworldPosition, kOverworldY);
  }
  PlaceLevelExtras(*this, level.running);
  SetState(level.running);
  Play(m_MusicId);
}

void cGame::EnterLevelHub() {
  const cLevelEntry& level = *FindLevelEntry(states::kLevelHub);
  SetCurrentLevel(level.stage, level.world);
  SetMeter(*this, level.meter);
  if (!LoadOrGiveUp(*this, level)) return;
  PlaceLevelExtras(*this, level.running);
  m_LevelCountdown->Start(level.countdownSeconds);
  // A fresh start: what the save-file door's test just read is discarded (the door reads it again).
  for (std::int32_t flag : {kTutorial, kGrass1, kGrass3, kDesert1, kDesert3, kSnow1}) m_Completed[flag] = 0;
  m_Lives = 5;
  m_ExtraLivesAwarded = 0;
  m_FirstTimeThrough = 1;
  m_OverworldBackground = 1;
  m_LevelsBeaten = 0;
  m_Score = 0;
  m_SaveSlot = 0;
  m_OverworldPosition = 50;
  m_HighScore = 0;
  SetState(level.running);
  Play(m_MusicId);
}
