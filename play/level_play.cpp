// Level play shared by every level state. The level update, render and resume are built with level play;
// until then a level state runs and draws nothing of its own.
#include "core/game.h"

void cGame::UpdateLevel() {}
void cGame::RenderLevel() {}
void cGame::ResumeLevel() {}
