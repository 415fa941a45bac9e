/*
 * Owns the particle effects by id and updates and draws them together. The constructor makes
 * effect 0, which serves as the fallback for failed lookups; UpdateAll, DrawAll and
 * RemoveAllButDefault therefore start at the second entry.
 */
#include <iterator>

#include "graphics/particle.h"
#include "graphics/renderer.h"
#include "graphics/texture_manager.h"

cParticleManager::cParticleManager(cRenderer* renderer) : m_Renderer(renderer) { CreateEffect(0); }

cParticleManager::~cParticleManager() { m_Effects.clear(); }

cParticleEffect* cParticleManager::CreateEffect(std::uint32_t image) {
  // The size works as the next id because effects are not removed singly: after
  // RemoveAllButDefault one entry is left and numbering goes on from 1.
  const std::uint32_t id = static_cast<std::uint32_t>(m_Effects.size());
  // Made in place: an effect is never copied.
  auto placed = m_Effects.try_emplace(id, id, image);
  return &placed.first->second;
}

cParticleEffect* cParticleManager::CreateEffectFromFile(const std::string& fileName) {
  cTextureManager* textures = m_Renderer ? m_Renderer->GetTextureManager() : g_TextureManager;
  // Without a texture manager the effect is still made, with image 0.
  const std::uint32_t image = textures ? textures->LoadImage(fileName, cUVRect(0.0f, 1.0f, 0.0f, 1.0f)) : 0;
  return CreateEffect(image);
}

cParticleEffect* cParticleManager::CloneEffect(const cParticleEffect* source) {
  if (!source) return GetEffect(0);
  cParticleEffect* clone = CreateEffect(source->GetImage());
  clone->SetAnimated(source->IsAnimated());
  clone->SetColour(source->GetColour());
  clone->SetInWorld(source->IsInWorld());
  clone->SetSpawnArea(source->GetSpawnX(), source->GetSpawnY(), source->GetSpawnWidth(), source->GetSpawnHeight());
  clone->SetDirectionRange(source->GetDirectionMin(), source->GetDirectionMax());
  clone->SetRotationRange(source->GetRotationBase(), source->GetRotationRange());
  clone->SetSpeed(source->GetSpeed());
  clone->SetMinSpeed(source->GetMinSpeed());
  clone->SetAcceleration(source->GetAcceleration());
  clone->SetFadeBase(source->GetFadeBase());
  clone->SetOneShot(source->IsOneShot());
  // Comes last because it builds the particles from the settings copied above and runs their first
  // update.
  clone->SetParticleCount(source->GetParticleCount());
  return clone;
}

cParticleEffect* cParticleManager::GetEffect(std::uint32_t id) {
  auto found = m_Effects.find(id);
  // An unknown id yields the first entry, so callers get a usable effect instead of null. This
  // needs a map that is not empty, which the constructor and RemoveAllButDefault see to.
  return found == m_Effects.end() ? &m_Effects.begin()->second : &found->second;
}

void cParticleManager::UpdateAll() {
  if (m_Effects.empty()) return;
  for (auto it = std::next(m_Effects.begin()); it != m_Effects.end(); ++it) it->second.Update();
}

void cParticleManager::DrawAll() {
  if (m_Effects.empty()) return;
  for (auto it = std::next(m_Effects.begin()); it != m_Effects.end(); ++it) it->second.Draw();
}

void cParticleManager::RemoveAllButDefault() {
  if (m_Effects.empty()) return;
  m_Effects.erase(std::next(m_Effects.begin()), m_Effects.end());
}
