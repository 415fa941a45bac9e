// The pause menu: its layer picture, its fonts and the buttons a paused level offers, made once per level
// entry so that they exist when the player pauses.
#include "core/base/globals.h"
#include "core/base/value_types.h"
#include "core/game.h"
#include "graphics/colours.h"
#include "graphics/font_manager.h"
#include "graphics/renderer.h"
#include "graphics/texture_manager.h"
#include "graphics/tile.h"
#include "gui/gui_manager.h"

namespace {

constexpr std::uint32_t kButtonTextureSize = 150;  // gives 150 x 50 buttons

void AddPauseButton(const char* label, const char* texture, std::int32_t x, std::int32_t y, const Command& command) {
  g_GUIManager->AddButton(label, command, x, y, texture, kButtonTextureSize, kButtonTextureSize);
}

}  // namespace

void cGame::LoadPauseMenu() {
  m_PauseLayer->SetImage(g_Renderer->GetTextureManager()->LoadImage("pauseLayer.png", cUVRect(0.0f, 1.0f, 0.0f, 1.0f)));
  m_PauseLayer->SetPosition(0, 0);
  m_PauseLayer->SetColour(kWhite);

  cFontManager* fonts = g_Renderer->GetFontManager();
  fonts->LoadFont("Gadzoox.ttf", false, 34, 1, 0);
  g_GUIManager->SetLabelFontId(fonts->LoadFont("Seriffic Grunge.ttf", false, 27, 0, 0));
  fonts->LoadFont("Seriffic Grunge.ttf", false, 24, 0, 0);

  // "Restart" keeps the command that started this level, whatever the retry handler becomes later; a
  // level entered straight from its state has none and goes to the title menu, as a retry does.
  const Command restart = m_RetryHandler ? m_RetryHandler : ReturnToMainMenu;
  const Command resume = ResumeGame;
  const Command mainMenu = ReturnToMainMenu;
  const std::int32_t level = m_State;

  AddPauseButton("Resume", "button01.png", 325, 200, resume);
  if (level == states::Enter(states::kOverworld) || level == states::Enter(states::kLevelHub)) {
    AddPauseButton("Main Menu", "button04.png", 325, 300, mainMenu);
  } else if (level == states::Enter(states::kVersusLevel)) {
    AddPauseButton("Restart", "button07.png", 325, 300, restart);
    AddPauseButton("Main Menu", "button04.png", 325, 400, mainMenu);
  } else {
    const bool tutorial = level == states::Enter(states::kTutorial);
    const Command exit = tutorial ? GoToOverworld : QuitLevelToOverworld;
    AddPauseButton("Restart", "button07.png", 225, 300, restart);
    AddPauseButton(tutorial ? "Exit Tutorial" : "Exit Level", "button05.png", 425, 300, exit);
    AddPauseButton("Main Menu", "button04.png", 325, 400, mainMenu);
  }
}
