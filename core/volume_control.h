#pragma once
// A volume value between 0 and 1 with a bar whose horizontal scale shows it, and the question the
// effect sounds ask of the game's effects volume.
class cTile;
class cSprite;

class cVolumeControl {
 public:
  cVolumeControl(int x, int y);
  ~cVolumeControl();
  cVolumeControl(const cVolumeControl&) = delete;
  cVolumeControl& operator=(const cVolumeControl&) = delete;

  // value += delta, kept within 0..1; the bar's horizontal scale follows.
  void Adjust(float delta);
  float GetValue() const { return m_Value; }
  cTile* GetFrame() const { return m_Frame; }
  cSprite* GetBar() const { return m_Bar; }

 private:
  cTile* m_Frame;
  cSprite* m_Bar;
  float m_Value = 1.0f;
};

// Whether sound effects can be heard: the game's effects volume is above zero.
bool EffectsAudible();
