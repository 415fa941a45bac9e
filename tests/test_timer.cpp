/*
 * Steps the headless platform's clock by hand and compares cTimer's readings with the sums of
 * those steps, so no test waits in real time. Each timer is built while the fixture's platform
 * exists and is then taken through starts, pauses, ticks and resets, with clock steps between the
 * calls to show which of them count.
 */
#include <gtest/gtest.h>

#include "core/base/timer.h"
#include "support/headless_game.h"

namespace {

class TimerTest : public ::testing::Test {
 protected:
  plat::HeadlessPlatform platform{TestRoot()};
  void Advance(double seconds) { platform.clock.AdvanceSeconds(seconds); }
};

TEST_F(TimerTest, NewTimerRunsAndElapsedDoesNotReset) {
  cTimer timer;
  Advance(0.5);
  EXPECT_FLOAT_EQ(timer.GetElapsed(), 0.5f);
  Advance(0.25);
  EXPECT_FLOAT_EQ(timer.GetElapsed(), 0.75f);
}

TEST_F(TimerTest, StopReadsZeroAndTickKeepsRemaining) {
  cTimer timer;
  timer.Start(5.0f);
  Advance(1.0);
  timer.Stop();
  Advance(1.0);
  EXPECT_EQ(timer.GetElapsed(), 0.0f);
  EXPECT_EQ(timer.Tick(), 0.0f);
  EXPECT_FLOAT_EQ(timer.GetRemaining(), 5.0f);
  timer.Reset();
  Advance(0.5);
  EXPECT_FLOAT_EQ(timer.GetElapsed(), 0.5f);
}

TEST_F(TimerTest, SecondPauseKeepsFirstReadingAndPausedTickChangesNothing) {
  cTimer timer;
  timer.Start(10.0f);
  Advance(2.0);
  timer.Pause();
  Advance(3.0);
  timer.Pause();
  EXPECT_FLOAT_EQ(timer.GetElapsed(), 2.0f);
  EXPECT_FLOAT_EQ(timer.Tick(), 2.0f);
  EXPECT_FLOAT_EQ(timer.GetRemaining(), 10.0f);
  // Reset resumes from zero: the paused seconds are lost, remaining kept.
  timer.Reset();
  Advance(1.0);
  // The count starts from the kept 10 and loses the one second since Reset: 10 - 1 = 9.
  EXPECT_FLOAT_EQ(timer.GetTimeLeft(), 9.0f);
}

TEST_F(TimerTest, TickedCountdownClampsTimeLeftAtZero) {
  cTimer timer;
  timer.Start(5.0f);
  for (int i = 0; i < 3; ++i) {
    Advance(1.0);
    timer.Tick();
  }
  // Three ticks take one second each: 5 - 3 = 2. Three more bring the remaining time to -1, which
  // GetTimeLeft reports as 0.
  EXPECT_NEAR(timer.GetTimeLeft(), 2.0f, 1e-6);
  for (int i = 0; i < 3; ++i) {
    Advance(1.0);
    timer.Tick();
  }
  EXPECT_LT(timer.GetRemaining(), 0.0f);
  EXPECT_EQ(timer.GetTimeLeft(), 0.0f);
  timer.Restart();
  EXPECT_FLOAT_EQ(timer.GetTimeLeft(), 5.0f);
}

TEST_F(TimerTest, StartedCountdownWithoutTicks) {
  cTimer timer;
  timer.Start(3.0f);
  Advance(1.25);
  EXPECT_FLOAT_EQ(timer.GetTimeLeft(), 1.75f);
  Advance(5.0);
  EXPECT_EQ(timer.GetTimeLeft(), 0.0f);
}

TEST_F(TimerTest, CopyAndAssignmentCarryTheMeasurement) {
  cTimer a;
  a.Start(4.0f);
  Advance(1.0);
  a.Pause();
  cTimer b(a);
  cTimer c;
  c = a;
  // The clock moves on after copying; a copy that lost the pause would read 2 here, not 1.
  Advance(1.0);
  EXPECT_TRUE(b.IsPaused());
  EXPECT_FLOAT_EQ(b.GetElapsed(), 1.0f);
  EXPECT_FLOAT_EQ(c.GetElapsed(), 1.0f);
  EXPECT_FLOAT_EQ(c.GetDuration(), 4.0f);
}

}  // namespace
