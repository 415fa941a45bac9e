#pragma once
// A circle in the level with a command attached: whenever a player's circle overlaps it, the player's
// update runs the command. Triggers are tested in the order they were made.
#include <cstdint>

#include "core/commands.h"
#include "world/auto_list.h"

class cTrigger : public cAutoList<cTrigger> {
 public:
  static constexpr std::int32_t kRadius = 10;

  // Appended to the trigger list; a null command is taken as the missing-callback report.
  cTrigger(std::int32_t x, std::int32_t y, Command callback);
  ~cTrigger() override = default;

  // area = x, y, radius.
  virtual void GetArea(std::int32_t area[3]) const;
  virtual void SetArea(const std::int32_t area[3]);

  void SetCallback(Command callback);
  Command GetCallback() const { return m_Callback; }
  void Fire() const { m_Callback(); }

 protected:
  std::int32_t m_X, m_Y;
  std::int32_t m_Radius = kRadius;
  Command m_Callback;
};
