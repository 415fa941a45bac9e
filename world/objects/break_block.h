#pragma once
// A solid block in one map cell that the brown crayon digs away.
#include <cstdint>

#include "world/auto_list.h"

class cTile;

class cBreakBlock : public cAutoList<cBreakBlock> {
 public:
  // The block in the cell (x >> 5, y >> 5): the cell becomes a full block of the breakable surface kind.
  cBreakBlock(std::int32_t x, std::int32_t y);

  // One frame of digging; a block whose durability runs out leaves its cell passable.
  void Wear();

  // The block that occupies the cell, or null.
  static cBreakBlock* FindByCell(const cTile* cell);

  bool IsDead() const { return m_Dead != 0; }
  float GetDurability() const { return m_Durability; }
  cTile* GetCell() const { return m_Cell; }

  static float s_WearRate;

 private:
  std::uint8_t m_Dead = 0;
  cTile* m_Cell = nullptr;  // not owned
  float m_Durability = 60.0f;
};
