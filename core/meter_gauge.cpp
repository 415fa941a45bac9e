/*
 * Builds and owns the gauge's three parts, moves them together, and on each update turns the
 * drawing tool's remaining ink into the bar's horizontal scale. Render shows the scale set by the
 * latest Update.
 */
#include "core/meter_gauge.h"

#include "graphics/sprite.h"
#include "graphics/tile.h"
#include "world/drawing_tool.h"

cMeterGauge::cMeterGauge(cDrawingTool* tool) : m_DrawingTool(tool) {
  m_Frame = new cTile(0, 0);
  m_Bar = new cSprite(0, 0);
  m_Cap = new cSprite(0, 0);
  m_Frame->SetInWorld(0);
  m_Frame->SetAnimated(0);
  m_Bar->SetInWorld(0);
  m_Bar->SetAnimated(0);
  m_Cap->SetInWorld(0);
  m_Cap->SetAnimated(0);
}

cMeterGauge::~cMeterGauge() {
  delete m_Frame;
  delete m_Bar;
  delete m_Cap;
  m_Frame = nullptr;
  m_Bar = nullptr;
  m_Cap = nullptr;
}

void cMeterGauge::SetPosition(std::int32_t x, std::int32_t y) {
  m_Frame->SetPosition(x, y);
  m_Bar->SetPosition(x, y);
  m_Cap->SetPosition(x - 30, y - 4);
}

void cMeterGauge::Update() {
  m_Frame->Update();
  m_Bar->Update();
  // A limit of 0 would divide by zero: the gauge then shows an empty meter.
  const std::int32_t limit = m_DrawingTool ? m_DrawingTool->GetLimit() : 0;
  // Both figures become floats first, since integer division would drop the fraction: 30 left of
  // 120 gives 0.25. A null tool has limit 0 and is not read here.
  const float left = limit != 0 ? static_cast<float>(m_DrawingTool->GetInkLeft()) / static_cast<float>(limit) : 0.0f;
  m_Bar->SetScaleX(left);
  m_Cap->Update();
}

void cMeterGauge::Render() {
  m_Bar->Draw();
  m_Cap->Draw();
}
