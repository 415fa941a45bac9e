/*
 * Provides the oscillators, envelope and filters that sounds are built from. The oscillators take
 * a phase in cycles and keep no state of their own, so the caller advances the phase. Svf carries
 * its state from sample to sample, and Set fills in the coefficients that Process works with.
 */
#include "kit/dsp.h"

#include <algorithm>
#include <array>

#include "kit/audio_buffer.h"

namespace audiogen {

namespace {

constexpr int kTableSize = 4096;

// The extra last entry closes the cycle, so SinCycles can read table[i + 1] at i = 4095 without
// wrapping.
const std::array<float, kTableSize + 1>& SineTable() {
  static const std::array<float, kTableSize + 1> table = [] {
    std::array<float, kTableSize + 1> t{};
    for (int i = 0; i <= kTableSize; ++i) t[i] = static_cast<float>(std::sin(kTwoPi * i / kTableSize));
    return t;
  }();
  return table;
}

// Correction for the samples within one phase step dt of a jump; it rounds the corner and so
// reduces aliasing. Elsewhere it is 0.
double Blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

float SinCycles(double phase) {
  const auto& table = SineTable();
  double p = (phase - std::floor(phase)) * kTableSize;
  int i = static_cast<int>(p);
  float f = static_cast<float>(p - i);
  return table[i] + (table[i + 1] - table[i]) * f;
}

float SawBlep(double phase, double dt) {
  double p = phase - std::floor(phase);
  return static_cast<float>(2.0 * p - 1.0 - Blep(p, dt));
}

float PulseBlep(double phase, double dt, double duty) {
  double p = phase - std::floor(phase);
  double v = p < duty ? 1.0 : -1.0;
  v += Blep(p, dt);
  double q = p - duty;
  if (q < 0.0) q += 1.0;
  v -= Blep(q, dt);
  // Removes the pulse's mean: at duty 0.25 the levels 1 and -1 average -0.5, so they become 1.5
  // and -0.5.
  return static_cast<float>(v - (2.0 * duty - 1.0));
}

double Adsr::Level(double t, double gate) const {
  const double a = std::max(attack, 0.002);
  auto held = [&](double x) {
    if (x < 0.0) return 0.0;
    if (x < a) return x / a;
    double d = std::max(decay, 0.001);
    // exp(-4.6) is about 0.01, so after the decay time 99 percent of the fall to sustain is done.
    return sustain + (1.0 - sustain) * std::exp(-(x - a) * 4.6 / d);
  };
  if (t < 0.0) return 0.0;
  if (t < gate) return held(t);
  const double r = ReleaseTime();
  const double since = t - gate;
  if (since >= r) return 0.0;
  // Raised-cosine release: starts flat at the held level and reaches zero with zero slope.
  return held(gate) * 0.5 * (1.0 + std::cos(M_PI * since / r));
}

void Svf::Set(double cutoffHz, double q) {
  // Keeps the cutoff below half the sample rate, where the tan below would blow up.
  cutoffHz = std::clamp(cutoffHz, 10.0, kSampleRate * 0.45);
  g_ = std::tan(M_PI * cutoffHz / kSampleRate);
  k_ = 1.0 / std::max(q, 0.05);
  a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
  a2_ = g_ * a1_;
  a3_ = g_ * a2_;
}

void Svf::Process(float in) {
  double v3 = in - ic2_;
  double v1 = a1_ * ic1_ + a2_ * v3;
  double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  low = static_cast<float>(v2);
  band = static_cast<float>(v1);
  high = static_cast<float>(in - k_ * v1 - v2);
}

void OnePole::Set(double cutoffHz) { a_ = 1.0 - std::exp(-kTwoPi * cutoffHz / kSampleRate); }

}  // namespace audiogen
