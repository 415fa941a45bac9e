/*
 * Carries out the loading and key steps that the screens' enter and update steps call. It keeps no
 * state of its own: results go to a tile, to the buttons' label font or to the game's music id,
 * and a step whose manager is null is skipped. Texts name their fonts by number, so the order of
 * the font loads must stay as it is.
 */
#include "frontend/screen.h"

#include "core/base/globals.h"
#include "core/base/value_types.h"
#include "core/game.h"
#include "graphics/font_manager.h"
#include "graphics/renderer.h"
#include "graphics/texture_manager.h"
#include "graphics/tile.h"
#include "gui/gui_manager.h"
#include "input/input_manager.h"
#include "platform/key_codes.h"
#include "sound/sound_manager.h"

void PlaceScreenPicture(cTile* tile, const std::string& file, std::int32_t x, std::int32_t y) {
  if (!tile || !g_Renderer) return;
  tile->SetImage(g_Renderer->GetTextureManager()->LoadImage(file, cUVRect(0.0f, 1.0f, 0.0f, 1.0f)));
  tile->SetPosition(x, y);
}

std::uint32_t LoadScreenFont(const std::string& file, std::int32_t height, bool bold) {
  if (!g_Renderer) return 0;
  return g_Renderer->GetFontManager()->LoadFont(file, false, height, bold ? 1 : 0, 0);
}

std::uint32_t LoadButtonLabelFont() {
  const std::uint32_t font = LoadScreenFont("Seriffic Grunge.ttf", 27, false);
  if (g_GUIManager) g_GUIManager->SetLabelFontId(font);
  return font;
}

void LoadMenuFonts() {
  LoadScreenFont("Gadzoox.ttf", 34, true);
  LoadScreenFont("Galapogos BRK.ttf", 24, false);
  LoadButtonLabelFont();
}

void LoadScreenMusic(cGame& game, const std::string& file, bool looped) {
  // Without a sound manager the music id keeps its old value.
  if (!g_SoundManager) return;
  game.m_MusicId = static_cast<std::int32_t>(g_SoundManager->LoadSound(file, false, looped));
}

void RunScreenKeys(Command escape, Command enter) {
  // If both keys go down in the same frame, both commands run, escape first.
  if (escape && cInputManager::KeyPressed(keys::kKeyEscape)) escape();
  if (enter && cInputManager::KeyPressed(keys::kKeyReturn)) enter();
}
