#include "world/drawing_tool.h"

void cDrawingTool::Reset(std::int32_t limit) {
  m_BlocksDrawn = 0;
  if (limit != kKeepLimit) m_Limit = limit;
}

void cDrawingTool::RechargeOne() { Refund(1); }

void cDrawingTool::Refund(std::int32_t units) {
  m_BlocksDrawn -= units;
  if (m_BlocksDrawn < 0) m_BlocksDrawn = 0;
}
