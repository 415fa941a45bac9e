/*
 * Runs the clears a bit mask selects; a selected clear is still skipped while the global manager,
 * renderer or entity manager it goes through is null.
 */
#include "play/registries.h"

#include "core/base/globals.h"
#include "core/game.h"
#include "graphics/animation.h"
#include "graphics/font_manager.h"
#include "graphics/particle.h"
#include "graphics/renderer.h"
#include "graphics/texture_manager.h"
#include "gui/gui_manager.h"
#include "sound/sound_manager.h"
#include "world/entity_manager.h"

void ClearScreenRegistries(cGame& game, std::uint32_t clears) {
  if ((clears & kClearButtons) && g_GUIManager) g_GUIManager->RemoveAllButDefault();
  if ((clears & kClearSounds) && g_SoundManager) g_SoundManager->UnloadAll();
  if (g_Renderer) {
    if (clears & kClearFonts) g_Renderer->GetFontManager()->UnloadAll();
    if (clears & kClearTextures) g_Renderer->GetTextureManager()->UnloadAll();
    if (clears & kClearAnimations) g_Renderer->GetAnimationManager()->Clear();
    if (clears & kClearParticles) g_Renderer->GetParticleManager()->RemoveAllButDefault();
  }
  if ((clears & kClearEntities) && game.m_EntityManager) {
    game.m_EntityManager->Clear();
    // Reset together with the entities, so that neither pointer goes on naming a player from
    // before the clear; without the entity bit both stay as they are.
    game.m_Player1 = nullptr;
    game.m_Player2 = nullptr;
  }
}
