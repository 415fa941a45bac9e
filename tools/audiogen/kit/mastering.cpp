#include "kit/mastering.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "kit/dsp.h"

namespace audiogen {

namespace {

double ToDb(double x) { return 20.0 * std::log10(std::max(x, 1e-12)); }
double FromDb(double db) { return std::pow(10.0, db / 20.0); }

void RemoveDc(Buffer& b, bool loop) {
  // One-pole high pass at about 15 Hz; a loop runs twice so its state wraps.
  const double r = 1.0 - kTwoPi * 15.0 / kSampleRate;
  for (auto* ch : {&b.left, &b.right}) {
    double x1 = 0.0, y1 = 0.0;
    const int passes = loop ? 2 : 1;
    for (int p = 0; p < passes; ++p) {
      for (float& s : *ch) {
        double y = s - x1 + r * y1;
        x1 = s;
        y1 = y;
        if (p == passes - 1) s = static_cast<float>(y);
      }
    }
  }
}

// Running minimum over a window of radius `radius` (wrapping for loops).
std::vector<float> WindowMin(const std::vector<float>& v, size_t radius, bool loop) {
  const size_t n = v.size();
  std::vector<float> out(n);
  std::deque<long> dq;
  auto at = [&](long i) -> float {
    if (loop) return v[static_cast<size_t>(((i % static_cast<long>(n)) + n) % n)];
    if (i < 0 || i >= static_cast<long>(n)) return 1.0f;
    return v[static_cast<size_t>(i)];
  };
  const long r = static_cast<long>(radius);
  for (long i = -2 * r; i < static_cast<long>(n); ++i) {
    long j = i + r;  // new element entering
    while (!dq.empty() && at(dq.back()) >= at(j)) dq.pop_back();
    dq.push_back(j);
    while (dq.front() < i - r) dq.pop_front();
    if (i >= 0) out[static_cast<size_t>(i)] = at(dq.front());
  }
  return out;
}

std::vector<float> BoxAverage(const std::vector<float>& v, size_t radius, bool loop) {
  const size_t n = v.size();
  std::vector<float> out(n);
  const long r = static_cast<long>(radius);
  auto at = [&](long i) -> double {
    if (loop) return v[static_cast<size_t>(((i % static_cast<long>(n)) + n) % n)];
    if (i < 0 || i >= static_cast<long>(n)) return 1.0;
    return v[static_cast<size_t>(i)];
  };
  double sum = 0.0;
  for (long i = -r; i <= r; ++i) sum += at(i);
  for (long i = 0; i < static_cast<long>(n); ++i) {
    out[static_cast<size_t>(i)] = static_cast<float>(sum / (2 * r + 1));
    sum += at(i + r + 1) - at(i - r);
  }
  return out;
}

double Limit(Buffer& b, double ceiling, bool loop) {
  const size_t n = b.Frames();
  if (n == 0) return 1.0;
  std::vector<float> need(n);
  bool any = false;
  for (size_t i = 0; i < n; ++i) {
    double peak = std::max(std::fabs(b.left[i]), std::fabs(b.right[i]));
    need[i] = peak > ceiling ? static_cast<float>(ceiling / peak) : 1.0f;
    any = any || need[i] < 1.0f;
  }
  if (!any) return 1.0;
  // A minimum over 4 ms either side then a 2 ms average: the gain is down before each peak arrives
  // and never above what the peak needs; then it recovers over about 80 ms.
  const size_t look = Frames(0.004);
  std::vector<float> gain = BoxAverage(WindowMin(need, look, loop), look / 2, loop);
  const double rel = 1.0 - std::exp(-1.0 / (0.08 * kSampleRate));
  const int passes = loop ? 2 : 1;
  double g = 1.0, lowest = 1.0;
  for (int p = 0; p < passes; ++p) {
    for (size_t i = 0; i < n; ++i) {
      g = std::min<double>(gain[i], g + (1.0 - g) * rel);
      lowest = std::min(lowest, g);
      if (p == passes - 1) {
        b.left[i] *= static_cast<float>(g);
        b.right[i] *= static_cast<float>(g);
      }
    }
  }
  // Rounding in the smoothing can leave a hair over; clip those few samples exactly at the ceiling.
  for (size_t i = 0; i < n; ++i) {
    b.left[i] = static_cast<float>(std::clamp<double>(b.left[i], -ceiling, ceiling));
    b.right[i] = static_cast<float>(std::clamp<double>(b.right[i], -ceiling, ceiling));
  }
  return lowest;
}

void TrimSilence(Buffer& b, double floorDb) {
  double peak = 0.0;
  for (size_t i = 0; i < b.Frames(); ++i)
    peak = std::max<double>(peak, std::max(std::fabs(b.left[i]), std::fabs(b.right[i])));
  const double floor = peak * FromDb(floorDb);
  size_t last = b.Frames();
  while (last > 0 && std::fabs(b.left[last - 1]) < floor && std::fabs(b.right[last - 1]) < floor) --last;
  b.Resize(std::min(b.Frames(), last + Frames(0.03)));
}

void Fade(Buffer& b, double in, double out) {
  const size_t n = b.Frames();
  const size_t fi = std::min(n, Frames(in)), fo = std::min(n, Frames(out));
  for (size_t i = 0; i < fi; ++i) {
    float g = static_cast<float>(0.5 - 0.5 * std::cos(M_PI * i / fi));
    b.left[i] *= g;
    b.right[i] *= g;
  }
  for (size_t i = 0; i < fo; ++i) {
    float g = static_cast<float>(0.5 - 0.5 * std::cos(M_PI * i / fo));
    b.left[n - 1 - i] *= g;
    b.right[n - 1 - i] *= g;
  }
}

}  // namespace

namespace {

std::vector<double> BlockPowers(const Buffer& b, double blockSeconds) {
  const size_t block = std::max<size_t>(1, Frames(blockSeconds));
  const size_t hop = std::max<size_t>(1, block / 4);
  std::vector<double> ms;
  // Whole blocks only; a sound shorter than one block is measured as one block of its length.
  for (size_t start = 0; start == 0 || start + block <= b.Frames(); start += hop) {
    size_t end = std::min(b.Frames(), start + block);
    if (end <= start) break;
    double sum = 0.0;
    for (size_t i = start; i < end; ++i) sum += 0.5 * (b.left[i] * b.left[i] + b.right[i] * b.right[i]);
    ms.push_back(sum / (end - start));
  }
  return ms;
}

// One second-order section (direct form I), coefficients normalised so a0 = 1.
struct Biquad {
  double b0, b1, b2, a1, a2;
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

// The meters' K-weighting at the sample rate: a +4 dB shelf above about 1.7 kHz, a high pass at 38 Hz.
std::vector<double> KWeightedMono(const Buffer& b) {
  const double shelfHz = 1681.974450955533, shelfDb = 3.999843853973347, shelfQ = 0.7071752369554196;
  const double highPassHz = 38.13547087602444, highPassQ = 0.5003270373238773;
  double k = std::tan(M_PI * shelfHz / kSampleRate);
  const double vh = FromDb(shelfDb), vb = std::pow(vh, 0.4996667741545416);
  double a0 = 1.0 + k / shelfQ + k * k;
  Biquad shelf{(vh + vb * k / shelfQ + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / shelfQ + k * k) / a0,
               2.0 * (k * k - 1.0) / a0, (1.0 - k / shelfQ + k * k) / a0};
  k = std::tan(M_PI * highPassHz / kSampleRate);
  a0 = 1.0 + k / highPassQ + k * k;
  Biquad highPass{1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / highPassQ + k * k) / a0};
  std::vector<double> out(b.Frames());
  for (size_t i = 0; i < out.size(); ++i) out[i] = highPass.Process(shelf.Process(0.5 * (b.left[i] + b.right[i])));
  return out;
}

}  // namespace

double MaxMomentaryLufs(const Buffer& b) {
  const std::vector<double> w = KWeightedMono(b);
  const size_t window = Frames(0.4), hop = Frames(0.01);
  std::vector<double> prefix(w.size() + 1, 0.0);
  for (size_t i = 0; i < w.size(); ++i) prefix[i + 1] = prefix[i] + 2.0 * w[i] * w[i];
  double best = 1e-20;
  for (size_t start = 0; start == 0 || start + window <= w.size(); start += hop)
    best = std::max(best, (prefix[std::min(w.size(), start + window)] - prefix[start]) / window);
  return -0.691 + 10.0 * std::log10(best);
}

double Loudness(const Buffer& b, double blockSeconds) {
  const std::vector<double> ms = BlockPowers(b, blockSeconds);
  double mean = 0.0;
  for (double m : ms) mean += m;
  mean /= std::max<size_t>(1, ms.size());
  const double gate = mean * 0.1;
  double gated = 0.0;
  size_t count = 0;
  for (double m : ms) {
    if (m >= gate && m > 1e-10) {
      gated += m;
      ++count;
    }
  }
  if (count == 0) return -120.0;
  return 10.0 * std::log10(gated / count);
}

double PeakDb(const Buffer& b) {
  double peak = 0.0;
  for (size_t i = 0; i < b.Frames(); ++i)
    peak = std::max<double>(peak, std::max(std::fabs(b.left[i]), std::fabs(b.right[i])));
  return ToDb(peak);
}

double Master(Buffer& b, const MasterSettings& s) {
  double lowest = 1.0;
  RemoveDc(b, s.loop);
  if (!s.loop) {
    TrimSilence(b, s.trimDb);
    if (s.maxSeconds > 0.0 && b.Frames() > Frames(s.maxSeconds)) b.Resize(Frames(s.maxSeconds));
  }
  // Two rounds: the limiter takes a little level off the loudest passages, the second round
  // makes that up.
  for (int round = 0; round < 2; ++round) {
    const double now = s.momentary ? MaxMomentaryLufs(b) : Loudness(b, s.blockSeconds);
    const double gain = FromDb(s.loudnessDb - now);
    for (size_t i = 0; i < b.Frames(); ++i) {
      b.left[i] *= static_cast<float>(gain);
      b.right[i] *= static_cast<float>(gain);
    }
    lowest = std::min(lowest, Limit(b, FromDb(s.ceilingDb), s.loop));
  }
  if (!s.loop) {
    Fade(b, s.fadeIn, s.fadeOut);
    const size_t lead = Frames(s.leadIn);
    b.left.insert(b.left.begin(), lead, 0.0f);
    b.right.insert(b.right.begin(), lead, 0.0f);
  }
  return -ToDb(lowest);
}

}  // namespace audiogen
