/*
 * Measures time as differences of the platform clock's counter, divided by its frequency to give
 * seconds. A running timer counts from m_StartCount, while a paused one reports m_FrozenCounts.
 * The platform clock must be installed before a cTimer is constructed, since the constructor reads
 * it.
 */
#include "core/base/timer.h"

#include "platform/clock.h"
#include "platform/platform.h"

std::int64_t GetPerfCounter(std::int64_t& out) {
  out = plat::Get().clock->Counter();
  return out;
}

std::int64_t GetPerfFrequency() { return plat::Get().clock->Frequency(); }

namespace {
std::int64_t Now() {
  std::int64_t now;
  return GetPerfCounter(now);
}
}  // namespace

cTimer::cTimer()
    : m_PausedRef(&m_Paused),
      m_Frequency(GetPerfFrequency()),
      m_StartCount(Now()),
      m_FrozenCounts(0),
      m_Paused(0),
      m_Duration(0.0f),
      m_Remaining(0.0f) {}

// m_PausedRef points at this object's own flag, not at the flag of the timer copied from;
// assignment leaves it alone for the same reason.
cTimer::cTimer(const cTimer& other)
    : m_PausedRef(&m_Paused),
      m_Frequency(other.m_Frequency),
      m_StartCount(other.m_StartCount),
      m_FrozenCounts(other.m_FrozenCounts),
      m_Paused(other.m_Paused),
      m_Duration(other.m_Duration),
      m_Remaining(other.m_Remaining) {}

cTimer& cTimer::operator=(const cTimer& other) {
  m_Frequency = other.m_Frequency;
  m_StartCount = other.m_StartCount;
  m_FrozenCounts = other.m_FrozenCounts;
  m_Paused = other.m_Paused;
  m_Duration = other.m_Duration;
  m_Remaining = other.m_Remaining;
  return *this;
}

// Unlike Start and Restart, this leaves the countdown's duration and remaining time as they were.
void cTimer::Reset() {
  m_StartCount = Now();
  m_FrozenCounts = 0;
  m_Paused = 0;
}

void cTimer::Start(float seconds) {
  m_StartCount = Now();
  m_Duration = seconds;
  m_Remaining = seconds;
  m_FrozenCounts = 0;
  m_Paused = 0;
}

void cTimer::Restart() {
  m_StartCount = Now();
  m_Remaining = m_Duration;
  m_FrozenCounts = 0;
  m_Paused = 0;
}

void cTimer::Pause() {
  // A second pause must not overwrite the frozen time with a later reading.
  if (m_Paused) return;
  m_FrozenCounts = Now() - m_StartCount;
  m_Paused = 1;
}

// Freezes the timer at zero elapsed, where Pause keeps the time reached.
void cTimer::Stop() {
  m_FrozenCounts = 0;
  m_Paused = 1;
}

float cTimer::GetElapsed() const {
  if (m_Paused) return static_cast<float>(static_cast<double>(m_FrozenCounts) / static_cast<double>(m_Frequency));
  // m_FrozenCounts is 0 here, because each method that clears m_Paused also zeroes it.
  const std::int64_t counts = Now() - (m_StartCount + m_FrozenCounts);
  return static_cast<float>(static_cast<double>(counts) / static_cast<double>(m_Frequency));
}

// Returns the seconds since the last start or tick and begins a new interval. A paused timer
// returns its frozen time and changes nothing.
float cTimer::Tick() {
  if (m_Paused) return static_cast<float>(static_cast<double>(m_FrozenCounts) / static_cast<double>(m_Frequency));
  const std::int64_t counts = Now() - (m_StartCount + m_FrozenCounts);
  const float elapsed = static_cast<float>(static_cast<double>(counts) / static_cast<double>(m_Frequency));
  m_StartCount = Now();
  m_FrozenCounts = 0;
  // Moves the elapsed part out of the countdown as the start moves forward. After Start(3) and a
  // Tick at 1 s, 2 s remain; half a second later GetTimeLeft gives 1.5.
  m_Remaining = m_Remaining - elapsed;
  return elapsed;
}

float cTimer::GetTimeLeft() const {
  const float r = static_cast<float>(static_cast<double>(m_Remaining) - static_cast<double>(GetElapsed()));
  return r <= 0.0f ? 0.0f : r;
}
