#pragma once
// An enemy: a harmful entity in the class-wide cEnemy list, steered by the behaviour it owns.
#include <cstdint>

#include "world/auto_list.h"
#include "world/entity.h"

class cBehaviors;
class cEntityManager;

class cEnemy : public cEntity, public cAutoList<cEnemy> {
 public:
  cEnemy(std::uint32_t id, std::uint32_t image);
  ~cEnemy() override;

  // The entity's move, then the behaviour.
  void Update() override;
  // The sprite, then what the behaviour draws on top of it.
  void Render() override;

  cBehaviors* m_Behavior = nullptr;  // owned
};

// Enemy kinds of the level files, the bonus levels and the score tally.
enum : std::uint32_t {
  kEnemyBlackPen = 0,
  kEnemyRedPen = 1,
  kEnemyBlackPenToo = 2,
  kEnemyRedPenToo = 3,
  kEnemyTapeSpider = 7,
  kEnemyChalk = 8,
  kEnemyPaperPlane = 9,
};

// Makes an enemy of a kind with its behaviour, placed for the given point; null for an unknown kind.
cEnemy* CreateEnemy(std::uint32_t kind, cEntityManager* manager, std::int32_t x, std::int32_t y);
