// The end of a versus match: once a player has the wins needed the winner screen follows, else the
// arena is loaded again for the next match.
#include "core/base/globals.h"
#include "core/commands.h"
#include "core/game.h"
#include "world/collision/collision_manager.h"

void cGame::UpdateVersusMatchEnd() {
  if (!InVersusMatch() || !g_CollisionManager->CheckVersusRoundEnd()) return;
  if (m_VersusWins[0] >= m_WinsNeeded) {
    m_Player1Won = 1;
    m_VersusResult = 1;
    GoToWinnerScreen();
  } else if (m_VersusWins[1] >= m_WinsNeeded) {
    m_Player1Won = 0;
    m_VersusResult = 1;
    GoToWinnerScreen();
  } else {
    if (m_MatchTimer) m_LevelCountdown->Stop();
    StartMultiplayerMatch();
  }
}
