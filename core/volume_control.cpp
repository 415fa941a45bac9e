/*
 * Owns a frame tile and a bar sprite placed at the same point, and lets effect sounds ask whether
 * the game's effects volume is above zero; without a game or a control the answer is no.
 */
#include "core/volume_control.h"

#include "core/base/globals.h"
#include "core/game.h"
#include "graphics/sprite.h"
#include "graphics/tile.h"

cVolumeControl::cVolumeControl(int x, int y) : m_Frame(new cTile(0, 0)), m_Bar(new cSprite(0, 0)) {
  m_Frame->SetPosition(x, y);
  m_Bar->SetPosition(x, y);
  m_Bar->SetAnimated(0);
}

cVolumeControl::~cVolumeControl() {
  delete m_Bar;
  m_Bar = nullptr;
  delete m_Frame;
  m_Frame = nullptr;
}

// The limits come before the scaling, so the bar never overshoots: 0.9 plus 0.25 is stored and
// shown as 1.
void cVolumeControl::Adjust(float delta) {
  m_Value = m_Value + delta;
  if (m_Value > 1.0f) m_Value = 1.0f;
  if (m_Value < 0.0f) m_Value = 0.0f;
  m_Bar->SetScaleX(m_Value);
}

bool EffectsAudible() { return g_Game && g_Game->m_EffectsVolume && g_Game->m_EffectsVolume->GetValue() > 0.0f; }
