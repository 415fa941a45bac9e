// The lose screen after the last life is gone: the crayon lies greyed out in its death image.
#include "core/base/globals.h"
#include "core/game.h"
#include "frontend/screen.h"
#include "frontend/versus_setup.h"
#include "graphics/colours.h"
#include "graphics/font_manager.h"
#include "graphics/sprite.h"
#include "graphics/tile.h"
#include "gui/gui_manager.h"
#include "sound/sound_manager.h"
#include "world/entity.h"
#include "world/player.h"

namespace {

constexpr std::uint32_t kGreyedOut = kGrey;

}  // namespace

void cGame::EnterLoseScreen() {
  ShowLoadingScreen();
  ClearScreenRegistries(*this, kClearEverything);

  PlaceScreenPicture(m_PictureTiles[0], "blue_back_blank.png", 0, 0);
  PlaceScreenPicture(m_PictureTiles[1], "transparent_purple.png", 0, 0);

  CreatePlayer();
  if (m_Player1) m_Player1->SetPosition(368, 264);

  // The screen's only sound, played once; it is not the screen's music.
  g_SoundManager->Play(g_SoundManager->LoadSound("loseBro.mp3", false, false));

  LoadMenuFonts();

  g_GUIManager->AddButton("Main Menu", ReturnToMainMenu, 325, 450, "button01.png", 150, 150);

  // A lost game's score never reaches the high score.
  m_Score = 0;
  m_LevelScore = 0;

  m_State = states::kLoseScreen;
}

void cGame::UpdateLoseScreen() {
  RunScreenKeys(ReturnToMainMenu, nullptr);
  if (m_Player1) {
    m_Player1->SetColour(kRed);
    m_Player1->GetSprite()->SetColour(kGreyedOut);
    m_Player1->GetSprite()->SetImage(m_Player1->m_DeathImage);
  }
  g_GUIManager->Update();
  cEntity::UpdateAll();
}

void cGame::RenderLoseScreen() {
  m_PictureTiles[0]->Draw();
  m_PictureTiles[1]->Draw();
  cEntity::RenderAll();
  g_GUIManager->DrawAll();
  DrawScreenText(1, "\n\n\nYou\nLOSE", 0, 0, 800, 600, kWhite, kBlack, cFontManager::kCenter);
}
