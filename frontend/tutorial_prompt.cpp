// The tutorial prompt: a picture screen that offers the tutorial or the game itself.
#include "core/base/globals.h"
#include "core/game.h"
#include "frontend/screen.h"
#include "graphics/colours.h"
#include "graphics/font_manager.h"
#include "graphics/renderer.h"
#include "graphics/tile.h"
#include "gui/gui_manager.h"
#include "world/entity.h"

namespace {
constexpr std::uint32_t kPromptFont = 3;
}  // namespace

void cGame::EnterTutorialPrompt() {
  // The sounds, animations, particle effects and entities of the screen before stay.
  ClearScreenRegistries(*this, kClearButtons | kClearFonts | kClearTextures);

  PlaceScreenPicture(m_PictureTiles[0], "prompt_screen.png", 0, 0);
  PlaceScreenPicture(m_PictureTiles[1], "kidnap.png", 0, 120);
  PlaceScreenPicture(m_PictureTiles[2], "chalk_sprite_sheet.png", 570, 240);
  PlaceScreenPicture(m_PictureTiles[3], "zuzud_sad.png", 100, 240);
  PlaceScreenPicture(m_PictureTiles[4], "top_help.png", 0, 0);

  LoadScreenFont("Galapogos BRK.ttf", 24, false);
  LoadButtonLabelFont();
  LoadScreenFont("Seriffic Grunge.ttf", 30, false);

  g_GUIManager->AddButton("TUTORIAL", StartTutorial, 310, 420, "button01.png", 150, 150);
  g_GUIManager->AddButton("GO!", GoToOverworld, 310, 530, "button01.png", 150, 150);

  m_State = states::kTutorialPrompt;
}

void cGame::UpdateTutorialPrompt() {
  RunScreenKeys(GoToLevelHub, GoToOverworld);
  g_GUIManager->Update();
  cEntity::UpdateAll();
}

void cGame::RenderTutorialPrompt() {
  cEntity::RenderAll();
  for (int picture = 0; picture < 5; ++picture) m_PictureTiles[picture]->Draw();
  const plat::Rect rect{0, 400, 750, 600};
  // The shadow's alpha is 0: it is not seen.
  g_Renderer->GetFontManager()->DrawTextInRectShadow(kPromptFont, "\n\n\nOR", &rect, kBlack, 0x00CC6633u,
                                                     cFontManager::kCenter);
  g_GUIManager->DrawAll();
}
