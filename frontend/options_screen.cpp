// The options screen: the music level and the sound effects switch, and the way to the controls
// pictures. It has no keys and keeps the music of the screen that opened it playing.
#include "core/base/globals.h"
#include "core/game.h"
#include "core/volume_control.h"
#include "frontend/screen.h"
#include "graphics/colours.h"
#include "graphics/font_manager.h"
#include "graphics/renderer.h"
#include "graphics/tile.h"
#include "graphics/tile_map.h"
#include "gui/gui_button.h"
#include "gui/gui_manager.h"
#include "platform/crt.h"
#include "sound/sound_manager.h"
#include "world/objects/level_objects.h"

namespace {

// Font ids after the enter step's clears.
constexpr std::uint32_t kTitleFont = 1;
constexpr std::uint32_t kLabelFont = 3;
constexpr std::uint32_t kValueFont = 4;

struct OptionsButton {
  const char* label;
  std::int32_t x, y;
  std::uint32_t size;
  Command command;
  std::uint32_t labelColour;
};

// The buttons offered when the options were opened from the title menu or the versus controls ...
const OptionsButton kFromMenu[] = {
    {"Main Menu", 325, 450, 150, ReturnToMainMenu, kBlack},
    {"Single", 525, 150, 150, OpenControls, kBlack},
    {"Multiplayer", 525, 200, 150, OpenMultiplayerControls, kBlack},
};
// ... from the level hub (or the controls reached from it) ...
const OptionsButton kFromHub[] = {
    {"Go Back", 325, 450, 150, GoToLevelHub, kBlack},
    {"Single", 525, 150, 150, OpenControls, kBlack},
};
// ... and always.
const OptionsButton kVolumeButtons[] = {
    {"-", 190, 150, 50, MusicVolumeDown, kBlue},
    {"+", 340, 150, 50, MusicVolumeUp, kBlue},
    {"OFF", 190, 205, 50, SoundEffectsOff, kRed},
    {"ON", 340, 205, 50, SoundEffectsOn, kRed},
};

template <std::size_t N>
void AddOptionsButtons(const OptionsButton (&buttons)[N]) {
  for (const OptionsButton& b : buttons) {
    const char* texture = b.size == 50 ? "button03.png" : "button01.png";
    cGUIButton* button = g_GUIManager->AddButton(b.label, b.command, b.x, b.y, texture, b.size, 150);
    if (button) button->SetLabelColour(b.labelColour);
  }
}

void DrawShadowed(std::uint32_t font, const char* text, plat::Rect rect, std::uint32_t shadow) {
  g_Renderer->GetFontManager()->DrawTextInRectShadow(font, text, &rect, kBlack, shadow, cFontManager::kCenter);
}

// The objects of a level the options were opened from go; cannons and hint areas stay.
void EmptyLevelObjects() { DeleteLevelObjects(kKeepCannons | kKeepHintAreas); }

}  // namespace

void cGame::EnterOptions() {
  ShowLoadingScreen();
  ClearScreenRegistries(*this, kClearTextures | kClearButtons | kClearFonts);
  g_Renderer->GetTileMap()->Reset();
  ClearScreenRegistries(*this, kClearParticles);
  EmptyLevelObjects();

  // The sounds are not cleared, so every visit adds one more entry for this click.
  g_SoundManager->Play(g_SoundManager->LoadSound("ClickOptions.mp3", true, false));

  PlaceScreenPicture(m_PictureTiles[0], "blue_back_blank.png", 0, 0);

  LoadMenuFonts();
  LoadScreenFont("Seriffic Grunge.ttf", 38, false);

  if (m_OptionsFromHub == 0) {
    AddOptionsButtons(kFromMenu);
  } else {
    AddOptionsButtons(kFromHub);
  }
  AddOptionsButtons(kVolumeButtons);

  m_PictureTiles[0]->SetPosition(0, 0);
  m_State = states::kOptions;
}

void cGame::UpdateOptions() { g_GUIManager->Update(); }

void cGame::RenderOptions() {
  m_PictureTiles[0]->Draw();
  DrawShadowed(kTitleFont, "\nOptions", plat::Rect{0, 0, 800, 600}, kWhite);
  DrawShadowed(kLabelFont, "AUDIO :", plat::Rect{200, 100, 400, 200}, kGrey);
  DrawShadowed(kLabelFont, "CONTROLS :", plat::Rect{400, 100, 800, 200}, kGrey);
  DrawShadowed(kLabelFont, "Music Volume\n\nSound Effects:\nOFF/ON", plat::Rect{0, 163, 175, 400}, kGrey);
  DrawShadowed(kValueFont, m_EffectsVolume->GetValue() > 0.0f ? "ON" : "OFF", plat::Rect{260, 210, 320, 240}, kGrey);
  char level[16];
  plat::FormatInto(level, sizeof level, "%d", m_MusicLevel);
  DrawShadowed(kValueFont, level, plat::Rect{270, 160, 310, 190}, kGrey);
  g_GUIManager->DrawAll();
}
