// The ending after the last level: for 30 seconds the crayon walks on the spot over a meadow that
// scrolls past, then it walks off to the right, and after 35 seconds the title menu returns.
#include "core/base/globals.h"
#include "core/game.h"
#include "frontend/screen.h"
#include "graphics/sprite.h"
#include "graphics/tile.h"
#include "gui/gui_manager.h"
#include "sound/sound_manager.h"
#include "world/entity.h"
#include "world/player.h"

namespace {

constexpr float kEndingSeconds = 35.0f;
constexpr float kScrollSeconds = 30.0f;
constexpr std::int32_t kMeadowWidth = 1024;
constexpr std::int32_t kWalkStep = 3;

// One pixel left; a picture that has gone wholly off to the left joins behind the other one.
void ScrollMeadow(cTile* picture) {
  picture->SetX(picture->GetX() - 1);
  if (picture->GetX() < 1 - kMeadowWidth) picture->SetX(kMeadowWidth);
}

}  // namespace

void cGame::EnterEnding() {
  ShowLoadingScreen();
  ClearScreenRegistries(*this, kClearEverything);

  CreatePlayer();
  if (m_Player1) m_Player1->SetPosition(368, 364);

  PlaceScreenPicture(m_PictureTiles[0], "grassy_background.png", 0, -256);
  PlaceScreenPicture(m_PictureTiles[1], "grassy_background2.png", kMeadowWidth, -256);

  LoadScreenMusic(*this, "CreditsFinal.mp3", false);
  g_SoundManager->Play(static_cast<std::uint32_t>(m_MusicId));

  LoadMenuFonts();
  LoadScreenFont("Galapogos BRK.ttf", 48, false);

  // Never drawn, but a click in its rectangle still leaves.
  g_GUIManager->AddButton("Continue", ReturnToMainMenu, 325, 450, "button01.png", 150, 150);

  m_EndingTimer.Restart();
  m_State = states::kEnding;
}

void cGame::UpdateEnding() {
  RunScreenKeys(ReturnToMainMenu, nullptr);
  const float elapsed = m_EndingTimer.GetElapsed();
  if (elapsed > kEndingSeconds) ReturnToMainMenu();

  if (m_Player1) m_Player1->GetSprite()->SetImage(m_Player1->m_WalkImage);

  if (elapsed > kScrollSeconds) {
    if (m_Player1) m_Player1->SetX(m_Player1->GetX() + kWalkStep);
  } else {
    ScrollMeadow(m_PictureTiles[0]);
    ScrollMeadow(m_PictureTiles[1]);
  }

  g_GUIManager->Update();
  cEntity::UpdateAll();
}

void cGame::RenderEnding() {
  m_PictureTiles[0]->Draw();
  m_PictureTiles[1]->Draw();
  cEntity::RenderAll();
}
