/*
 * Turns decoded stereo samples into two loudness figures and one repetition figure. Both loudness
 * measures start from WeightedPower, which filters each channel and adds the squared samples, and
 * differ in how they window and average that power. RepeatedSeconds takes a separate path:
 * ChromaSteps reduces the sound to pitch-class amplitudes through Fft, and windows of those are
 * compared by dot product. Filter history lives in local objects, so nothing carries over between
 * calls. The left channel sets the length, so the right must be at least as long.
 */
#include "support/sound_measures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>

namespace sound_measures {

namespace {

// One second-order section (direct form I), coefficients normalised so a0 = 1.
struct Biquad {
  double b0, b1, b2, a1, a2;
  // History starts at zero, as if silence came before the first sample; each channel therefore
  // needs its own instance.
  double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
  double Process(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// The floor keeps the logarithm finite for silence, which comes out near -200.7.
double Lufs(double power) { return -0.691 + 10.0 * std::log10(std::max(power, 1e-20)); }

// Summed K-weighted power of both channels, sample by sample.
std::vector<double> WeightedPower(const StereoSignal& s) {
  const std::vector<double> left = KWeighted(s.left, s.rate), right = KWeighted(s.right, s.rate);
  std::vector<double> power(left.size());
  for (size_t i = 0; i < power.size(); ++i) power[i] = left[i] * left[i] + right[i] * right[i];
  return power;
}

// In-place radix-2 transform; the size is a power of two.
void Fft(std::vector<std::complex<double>>& a) {
  const size_t n = a.size();
  // Reorders by bit-reversed index, with j counting upwards from the top bit: for n = 8, i = 1, 2,
  // 3 gives j = 4, 2, 6. Swapping only when i < j keeps a pair from being swapped back.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> w = std::polar(1.0, -2.0 * M_PI / static_cast<double>(len));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> wk = 1.0;
      for (size_t k = 0; k < len / 2; ++k, wk *= w) {
        const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * wk;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

constexpr int kPitchClasses = 12;

// Chroma of each 50-ms step of the mono mix: amplitude per pitch class from a Hann-windowed
// 4096-point spectrum centred on the step.
std::vector<std::array<double, kPitchClasses>> ChromaSteps(const StereoSignal& s, size_t step) {
  constexpr size_t kSize = 4096;
  const size_t steps = s.Frames() / step;
  std::vector<int> pitchClass(kSize / 2, -1);
  // At 44100 Hz, bin 41 is about 441.4 Hz, which rounds to note 69 and so to class 9. Bins outside
  // the range keep -1 and are skipped when summing.
  for (size_t bin = 1; bin < kSize / 2; ++bin) {
    const double hz = static_cast<double>(bin) * s.rate / kSize;
    if (hz < 100.0 || hz > 5000.0) continue;
    const long midi = std::lround(69.0 + 12.0 * std::log2(hz / 440.0));
    pitchClass[bin] = static_cast<int>(((midi % 12) + 12) % 12);
  }
  std::vector<std::array<double, kPitchClasses>> chroma(steps);
  std::vector<std::complex<double>> frame(kSize);
  for (size_t k = 0; k < steps; ++k) {
    const long centre = static_cast<long>(k * step + step / 2);
    for (size_t i = 0; i < kSize; ++i) {
      const long at = centre - static_cast<long>(kSize / 2) + static_cast<long>(i);
      // Samples outside the sound count as zero: with a step of 2205 the first frame starts at
      // sample -946.
      const double x = at >= 0 && at < static_cast<long>(s.Frames()) ? 0.5 * (s.left[at] + s.right[at]) : 0.0;
      frame[i] = x * (0.5 - 0.5 * std::cos(2.0 * M_PI * static_cast<double>(i) / kSize));
    }
    Fft(frame);
    std::array<double, kPitchClasses> energy{};
    for (size_t bin = 1; bin < kSize / 2; ++bin)
      if (pitchClass[bin] >= 0) energy[pitchClass[bin]] += std::norm(frame[bin]);
    for (int c = 0; c < kPitchClasses; ++c) chroma[k][c] = std::sqrt(energy[c]);
  }
  return chroma;
}

}  // namespace

std::vector<double> KWeighted(const std::vector<float>& channel, int rate) {
  const double kShelfHz = 1681.974450955533, kShelfDb = 3.999843853973347, kShelfQ = 0.7071752369554196;
  const double kHighPassHz = 38.13547087602444, kHighPassQ = 0.5003270373238773;
  double k = std::tan(M_PI * kShelfHz / rate);
  const double vh = std::pow(10.0, kShelfDb / 20.0), vb = std::pow(vh, 0.4996667741545416);
  double a0 = 1.0 + k / kShelfQ + k * k;
  Biquad shelf{(vh + vb * k / kShelfQ + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / kShelfQ + k * k) / a0,
               2.0 * (k * k - 1.0) / a0, (1.0 - k / kShelfQ + k * k) / a0};
  k = std::tan(M_PI * kHighPassHz / rate);
  a0 = 1.0 + k / kHighPassQ + k * k;
  // The numerator sums to zero, which removes any constant offset. It is not divided by a0, so the
  // pass-band gain is a0, about 1.005 at 44100 Hz.
  Biquad highPass{1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / kHighPassQ + k * k) / a0};
  std::vector<double> out(channel.size());
  for (size_t i = 0; i < out.size(); ++i) out[i] = highPass.Process(shelf.Process(channel[i]));
  return out;
}

double IntegratedLufs(const StereoSignal& s) {
  const std::vector<double> power = WeightedPower(s);
  const size_t block = std::min(s.Frames(), static_cast<size_t>(s.rate * 4 / 10));
  // At least 1, because a block of under four samples would otherwise give a hop of zero and an
  // endless loop.
  const size_t hop = std::max<size_t>(1, block / 4);
  std::vector<double> powers;
  for (size_t start = 0; block > 0 && start + block <= s.Frames(); start += hop) {
    double sum = 0.0;
    for (size_t i = start; i < start + block; ++i) sum += power[i];
    powers.push_back(sum / block);
  }
  // Averages power rather than decibels, over the blocks louder than the gate; 0 means that none
  // passed.
  auto gatedMean = [&](double gate) {
    double sum = 0.0;
    size_t n = 0;
    for (double p : powers)
      if (Lufs(p) > gate) sum += p, ++n;
    return n ? sum / n : 0.0;
  };
  const double ungated = gatedMean(-70.0);
  // The second gate follows the first result: a mean of -20 LUFS drops blocks at or below -30.
  // With no block above -70 the answer is a fixed -120.
  return ungated > 0.0 ? Lufs(gatedMean(std::max(-70.0, Lufs(ungated) - 10.0))) : -120.0;
}

double MaxMomentaryLufs(const StereoSignal& s) {
  const std::vector<double> power = WeightedPower(s);
  // The rate must be at least 100, or the hop is zero and the loop below cannot advance.
  const size_t window = static_cast<size_t>(s.rate * 4 / 10), hop = static_cast<size_t>(s.rate / 100);
  // Running sums make each window's power a difference of two prefix sums.
  std::vector<double> prefix(power.size() + 1, 0.0);
  for (size_t i = 0; i < power.size(); ++i) prefix[i + 1] = prefix[i] + power[i];
  double best = 0.0;
  for (size_t start = 0; start == 0 || start + window <= power.size(); start += hop) {
    const size_t end = std::min(power.size(), start + window);
    // Divides by the full window even when the sound ends sooner, so a steady 200-ms sound reads
    // about 3 dB lower than a long one.
    best = std::max(best, (prefix[end] - prefix[start]) / window);
  }
  return Lufs(best);
}

double RepeatedSeconds(const StereoSignal& s, bool looped, double threshold, double minLagSeconds) {
  const size_t step = static_cast<size_t>(s.rate / 20), perWindow = 20;
  const auto chroma = ChromaSteps(s, step);
  const size_t steps = chroma.size();
  if (steps < 2 * perWindow) return 0.0;
  // The vector of the window starting at a step, mean removed and scaled to unit length.
  auto vectorAt = [&](size_t first) {
    std::vector<double> v;
    v.reserve(perWindow * kPitchClasses);
    for (size_t k = 0; k < perWindow; ++k)
      for (double c : chroma[(first + k) % steps]) v.push_back(c);
    double mean = 0.0, norm = 0.0;
    for (double x : v) mean += x;
    mean /= static_cast<double>(v.size());
    for (double& x : v) {
      x -= mean;
      norm += x * x;
    }
    norm = std::sqrt(norm);
    // With unit vectors the dot product below is the correlation. A flat or silent window becomes
    // all zeros and so scores 0 against everything.
    for (double& x : v) x = norm > 1e-12 ? x / norm : 0.0;
    return v;
  };
  // Without looping, the last start still leaves a whole window, so the modulo in vectorAt wraps
  // only for looped tracks.
  const size_t starts = looped ? steps : steps - perWindow + 1;
  std::vector<std::vector<double>> vectors(starts);
  for (size_t i = 0; i < starts; ++i) vectors[i] = vectorAt(i);
  const size_t minLag = static_cast<size_t>(std::lround(minLagSeconds * 20.0));
  size_t windows = 0, repeated = 0;
  for (size_t w = 0; w + perWindow <= steps; w += perWindow, ++windows) {
    for (size_t c = 0; c < starts; ++c) {
      const size_t apart = c > w ? c - w : w - c;
      // In a loop the shorter way round counts: with 200 steps, starts 0 and 190 are 10 apart,
      // under the default minimum of 80.
      if (std::min(apart, looped ? steps - apart : apart) < minLag) continue;
      double r = 0.0;
      for (size_t i = 0; i < vectors[w].size(); ++i) r += vectors[w][i] * vectors[c][i];
      if (r > threshold) {
        ++repeated;
        // One copy is enough; stopping here counts a window once and keeps the share at or below
        // 1.
        break;
      }
    }
  }
  return windows ? static_cast<double>(repeated) / static_cast<double>(windows) : 0.0;
}

}  // namespace sound_measures
