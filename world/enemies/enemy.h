#pragma once
// An enemy: a harmful entity in the class-wide cEnemy list.
#include <cstdint>

#include "world/auto_list.h"
#include "world/entity.h"

class cEnemy : public cEntity, public cAutoList<cEnemy> {
 public:
  cEnemy(std::uint32_t id, std::uint32_t image) : cEntity(id, image) { m_Harmful = 1; }
};
