#pragma once
// Building blocks of the synthesiser: oscillators, envelopes, filters, noise.
#include <cmath>
#include <cstdint>

#include "common/random.h"

namespace audiogen {

constexpr double kTwoPi = 6.283185307179586;

inline double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// Deterministic noise so that every build writes the same files (see common/random.h).
using Rng = tools::Random<tools::XorShift>;

// Sine of a phase given in cycles, from a table (fast enough for many additive partials).
float SinCycles(double phase);

// Band-limited saw and pulse (polyBLEP); phase in cycles [0, 1), dt = frequency / rate.
float SawBlep(double phase, double dt);
float PulseBlep(double phase, double dt, double duty);
inline float Triangle(double phase) {
  double p = phase - std::floor(phase);
  return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
}

// Attack / decay / sustain / release over a note whose key is held for `gate` seconds.
// The attack and release are never shorter than a few milliseconds, so no note starts or ends with a step.
struct Adsr {
  double attack = 0.005;
  double decay = 0.1;
  double sustain = 0.7;
  double release = 0.05;

  double Level(double t, double gate) const;
  double Length(double gate) const { return gate + ReleaseTime(); }
  double ReleaseTime() const { return release < 0.004 ? 0.004 : release; }
};

// Topology-preserving state-variable filter: low, band and high pass outputs of one input.
class Svf {
 public:
  void Set(double cutoffHz, double q);
  void Process(float in);
  float low = 0.0f, band = 0.0f, high = 0.0f;

 private:
  double g_ = 0.1, k_ = 1.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
  double ic1_ = 0.0, ic2_ = 0.0;
};

// One-pole low pass for smoothing.
class OnePole {
 public:
  void Set(double cutoffHz);
  float Process(float in) {
    state_ += static_cast<float>(a_) * (in - state_);
    return state_;
  }

 private:
  double a_ = 1.0;
  float state_ = 0.0f;
};

}  // namespace audiogen
