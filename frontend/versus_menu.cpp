// The versus menu: quick play with random crayons, or a custom match set up on the screens that follow.
// A crayon walks toward the side of the screen where the mouse is.
#include "core/base/globals.h"
#include "core/game.h"
#include "frontend/screen.h"
#include "frontend/versus_setup.h"
#include "graphics/colours.h"
#include "graphics/font_manager.h"
#include "graphics/sprite.h"
#include "graphics/tile.h"
#include "gui/gui_manager.h"
#include "input/input_manager.h"
#include "sound/sound_manager.h"
#include "world/entity.h"
#include "world/player.h"

namespace {

const cScreenButton kButtons[] = {
    {"Main Menu", "button04.png", 325, 450, ReturnToMainMenu, 0},
    {"Quick Play", "button07.png", 125, 450, StartQuickPlay, 0},
    {"Custom Play", "button01.png", 525, 450, GoToMatchSettings, 0},
};

const cSetupScreen kScreen = {states::kVersusMenu, kButtons, sizeof kButtons / sizeof kButtons[0], 368, 290, 0, 0};

// The crayon walks 3 pixels a frame between these x, toward the mouse once it is outside the middle band.
constexpr std::int32_t kWalkStep = 3;
constexpr std::int32_t kLeftMost = 300, kRightMost = 430;
constexpr std::int32_t kMouseLeft = 270, kMouseRight = 540;

constexpr std::uint32_t kCentredAtBottom = cFontManager::kCenter | cFontManager::kBottom;

}  // namespace

void cGame::EnterMultiplayerMenu() {
  BeginSetupEnter(*this, kScreen);
  // Only the way in from the title clicks.
  if (m_MenuClick == 1) {
    g_SoundManager->Play(g_SoundManager->LoadSound("ClickMulti.mp3", true, false));
  }
  m_MenuClick = 0;
  FinishSetupEnter(*this, kScreen);
}

void cGame::UpdateMultiplayerMenu() {
  RunScreenKeys(ReturnToMainMenu, StartQuickPlay);

  if (m_Player1) {
    const std::int32_t mouseX = cInputManager::PackedX(cInputManager::GetMousePos());
    cSprite* sprite = m_Player1->GetSprite();
    const std::int32_t y = m_Player1->GetY();
    if (mouseX < kMouseLeft) {
      sprite->SetMirrored(1);
      sprite->SetImage(m_Player1->m_WalkImage);
      m_Player1->SetPosition(m_Player1->GetX() - kWalkStep, y);
      if (m_Player1->GetX() < kLeftMost) {
        m_Player1->SetPosition(kLeftMost, y);
        sprite->SetImage(m_Player1->m_IdleImage);
      }
    } else if (mouseX > kMouseRight) {
      sprite->SetMirrored(0);
      sprite->SetImage(m_Player1->m_WalkImage);
      m_Player1->SetPosition(m_Player1->GetX() + kWalkStep, y);
      if (m_Player1->GetX() > kRightMost) {
        m_Player1->SetPosition(kRightMost, y);
        sprite->SetImage(m_Player1->m_IdleImage);
      }
    }
  }

  g_GUIManager->Update();
  cEntity::UpdateAll();
}

void cGame::RenderMultiplayerMenu() {
  DrawSetupPictures(*this, true);
  m_PictureTiles[2]->Draw();
  m_PictureTiles[3]->Draw();
  cEntity::RenderAll();
  g_GUIManager->DrawAll();
  DrawScreenText(1, "\n\nMULTIPLAYER", 0, 0, 800, 600, kWhite, kBlack, cFontManager::kCenter);
  DrawScreenText(3, "\n\nJump Right \nIn and Play!\nFirst Crayon\nto 10 Wins!", 0, 0, 400, 420, kWhite, kBlack,
                 kCentredAtBottom);
  DrawScreenText(3, "\n\n\nCreate Your \nOwn Custom \nMatch!", 400, 0, 800, 400, kWhite, kBlack, kCentredAtBottom);
}
