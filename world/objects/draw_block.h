#pragma once
// A block the crayon drew into one empty map cell: solid for four seconds, fading out over the last half
// second, then the cell is empty and drawable again.
#include <cstdint>

#include "core/base/timer.h"
#include "graphics/tile.h"
#include "world/auto_list.h"

// The looks, cut from "draw_block.png" at every level load: six for strokes across (and single clicks),
// six for upright strokes, and four fixed ones.
extern std::uint32_t g_DrawBlockRandomLooks[6];
extern std::uint32_t g_DrawBlockRandomLooks2[6];
extern std::uint32_t g_DrawBlockLooks[4];

class cDrawBlock : public cAutoList<cDrawBlock> {
 public:
  static constexpr float kLifetimeSeconds = 4.0f;
  static constexpr float kFadeSeconds = 0.5f;

  // (x, y): the cell's top-left pixel. Looks 0 to 3 are fixed, 4 a random across look, 5 a random upright
  // look; anything above 5 counts as 4.
  cDrawBlock(std::int32_t x, std::int32_t y, std::int32_t look);
  // Gives the cell back as an empty drawable cell.
  ~cDrawBlock() override;
  cDrawBlock(const cDrawBlock&) = delete;
  cDrawBlock& operator=(const cDrawBlock&) = delete;

  static void LoadTextures();
  // Every block, walked with the list's cursor: the update that deletes the blocks whose life ended, the
  // pause of their lifetimes, and the resume, which counts on from now without the paused part.
  static void UpdateAll();
  static void PauseAll();
  static void ResumeAll();
  static void RenderAll();

  // One frame: the animation step, the lifetime, the fade; at the end of its life the cell is emptied.
  void Update();
  void Render() { m_Picture.Draw(); }

  bool IsDead() const { return m_Dead != 0; }
  cTile& GetPicture() { return m_Picture; }
  cTimer& GetLifetime() { return m_Lifetime; }
  cTile* GetCell() const { return m_Cell; }

 private:
  cTile m_Picture;
  std::uint8_t m_Dead = 0;
  cTimer m_Lifetime;
  cTile* m_Cell = nullptr;  // the map's cell, not owned
};
