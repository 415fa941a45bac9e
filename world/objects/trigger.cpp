/*
 * Holds a circle and its command. Both ways of setting the command replace null with
 * CallbackNotSet, so Fire can call it without a test.
 */
#include "world/objects/trigger.h"

#include "core/base/command.h"

cTrigger::cTrigger(std::int32_t x, std::int32_t y, Command callback)
    : m_X(x), m_Y(y), m_Callback(callback ? callback : CallbackNotSet) {}

void cTrigger::GetArea(std::int32_t area[3]) const {
  area[0] = m_X;
  area[1] = m_Y;
  area[2] = m_Radius;
}

void cTrigger::SetArea(const std::int32_t area[3]) {
  m_X = area[0];
  m_Y = area[1];
  m_Radius = area[2];
}

void cTrigger::SetCallback(Command callback) { m_Callback = callback ? callback : CallbackNotSet; }
