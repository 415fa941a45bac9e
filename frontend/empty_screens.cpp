// Two screens that show nothing: entering them only writes their running state.
#include "core/game.h"

void cGame::EnterState30() { m_State = states::kEmptyScreen30; }
void cGame::UpdateState30() {}
void cGame::RenderState30() {}

void cGame::EnterState32() { m_State = states::kEmptyScreen32; }
void cGame::UpdateState32() {}
void cGame::RenderState32() {}
