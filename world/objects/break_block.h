#pragma once
// A solid block in one map cell that the brown crayon digs away; it draws its own picture, which shows
// how far it has been dug.
#include <cstdint>

#include "graphics/tile.h"
#include "world/auto_list.h"

// The four wear pictures, intact first, cut from "break_block_sprite_sheet.png".
extern std::uint32_t g_BreakBlockFrames[4];

class cBreakBlock : public cAutoList<cBreakBlock> {
 public:
  // The block in the cell (CellOf(x), CellOf(y)): the cell becomes a full block of the breakable surface kind.
  cBreakBlock(std::int32_t x, std::int32_t y);
  ~cBreakBlock() override;
  cBreakBlock(const cBreakBlock&) = delete;
  cBreakBlock& operator=(const cBreakBlock&) = delete;

  // count blocks side by side from (x, y) to the right, 32 pixels apart; none while the same level
  // restarts (the blocks of the previous attempt are still there).
  static void CreateRow(std::int32_t x, std::int32_t y, std::uint32_t count);
  // count blocks one above the other from (x, y) downwards.
  static void CreateColumn(std::int32_t x, std::int32_t y, std::uint32_t count);
  // The four wear pictures.
  static void LoadTextures();

  // One frame of digging; a block whose durability runs out leaves its cell passable.
  void Wear();
  // After the map was reloaded for a restart: a block not yet dug away makes its cell solid again.
  void Restore();
  void Render();
  void Update();

  // The block the cell is linked to (the one that closed it last), or null.
  static cBreakBlock* FindByCell(const cTile* cell);

  bool IsDead() const { return m_Dead != 0; }
  float GetDurability() const { return m_Durability; }
  cTile* GetCell() const { return m_Cell; }
  const cTile& GetPicture() const { return m_Picture; }

  static float s_WearRate;

 private:
  // The cell: full block, breakable surface, and a type outside the drawn, empty and refused ones.
  void Close();

  cTile m_Picture;
  std::uint8_t m_Dead = 0;
  cTile* m_Cell = nullptr;  // not owned
  float m_Durability = 60.0f;
};
