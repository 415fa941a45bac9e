#pragma once
// The clock: a high-resolution monotonic counter with a known frequency, a millisecond tick count and
// wall time. Timers, the profiler and the frame gate read only the counter.
#include <cstdint>

namespace plat {

class IClock {
 public:
  virtual ~IClock() = default;
  virtual std::int64_t Counter() = 0;
  virtual std::int64_t Frequency() = 0;
  virtual std::uint32_t TickCount() = 0;
  virtual std::int64_t UnixTime() = 0;
};

// A clock that only moves when a test steps it, so that everything timed is deterministic.
class FakeClock : public IClock {
 public:
  explicit FakeClock(std::int64_t frequency = 1000000000) : frequency_(frequency) {}
  std::int64_t Counter() override { return counter_; }
  std::int64_t Frequency() override { return frequency_; }
  std::uint32_t TickCount() override { return static_cast<std::uint32_t>(counter_ * 1000 / frequency_); }
  std::int64_t UnixTime() override { return 1000000 + counter_ / frequency_; }

  void AdvanceCounts(std::int64_t counts) { counter_ += counts; }
  void AdvanceSeconds(double seconds) {
    counter_ += static_cast<std::int64_t>(seconds * static_cast<double>(frequency_));
  }
  void SetCounter(std::int64_t counter) { counter_ = counter; }

 private:
  std::int64_t frequency_;
  std::int64_t counter_ = 0;
};

}  // namespace plat
