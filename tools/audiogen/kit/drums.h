#pragma once
// Unpitched and tuned percussion, each hit rendered into a mono block.
#include <cstdint>
#include <vector>

namespace audiogen {

enum class Drum {
  Kick,
  Snare,
  Brush,  // soft snare for quiet tracks
  Clap,
  HatClosed,
  HatOpen,
  Shaker,
  Tambourine,
  Crash,
  Ride,
  TomLow,
  TomHigh,
  Woodblock,
  Tick,  // clock tick
  Tock,  // the lower half of a tick-tock
  Doum,  // goblet drum, deep stroke
  Tek,   // goblet drum, rim stroke
  SleighBell,
  Timpani,
  Rim,
};

// tune: semitones up or down from the drum's own pitch.
std::vector<float> RenderDrum(Drum drum, float velocity, uint64_t seed, double tune = 0.0);

}  // namespace audiogen
