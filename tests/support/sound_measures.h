#pragma once
// Measures of decoded sounds as a listener hears them: loudness through the K-weighting of loudness
// meters (ITU-R BS.1770) and how much of a track is a near copy of another part of it.
#include <cstddef>
#include <vector>

namespace sound_measures {

// A stereo sound at `rate` frames per second, channels as floats in [-1, 1].
struct StereoSignal {
  std::vector<float> left, right;
  int rate = 44100;
  size_t Frames() const { return left.size(); }
};

// One channel through the K-weighting: a high shelf of about +4 dB above 1.5 kHz, then a high pass
// near 38 Hz.
std::vector<double> KWeighted(const std::vector<float>& channel, int rate);

// Gated integrated loudness in LUFS: K-weighted power of 400-ms blocks every 100 ms over both
// channels; blocks under -70 LUFS, then those more than 10 LU under the mean of the rest, are left
// out. A sound shorter than a block is one block.
double IntegratedLufs(const StereoSignal& s);

// The loudest momentary loudness in LUFS: K-weighted power over a sliding 400-ms window (every
// 10 ms), the sound heard in silence, so one shorter than the window counts with the silence after it.
double MaxMomentaryLufs(const StereoSignal& s);

// The share of a track's 1-s windows that have a near copy at least `minLagSeconds` away: a window is
// a 20 x 12 vector of chroma (the energy of each pitch class in each 50-ms step, 100 Hz to 5 kHz),
// and a copy is near when the two vectors correlate above `threshold`. Candidates start on every
// 50-ms step, so a copy off the 1-s grid is found; a looped track is read as a loop.
double RepeatedSeconds(const StereoSignal& s, bool looped, double threshold = 0.9, double minLagSeconds = 4.0);

}  // namespace sound_measures
