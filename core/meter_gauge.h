#pragma once
// The HUD's crayon gauge: a bar whose width shows how much of the drawing tool's meter is left, and a cap
// drawn at its left end. The game object owns one; its pictures come with each level's HUD.
#include <cstdint>

class cDrawingTool;
class cSprite;
class cTile;

class cMeterGauge {
 public:
  // Shows the tool's meter (not owned); the frame, bar and cap are screen-fixed and not animated.
  explicit cMeterGauge(cDrawingTool* tool);
  ~cMeterGauge();
  cMeterGauge(const cMeterGauge&) = delete;
  cMeterGauge& operator=(const cMeterGauge&) = delete;

  // Frame and bar at (x, y), the cap at (x - 30, y - 4).
  void SetPosition(std::int32_t x, std::int32_t y);
  // Steps the parts and scales the bar to the part of the meter left (1.0 full, 0.0 empty).
  void Update();
  // The bar, then the cap.
  void Render();

  cTile* GetFrame() const { return m_Frame; }
  cSprite* GetBar() const { return m_Bar; }
  cSprite* GetCap() const { return m_Cap; }

 private:
  cDrawingTool* m_DrawingTool;
  cTile* m_Frame = nullptr;
  cSprite* m_Bar = nullptr;
  cSprite* m_Cap = nullptr;
};
