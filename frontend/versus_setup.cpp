/*
 * Builds the versus setup screens from a cSetupScreen. BeginSetupEnter empties the registries and
 * loads everything; FinishSetupEnter then writes the running state and starts the music the first
 * call loaded. A screen can put a step of its own between the two, as the versus menu does with
 * its click.
 */
#include "frontend/versus_setup.h"

#include <cstring>

#include "core/base/globals.h"
#include "core/game.h"
#include "frontend/screen.h"
#include "graphics/font_manager.h"
#include "graphics/renderer.h"
#include "graphics/tile.h"
#include "gui/gui_button.h"
#include "gui/gui_manager.h"
#include "sound/sound_manager.h"
#include "world/player.h"

void AddScreenButtons(const cScreenButton* buttons, std::size_t count) {
  if (!g_GUIManager) return;
  for (std::size_t i = 0; i < count; ++i) {
    const cScreenButton& b = buttons[i];
    // Compares the characters, since equal literals need not share an address.
    const std::uint32_t width = std::strcmp(b.texture, "button03.png") == 0 ? 50 : 150;
    cGUIButton* button = g_GUIManager->AddButton(b.label, b.command, b.x, b.y, b.texture, width, 150);
    // A colour of 0 in the table means that the button keeps the label colour it was made with.
    if (button && b.labelColour != 0) button->SetLabelColour(b.labelColour);
  }
}

void BeginSetupEnter(cGame& game, const cSetupScreen& screen) {
  game.ShowLoadingScreen();
  ClearScreenRegistries(game, kClearEverything);

  PlaceScreenPicture(game.m_PictureTiles[0], "blue_back_blank.png", 0, 0);
  PlaceScreenPicture(game.m_PictureTiles[1], "transparent_purple.png", 0, 0);
  if (screen.running == states::kVersusMenu) {
    PlaceScreenPicture(game.m_PictureTiles[2], "QuickPlay.png", 80, 110);
    PlaceScreenPicture(game.m_PictureTiles[3], "CustomMatch.png", 470, 90);
  }
  game.m_MenuDemo = 1;
  // Both choices go back to the first crayon before the players are made below.
  if (screen.running == states::kCrayonSelect) game.m_CrayonChoice[0] = game.m_CrayonChoice[1] = 0;

  game.CreatePlayer();
  if (game.m_Player1) game.m_Player1->SetPosition(screen.player1X, screen.player1Y);
  if (game.m_Player2) game.m_Player2->SetPosition(screen.player2X, screen.player2Y);

  LoadScreenMusic(game, "wave.mp3", true);

  LoadMenuFonts();

  AddScreenButtons(screen.buttons, screen.buttonCount);
}

void FinishSetupEnter(cGame& game, const cSetupScreen& screen) {
  game.m_State = screen.running;
  // Goes by the stored id, so a sound loaded since BeginSetupEnter does not change which one is
  // played.
  if (g_SoundManager) g_SoundManager->Play(static_cast<std::uint32_t>(game.m_MusicId));
}

void DrawScreenText(std::uint32_t font, const char* text, std::int32_t left, std::int32_t top, std::int32_t right,
                    std::int32_t bottom, std::uint32_t colour, std::uint32_t shadow, std::uint32_t format) {
  if (!g_Renderer) return;
  plat::Rect rect;
  rect.left = left;
  rect.top = top;
  rect.right = right;
  rect.bottom = bottom;
  g_Renderer->GetFontManager()->DrawTextInRectShadow(font, text, &rect, colour, shadow, format);
}

// The purple picture goes over the blue one, so tile 0 has to be drawn first.
void DrawSetupPictures(const cGame& game, bool purpleLayer) {
  game.m_PictureTiles[0]->Draw();
  if (purpleLayer) game.m_PictureTiles[1]->Draw();
}
