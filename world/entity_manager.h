#pragma once
// Creates the players and enemies of a screen or level, numbers them from 0 and destroys them all when
// the next screen or level is entered.
#include <cstdint>
#include <map>

class cEntity;
class cPlayer;
class cEnemy;
class cSpriteManager;

class cEntityManager {
 public:
  explicit cEntityManager(cSpriteManager* sprites);
  ~cEntityManager();
  cEntityManager(const cEntityManager&) = delete;
  cEntityManager& operator=(const cEntityManager&) = delete;

  cPlayer* CreatePlayer(std::uint32_t image);
  cEnemy* CreateEnemy(std::uint32_t image);
  // Destroys every entity (also those made without the manager) and their sprites; ids start again at 0.
  void Clear();

  std::size_t GetCount() const { return m_Entities.size(); }

 private:
  cSpriteManager* m_Sprites;
  std::map<std::uint32_t, cEntity*> m_Entities;
  bool m_Published = false;  // this manager set g_EntitySpriteManager
};
