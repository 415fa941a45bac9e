// Lives, score, level settlement and the cleared and finished tests.
#include <cstdint>
#include <memory>

#include "core/base/value_types.h"
#include "core/game.h"
#include "core/state_table.h"

namespace {

constexpr std::int32_t kMaxLives = 99;

}  // namespace

// One life per full thousand of the score, each thousand rewarded once, all in one step: saved values
// far from a normal game's must neither loop for long nor overflow.
void cGame::AwardExtraLives() {
  const std::int64_t due = static_cast<std::int64_t>(m_Score / 1000) - m_ExtraLivesAwarded;
  if (due <= 0) return;
  m_ExtraLivesAwarded = static_cast<std::int32_t>(m_ExtraLivesAwarded + due);
  const std::int64_t lives = static_cast<std::int64_t>(m_Lives) + due;
  m_Lives = static_cast<std::int32_t>(lives > kMaxLives ? kMaxLives : lives);
}

void cGame::AddLife() { m_Lives = m_Lives >= kMaxLives ? kMaxLives : m_Lives + 1; }

void cGame::AddPoints(std::int32_t points) {
  m_LevelScore = SaturatingAdd(m_LevelScore, points);
  m_Score = SaturatingAdd(m_Score, points);
  AwardExtraLives();
}

void cGame::AddLevelScore() {
  m_Score = SaturatingAdd(m_Score, -static_cast<std::int64_t>(m_LevelScore));
  if (LevelKindOf(m_State) != eLevelKind::kBonus) {
    if (m_DrawsLeft > 0) m_LevelScore = SaturatingAdd(m_LevelScore, 2 * static_cast<std::int64_t>(m_DrawsLeft));
  }
  m_Score = SaturatingAdd(m_Score, m_LevelScore);
  AwardExtraLives();
}

bool cGame::IsLevelCleared() {
  return m_BebosCollected >= m_BebosInLevel && m_LevelClearStopwatch.GetElapsed() >= 4.0f;
}

bool cGame::IsGameFinished() {
  if (m_Completed[kGrass1] != 1 || m_Completed[kGrass3] != 1 || m_Completed[kDesert1] != 1 ||
      m_Completed[kDesert3] != 1 || m_Completed[kSnow1] != 1) {
    return false;
  }
  // Created by the first call that sees every level beaten, and never reset afterwards.
  static std::unique_ptr<cTimer> g_GameFinishedTimer;
  if (!g_GameFinishedTimer) g_GameFinishedTimer = std::make_unique<cTimer>();
  return g_GameFinishedTimer->GetElapsed() > 3.0f;
}

void cGame::SetCurrentLevel(std::int32_t stage, std::int32_t world) {
  if (stage == m_Stage && world == m_World) {
    m_Restart = 1;
  } else {
    m_Restart = 0;
    m_ZaveMask = -1;
  }
  m_Stage = stage;
  m_World = world;
}
