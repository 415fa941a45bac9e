/*
 * Controls the lifetime of the entities and lends them its sprite manager through
 * g_EntitySpriteManager, which must be set before the first entity is created.
 */
#include "world/entity_manager.h"

#include "graphics/sprite.h"
#include "world/enemies/enemy.h"
#include "world/entity.h"
#include "world/player.h"

cEntityManager::cEntityManager(cSpriteManager* sprites) : m_Sprites(sprites) {
  if (!g_EntitySpriteManager) {
    g_EntitySpriteManager = sprites;
    m_Published = true;
  }
}

cEntityManager::~cEntityManager() {
  Clear();
  // The sprite manager may go before the next manager is made: do not leave it published.
  if (m_Published && g_EntitySpriteManager == m_Sprites) g_EntitySpriteManager = nullptr;
}

cPlayer* cEntityManager::CreatePlayer(std::uint32_t image) {
  // The count serves as a new id because entries are not removed singly, only all at once in
  // Clear.
  const std::uint32_t id = static_cast<std::uint32_t>(m_Entities.size());
  cPlayer* player = new cPlayer(id, image);
  m_Entities[id] = player;
  player->SetImages(image, image, image, image);
  return player;
}

cEnemy* cEntityManager::CreateEnemy(std::uint32_t image) {
  const std::uint32_t id = static_cast<std::uint32_t>(m_Entities.size());
  cEnemy* enemy = new cEnemy(id, image);
  m_Entities[id] = enemy;
  return enemy;
}

void cEntityManager::Clear() {
  // Entities go first, since they hold plain pointers to the sprites. The map then points to
  // destroyed objects, so it is only emptied.
  cAutoList<cEntity>::DeleteAll();
  m_Entities.clear();
  if (m_Sprites) m_Sprites->RemoveAllButDefault();
}
