// The winner screen after a versus series: the loser, greyed out in its death image, drifts away from
// the winner and turns its back.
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

// The loser walks away one pixel a frame until it is past these x.
constexpr std::int32_t kPlayer2Stops = 440;
constexpr std::int32_t kPlayer1Stops = 300;

}  // namespace

// Font ids count up in load order, so adding, dropping or swapping a font load here can change
// which font the 4 in RenderWinnerScreen draws with.
void cGame::EnterWinnerScreen() {
  ShowLoadingScreen();
  ClearScreenRegistries(*this, kClearEverything);

  PlaceScreenPicture(m_PictureTiles[0], "blue_back_blank.png", 0, 0);

  CreatePlayer();
  if (m_Player1) m_Player1->SetPosition(320, 264);
  if (m_Player2) m_Player2->SetPosition(420, 264);

  LoadScreenMusic(*this, "wave.mp3", true);
  g_SoundManager->Play(static_cast<std::uint32_t>(m_MusicId));

  LoadMenuFonts();
  LoadScreenFont("Galapogos BRK.ttf", 48, false);

  g_GUIManager->AddButton("Main Menu", ReturnToMainMenu, 325, 450, "button01.png", 150, 150);

  g_SoundManager->Play(g_SoundManager->LoadSound(m_Player1Won ? "P1wins.mp3" : "P2wins.mp3", true, false));

  m_State = states::kWinnerScreen;
}

void cGame::UpdateWinnerScreen() {
  RunScreenKeys(ReturnToMainMenu, nullptr);

  // Null when the losing side has no player; the walk is then skipped, but the interface and
  // entities below still update.
  cPlayer* loser = m_Player1Won ? m_Player2 : m_Player1;
  if (loser) {
    loser->SetColour(kRed);
    cSprite* sprite = loser->GetSprite();
    // Set after the player's own colour, so grey is what the sprite is left with at this point.
    sprite->SetColour(kGreyedOut);
    sprite->SetImage(loser->m_DeathImage);
    const std::int32_t x = loser->GetX();
    if (loser == m_Player2) {
      // The test comes before the step, so the walk ends one pixel past the limit: from 420, 21
      // steps lead to 441, and the next update sets the mirroring instead. Player 1 likewise goes
      // from 320 to 299.
      if (x <= kPlayer2Stops) {
        loser->SetPosition(x + 1, loser->GetY());
      } else {
        sprite->SetMirrored(0);
      }
    } else {
      if (x >= kPlayer1Stops) {
        loser->SetPosition(x - 1, loser->GetY());
      } else {
        sprite->SetMirrored(1);
      }
    }
  }

  g_GUIManager->Update();
  cEntity::UpdateAll();
}

void cGame::RenderWinnerScreen() {
  // The full-screen picture goes first so that the button, players and caption are not hidden
  // behind it.
  m_PictureTiles[0]->Draw();
  g_GUIManager->DrawAll();
  cEntity::RenderAll();
  // The three leading line breaks push the caption down to the fourth line, as the format centres
  // it only horizontally.
  DrawScreenText(4, m_Player1Won ? "\n\n\nPlayer 1 Wins !" : "\n\n\nPlayer 2 Wins !", 0, 0, 800, 600, kWhite,
                 kGreyedOut, cFontManager::kCenter);
}
