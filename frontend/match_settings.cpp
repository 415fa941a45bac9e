// The match settings: how many match wins decide the game, whether matches are timed, and for how long.
#include "core/base/globals.h"
#include "core/game.h"
#include "frontend/screen.h"
#include "frontend/versus_setup.h"
#include "graphics/colours.h"
#include "graphics/font_manager.h"
#include "gui/gui_manager.h"
#include "platform/crt.h"
#include "world/entity.h"

namespace {

// The three pairs at y 180, 280 and 380 stand beside the values drawn at 190, 290 and 390. Two
// buttons share the label "-" and two "+", so only the command tells them apart. A label colour of
// 0 leaves the button's own colour.
const cScreenButton kButtons[] = {
    {"Main Menu", "button04.png", 325, 450, ReturnToMainMenu, 0},
    {"Go Back", "button05.png", 125, 450, GoToMultiplayerMenu, 0},
    {"Level Select", "button01.png", 525, 450, GoToMultiplayerLevelSelect, 0},
    {"-", "button03.png", 310, 180, FewerWinsToPlay, kBlue},
    {"+", "button03.png", 430, 180, MoreWinsToPlay, kBlue},
    {"OFF", "button03.png", 310, 280, MatchTimerOff, kYellow},
    {"ON", "button03.png", 430, 280, MatchTimerOn, kYellow},
    {"-", "button03.png", 310, 380, ShorterMatchTime, kRed},
    {"+", "button03.png", 430, 380, LongerMatchTime, kRed},
};

const cSetupScreen kScreen = {
    states::kMatchSettings, kButtons, sizeof kButtons / sizeof kButtons[0], 168, 264, 568, 264};

// With an alpha of 0 the shadow is not seen.
constexpr std::uint32_t kNoShadow = 0x00000000u;

// The rect spans the whole width, so the text is centred on x 400, between the buttons at 310 and
// 430.
void DrawRow(std::int32_t top, const char* text) {
  DrawScreenText(3, text, 0, top, 800, 600, kBlack, kNoShadow, cFontManager::kCenter);
}

}  // namespace

void cGame::EnterMatchSettings() {
  BeginSetupEnter(*this, kScreen);
  FinishSetupEnter(*this, kScreen);
}

void cGame::UpdateMatchSettings() {
  // Enter goes forward like the "Level Select" button, and Escape does the same as "Main Menu".
  RunScreenKeys(ReturnToMainMenu, GoToMultiplayerLevelSelect);
  g_GUIManager->Update();
  cEntity::UpdateAll();
}

void cGame::RenderMatchSettings() {
  DrawSetupPictures(*this, true);
  cEntity::RenderAll();
  g_GUIManager->DrawAll();
  DrawScreenText(1, "\n\nMATCH SETTINGS", 0, 0, 800, 600, kWhite, kBlack, cFontManager::kCenter);

  // Enough for any 32-bit number: the longest, -2147483648, takes 11 characters and the closing
  // zero.
  char number[16];
  DrawRow(150, "Matches to Win:");
  plat::FormatInto(number, sizeof number, "%d", m_WinsNeeded);
  DrawRow(190, number);
  DrawRow(250, "Timer:");
  DrawRow(290, m_MatchTimer ? "ON" : "OFF");
  // This row is drawn whether the timer is on or off.
  DrawRow(350, "Match Time");
  // Shown one below the match time, truncated (41.0 shows 40).
  plat::FormatInto(number, sizeof number, "%d", static_cast<std::int32_t>(m_MatchTime) - 1);
  DrawRow(390, number);
}
