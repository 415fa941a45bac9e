// The versus level select: a preview of the arena with its number, stepped through the five arenas.
#include "core/base/globals.h"
#include "core/game.h"
#include "frontend/screen.h"
#include "frontend/versus_setup.h"
#include "graphics/colours.h"
#include "graphics/font_manager.h"
#include "graphics/tile.h"
#include "gui/gui_manager.h"
#include "platform/crt.h"
#include "world/entity.h"

namespace {

// The arrows use the narrow button picture, which AddScreenButtons makes 50 wide; the other three
// become 150 wide.
const cScreenButton kButtons[] = {
    {"<", "button03.png", 305, 350, PrevMultiplayerLevel, kBlue},
    {">", "button03.png", 455, 350, NextMultiplayerLevel, kRed},
    {"Main Menu", "button04.png", 325, 450, ReturnToMainMenu, 0},
    {"Go Back", "button05.png", 120, 450, GoToMatchSettings, 0},
    {"Pick Crayon", "button01.png", 525, 450, GoToCrayonSelect, 0},
};

const cSetupScreen kScreen = {
    states::kVersusLevelSelect, kButtons, sizeof kButtons / sizeof kButtons[0], 168, 330, 568, 330};

// Each preview has its own position, given with its picture.
struct Preview {
  const char* picture;
  std::int32_t x, y;
};

// By versus level index.
const Preview kPreviews[] = {
    {"Multi0Pick.png", 215, 170}, {"Multi1Pick.png", 180, 130}, {"Multi2Pick.png", 105, 102},
    {"Multi3Pick.png", 210, 120}, {"Multi4Pick.png", 200, 130},
};
// Counted from the table, so the range test in the render step follows when a row is added.
constexpr std::int32_t kPreviewCount = static_cast<std::int32_t>(sizeof kPreviews / sizeof kPreviews[0]);

constexpr std::uint32_t kNoShadow = 0x00000000u;

}  // namespace

void cGame::EnterMultiplayerLevelSelect() {
  BeginSetupEnter(*this, kScreen);
  FinishSetupEnter(*this, kScreen);
}

void cGame::UpdateMultiplayerLevelSelect() {
  // Enter goes on to the crayon select, as "Pick Crayon" does.
  RunScreenKeys(ReturnToMainMenu, GoToCrayonSelect);
  g_GUIManager->Update();
  cEntity::UpdateAll();
}

// The preview is placed here in every frame rather than in the enter step, so an arrow click only
// has to change the index and the next drawing shows the new arena. An index outside 0 to 4 leaves
// the tile as it was.
void cGame::RenderMultiplayerLevelSelect() {
  DrawSetupPictures(*this, true);
  // The preview of the chosen arena; loading the same picture again gives back the ids it already has.
  if (m_VersusLevelIndex >= 0 && m_VersusLevelIndex < kPreviewCount) {
    const Preview& preview = kPreviews[m_VersusLevelIndex];
    PlaceScreenPicture(m_PictureTiles[2], preview.picture, preview.x, preview.y);
  }
  m_PictureTiles[2]->Draw();
  cEntity::RenderAll();
  g_GUIManager->DrawAll();
  DrawScreenText(1, "\n\nSELECT A LEVEL", 0, 0, 800, 600, kWhite, kBlack, cFontManager::kCenter);
  char text[32];
  // The index counts from 0 and the text from 1: index 0 reads "LEVEL: 1" and index 4 "LEVEL: 5".
  plat::FormatInto(text, sizeof text, "LEVEL: %d", m_VersusLevelIndex + 1);
  // A rect from 15 to 800 has its middle near x 407, which puts the text between the arrows at 305
  // and 455.
  DrawScreenText(3, text, 15, 360, 800, 450, kBlack, kNoShadow, cFontManager::kCenter);
}
