// The crayon select: each player steps through red, green and blue; a card tells how the crayon plays.
#include "core/base/globals.h"
#include "core/game.h"
#include "frontend/screen.h"
#include "frontend/versus_setup.h"
#include "graphics/colours.h"
#include "graphics/font_manager.h"
#include "graphics/sprite.h"
#include "graphics/tile.h"
#include "gui/gui_manager.h"
#include "world/entity.h"
#include "world/player.h"

namespace {

const cScreenButton kButtons[] = {
    {"<", "button03.png", 100, 350, PrevCrayonPlayer1, kBlue},
    {">", "button03.png", 260, 350, NextCrayonPlayer1, kBlue},
    {"<", "button03.png", 500, 350, PrevCrayonPlayer2, kRed},
    {">", "button03.png", 660, 350, NextCrayonPlayer2, kRed},
    {"Main Menu", "button04.png", 325, 450, ReturnToMainMenu, 0},
    {"Go Back", "button05.png", 125, 450, GoToMultiplayerLevelSelect, 0},
    {"Play!", "button01.png", 525, 450, StartMultiplayerMatch, 0},
};

// The button count is computed from the array, so adding a button needs no change here.
const cSetupScreen kScreen = {
    states::kCrayonSelect, kButtons, sizeof kButtons / sizeof kButtons[0], 180, 280, 575, 280};

// The player's crayon choice picks the row and the player's index picks the text. The two colours
// are separate because the text may use another shade than the sprite, as on the red and green
// cards.
struct Card {
  std::uint32_t spriteColour;
  const char* text[2];  // player 1's card, player 2's card
  std::uint32_t textColour;
};

// By crayon choice: red, green, blue.
const Card kCards[] = {
    {kRed,
     {"Player 1\nRED\n--------\nJUMP HEIGHT: LOW\nSPEED: SLOW\nWEIGHT: HEAVY",
      "Player 2\nRED\n--------\nJUMP HEIGHT: LOW\nSPEED: SLOW\nWEIGHT: HEAVY"},
     0xFFD70000u},
    {kGreen,
     {"Player 1\nGREEN\n--------\nJUMP HEIGHT: HIGH\nSPEED: MEDIUM\nWEIGHT: LIGHT",
      "Player 2\nGREEN\n--------\nJUMP HEIGHT: HIGH\nSPEED: MEDIUM\nWEIGHT: LIGHT"},
     0xFF2B8321u},
    {kBlue,
     {"Player 1\nBLUE\n--------\nJUMP HEIGHT: MEDIUM\nSPEED: FAST\nWEIGHT: MEDIUM",
      "Player 2\nBLUE\n--------\nJUMP HEIGHT: MEDIUM\nSPEED: FAST\nWEIGHT: MEDIUM"},
     kBlue},
};
// Bounds the choice before it indexes kCards; with three cards the valid choices are 0 to 2.
constexpr std::int32_t kCardCount = static_cast<std::int32_t>(sizeof kCards / sizeof kCards[0]);

struct CardBox {
  std::int32_t left, top, right, bottom;
};
// Indexed by player, like Card::text and m_CrayonChoice. Centred text falls around x 210 for
// player 1 and x 610 for player 2.
const CardBox kCardBoxes[2] = {{80, 120, 340, 400}, {420, 120, 800, 400}};

constexpr std::uint32_t kCardShadow = 0x00FFFFFFu;

}  // namespace

void cGame::EnterCrayonSelect() {
  BeginSetupEnter(*this, kScreen);
  FinishSetupEnter(*this, kScreen);
}

// The key handling gets the same two functions as the "Main Menu" and "Play!" buttons, so a change
// to either action has to be made in both places.
void cGame::UpdateCrayonSelect() {
  RunScreenKeys(ReturnToMainMenu, StartMultiplayerMatch);
  g_GUIManager->Update();
  cEntity::UpdateAll();
}

// Later draws cover earlier ones, so the card texts come last, above the players and the buttons.
void cGame::RenderCrayonSelect() {
  m_PictureTiles[0]->Draw();
  cEntity::RenderAll();
  g_GUIManager->DrawAll();
  DrawScreenText(1, "\n\nSELECT A CRAYON", 0, 0, 800, 600, kWhite, kBlack, cFontManager::kCenter);
  cPlayer* players[2] = {m_Player1, m_Player2};
  for (int i = 0; i < 2; ++i) {
    const std::int32_t choice = m_CrayonChoice[i];
    // A choice without a card leaves that player's sprite colour alone and draws no text; the loop
    // goes on, so the other player's card still appears.
    if (choice < 0 || choice >= kCardCount) continue;
    const Card& card = kCards[choice];
    // Tinted after the players were drawn: the new colour shows from the next frame on.
    if (players[i]) players[i]->GetSprite()->SetColour(card.spriteColour);
    // Reached without a player object too: only the tint needs one.
    const CardBox& box = kCardBoxes[i];
    DrawScreenText(3, card.text[i], box.left, box.top, box.right, box.bottom, card.textColour, kCardShadow,
                   cFontManager::kCenter);
  }
}
