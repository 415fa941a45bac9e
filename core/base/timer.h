/*
 * Declares a timer whose running and paused states share one set of counters, all in clock counts
 * until converted to seconds.
 */
#pragma once
// The game's one clock: a stopwatch and countdown over the high-resolution counter.
#include <cstdint>

std::int64_t GetPerfCounter(std::int64_t& out);
std::int64_t GetPerfFrequency();

class cTimer {
 public:
  cTimer();
  cTimer(const cTimer& other);
  cTimer& operator=(const cTimer& other);

  void Reset();
  void Start(float seconds);
  void Restart();
  void Pause();
  void Stop();
  float GetElapsed() const;
  float Tick();
  float GetTimeLeft() const;

  bool IsPaused() const { return m_Paused != 0; }
  float GetDuration() const { return m_Duration; }
  float GetRemaining() const { return m_Remaining; }

 private:
  std::uint8_t* m_PausedRef;
  std::int64_t m_Frequency;
  std::int64_t m_StartCount;
  // Elapsed counts held while paused; 0 while running.
  std::int64_t m_FrozenCounts;
  std::uint8_t m_Paused;
  float m_Duration;
  // Seconds left as of the last start or tick, so it can go negative.
  float m_Remaining;
};
