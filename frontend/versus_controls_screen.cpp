// The versus controls screen: both players' keys on one picture, and the way back to the options.
#include "core/game.h"
#include "frontend/controls_picture.h"

void cGame::EnterMultiplayerControls() { EnterControlsPicture(*this, "controls_multi.png", states::kVersusControls); }
void cGame::UpdateMultiplayerControls() { UpdateControlsPicture(); }
void cGame::RenderMultiplayerControls() { RenderControlsPicture(*this); }
