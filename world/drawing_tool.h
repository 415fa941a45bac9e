#pragma once
// The crayon: while the left button is held in a level it draws solid blocks into the empty map cells
// under the mouse, each costing one unit of the meter. The meter's units left are limit - blocks drawn.
#include <cstdint>

class cDrawingTool {
 public:
  cDrawingTool() = default;

  // Blocks drawn back to 0 and a new limit; 751 keeps the limit (a power-up refills without resizing).
  void Reset(std::int32_t limit);
  // One unit back while player 1 stands still; never below 0 drawn.
  void RechargeOne();
  void Refund(std::int32_t units);

  std::int32_t GetLimit() const { return m_Limit; }
  std::int32_t GetBlocksDrawn() const { return m_BlocksDrawn; }
  std::int32_t GetInkLeft() const { return m_Limit - m_BlocksDrawn; }

  static constexpr std::int32_t kKeepLimit = 751;

 private:
  std::uint8_t m_Stroke = 0;
  std::int32_t m_LastX = 0, m_LastY = 0;
  std::int32_t m_BlocksDrawn = 0;
  std::int32_t m_Limit = 50;
};
