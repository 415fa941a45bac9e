// The single-player controls screen: the picture of the keys, and the way back to the options.
#include "core/base/globals.h"
#include "core/game.h"
#include "frontend/controls_picture.h"
#include "frontend/screen.h"
#include "graphics/tile.h"
#include "gui/gui_manager.h"

void EnterControlsPicture(cGame& game, const char* picture, std::int32_t state) {
  // The sounds, particle effects and entities of the options stay.
  ClearScreenRegistries(game, kClearTextures | kClearButtons | kClearFonts);
  PlaceScreenPicture(game.m_PictureTiles[0], picture, 0, 0);
  LoadMenuFonts();
  g_GUIManager->AddButton("Options", OpenOptions, 325, 450, "button01.png", 150, 150);
  game.m_State = state;
}

void UpdateControlsPicture() {
  RunScreenKeys(OpenOptions, nullptr);
  g_GUIManager->Update();
}

void RenderControlsPicture(cGame& game) {
  game.m_PictureTiles[0]->Draw();
  g_GUIManager->DrawAll();
}

void cGame::EnterControls() { EnterControlsPicture(*this, "controls.png", states::kControls); }
void cGame::UpdateControls() { UpdateControlsPicture(); }
void cGame::RenderControls() { RenderControlsPicture(*this); }
