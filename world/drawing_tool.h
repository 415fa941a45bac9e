#pragma once
// The crayon: while the left button is held in a level it draws solid blocks into the empty map cells
// under the mouse, each costing one unit of the meter. The meter's units left are limit - blocks drawn.
#include <cstdint>

class cTile;

class cDrawingTool {
 public:
  cDrawingTool() = default;

  // Blocks drawn back to 0 and a new limit; 751 keeps the limit (a power-up refills without resizing).
  void Reset(std::int32_t limit);
  // One unit back while player 1 stands still; never below 0 drawn.
  void RechargeOne();
  void Refund(std::int32_t units);

  // One frame of level play with the meter on: follows the held left button with a stroke of blocks.
  void Update();
  // Tries the cells along the line from the last point to (x, y), in whole cells; the end point's own
  // cell is left for the next frame's line unless a step lands in it.
  void DrawLine(std::int32_t x, std::int32_t y);
  // One block in the cell when it is empty and drawable, the meter has a unit left and no entity touches
  // it. Look 4 for strokes that run mostly across, 5 for mostly upright ones.
  void PlaceBlock(cTile* cell, std::int32_t look);
  // The mouse in world pixels: the cursor plus the camera.
  void GetMouseWorldPos(std::int32_t& x, std::int32_t& y) const;

  std::int32_t GetLimit() const { return m_Limit; }
  std::int32_t GetBlocksDrawn() const { return m_BlocksDrawn; }
  std::int32_t GetInkLeft() const { return m_Limit - m_BlocksDrawn; }
  bool IsStroking() const { return m_Stroke != 0; }
  std::int32_t GetLastX() const { return m_LastX; }
  std::int32_t GetLastY() const { return m_LastY; }

  static constexpr std::int32_t kKeepLimit = 751;
  static constexpr std::int32_t kLevelLimit = 40;

 private:
  std::uint8_t m_Stroke = 0;
  std::int32_t m_LastX = 0, m_LastY = 0;
  std::int32_t m_BlocksDrawn = 0;
  std::int32_t m_Limit = 50;
};
