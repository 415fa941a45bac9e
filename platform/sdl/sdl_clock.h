/*
 * Declares a clock without state of its own, read through the IClock interface.
 */
#pragma once
#include "platform/clock.h"

namespace plat {

class SdlClock : public IClock {
 public:
  std::int64_t Counter() override;
  std::int64_t Frequency() override;
  std::uint32_t TickCount() override;
  std::int64_t UnixTime() override;
};

}  // namespace plat
