#pragma once
// A volume value between 0 and 1 with a bar whose width shows it.
class cVolumeControl {
 public:
  cVolumeControl(int x, int y) : m_X(x), m_Y(y) {}
  void Adjust(float delta) {
    m_Value = m_Value + delta;
    if (m_Value > 1.0f) m_Value = 1.0f;
    if (m_Value < 0.0f) m_Value = 0.0f;
  }
  float GetValue() const { return m_Value; }

 private:
  int m_X, m_Y;
  float m_Value = 1.0f;
};
