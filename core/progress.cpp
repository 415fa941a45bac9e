// Lives, score, level settlement and the cleared and finished tests.
#include <memory>

#include "core/game.h"

void cGame::AwardExtraLives() {
  while (m_Score / 1000 > m_ExtraLivesAwarded) {
    ++m_ExtraLivesAwarded;
    AddLife();
  }
}

void cGame::AddLife() {
  ++m_Lives;
  if (m_Lives > 99) m_Lives = 99;
}

void cGame::AddLevelScore() {
  m_Score -= m_LevelScore;
  if (LevelKindOf(m_State) != eLevelKind::kBonus) {
    if (m_DrawsLeft > 0) m_LevelScore += 2 * m_DrawsLeft;
  }
  m_Score += m_LevelScore;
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
