// The level update's crayon step.
#include "core/game.h"
#include "core/meter_gauge.h"
#include "world/drawing_tool.h"

void cGame::UpdateDrawing() {
  if (!m_MeterEnabled) return;
  if (m_DrawingTool) m_DrawingTool->Update();
  if (m_MeterGauge) m_MeterGauge->Update();
}
