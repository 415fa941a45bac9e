#include "kit/drums.h"

#include <cmath>

#include "kit/audio_buffer.h"
#include "kit/dsp.h"

namespace audiogen {

namespace {

// Exponential fall with time constant tau, preceded by a 1 ms rise so that no hit starts with a step.
double Hit(double t, double tau) {
  double rise = t < 0.001 ? t / 0.001 : 1.0;
  return rise * std::exp(-t / tau);
}

// Fades the last 10 ms of a block to zero.
void Tail(std::vector<float>& v) {
  const size_t n = std::min<size_t>(v.size(), Frames(0.01));
  for (size_t i = 0; i < n; ++i) v[v.size() - 1 - i] *= static_cast<float>(i) / n;
}

std::vector<float> Tone(double seconds, double startHz, double endHz, double sweepTau, double tau,
                        double noiseAmt, double noiseHz, Rng& rng) {
  std::vector<float> out(Frames(seconds));
  double phase = 0.0;
  Svf nf;
  nf.Set(noiseHz, 0.8);
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double f = endHz + (startHz - endHz) * std::exp(-t / sweepTau);
    phase += f / kSampleRate;
    nf.Process(rng.Bipolar());
    double s = SinCycles(phase) * Hit(t, tau) + noiseAmt * nf.band * Hit(t, tau * 0.4);
    out[i] = static_cast<float>(s);
  }
  return out;
}

std::vector<float> Noise(double seconds, double tau, double lowHz, double highHz, Rng& rng) {
  std::vector<float> out(Frames(seconds));
  Svf hp, lp;
  hp.Set(lowHz, 0.7);
  lp.Set(highHz, 0.7);
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    hp.Process(rng.Bipolar());
    lp.Process(hp.high);
    out[i] = static_cast<float>(lp.low * Hit(t, tau));
  }
  return out;
}

// Metallic partials at inharmonic ratios (cymbal and bell bodies).
std::vector<float> Metal(double seconds, double baseHz, double tau, Rng& rng) {
  static const double ratios[] = {1.0, 1.342, 1.73, 2.18, 2.59, 3.14, 3.71, 4.23};
  std::vector<float> out(Frames(seconds));
  double phase[8];
  for (double& p : phase) p = rng.Unit();
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double s = 0.0;
    for (int k = 0; k < 8; ++k) {
      s += SinCycles(phase[k]) / (1.0 + 0.3 * k);
      phase[k] += baseHz * ratios[k] / kSampleRate;
    }
    out[i] = static_cast<float>(s * 0.25 * Hit(t, tau));
  }
  return out;
}

void Add(std::vector<float>& a, const std::vector<float>& b, double gain) {
  if (b.size() > a.size()) a.resize(b.size(), 0.0f);
  for (size_t i = 0; i < b.size(); ++i) a[i] += static_cast<float>(b[i] * gain);
}

}  // namespace

std::vector<float> RenderDrum(Drum drum, float velocity, uint64_t seed, double tune) {
  Rng rng(seed);
  const double k = std::pow(2.0, tune / 12.0);
  std::vector<float> out;
  switch (drum) {
    case Drum::Kick:
      out = Tone(0.4, 150.0 * k, 46.0 * k, 0.03, 0.16, 0.0, 1000.0, rng);
      Add(out, Noise(0.02, 0.004, 1500.0, 6000.0, rng), 0.35);
      break;
    case Drum::Snare:
      out = Tone(0.25, 260.0 * k, 180.0 * k, 0.02, 0.06, 0.0, 1000.0, rng);
      Add(out, Noise(0.3, 0.075, 900.0, 9000.0, rng), 1.6);
      break;
    case Drum::Brush:
      out = Noise(0.3, 0.09, 1500.0, 7000.0, rng);
      for (float& s : out) s *= 0.9f;
      break;
    case Drum::Clap: {
      out.assign(Frames(0.3), 0.0f);
      for (int b = 0; b < 4; ++b) {
        auto burst = Noise(b == 3 ? 0.25 : 0.02, b == 3 ? 0.06 : 0.006, 900.0, 5000.0, rng);
        size_t off = Frames(0.009 * b);
        for (size_t i = 0; i < burst.size() && off + i < out.size(); ++i) out[off + i] += burst[i] * 1.5f;
      }
      break;
    }
    case Drum::HatClosed:
      out = Noise(0.08, 0.018, 7000.0, 16000.0, rng);
      Add(out, Metal(0.08, 3200.0 * k, 0.015, rng), 0.4);
      break;
    case Drum::HatOpen:
      out = Noise(0.4, 0.12, 6500.0, 15000.0, rng);
      Add(out, Metal(0.4, 3200.0 * k, 0.1, rng), 0.4);
      break;
    case Drum::Shaker:
      out = Noise(0.09, 0.025, 5000.0, 12000.0, rng);
      break;
    case Drum::Tambourine:
      out = Noise(0.22, 0.06, 6000.0, 14000.0, rng);
      Add(out, Metal(0.22, 4100.0 * k, 0.07, rng), 0.6);
      break;
    case Drum::Crash:
      out = Noise(1.6, 0.55, 3500.0, 14000.0, rng);
      Add(out, Metal(1.6, 520.0 * k, 0.4, rng), 0.3);
      break;
    case Drum::Ride:
      out = Metal(0.7, 880.0 * k, 0.25, rng);
      Add(out, Noise(0.7, 0.08, 6000.0, 13000.0, rng), 0.3);
      break;
    case Drum::TomLow:
      out = Tone(0.45, 140.0 * k, 95.0 * k, 0.05, 0.16, 0.2, 800.0, rng);
      break;
    case Drum::TomHigh:
      out = Tone(0.35, 240.0 * k, 170.0 * k, 0.04, 0.12, 0.2, 1200.0, rng);
      break;
    case Drum::Woodblock:
      out = Tone(0.08, 1150.0 * k, 1000.0 * k, 0.01, 0.018, 0.1, 2500.0, rng);
      break;
    case Drum::Tick:
      out = Tone(0.05, 2600.0 * k, 2400.0 * k, 0.005, 0.008, 0.3, 5000.0, rng);
      break;
    case Drum::Tock:
      out = Tone(0.06, 1700.0 * k, 1500.0 * k, 0.005, 0.011, 0.3, 3500.0, rng);
      break;
    case Drum::Doum:
      out = Tone(0.5, 120.0 * k, 85.0 * k, 0.04, 0.2, 0.1, 600.0, rng);
      break;
    case Drum::Tek:
      out = Tone(0.12, 620.0 * k, 560.0 * k, 0.01, 0.03, 0.6, 3000.0, rng);
      break;
    case Drum::SleighBell: {
      out.assign(Frames(0.3), 0.0f);
      for (int b = 0; b < 5; ++b) {
        auto jingle = Metal(0.2, (2400.0 + 300.0 * b) * k, 0.04, rng);
        size_t off = Frames(0.012 * b + 0.004 * rng.Unit());
        for (size_t i = 0; i < jingle.size() && off + i < out.size(); ++i) out[off + i] += jingle[i] * 0.7f;
      }
      Add(out, Noise(0.3, 0.05, 6000.0, 14000.0, rng), 0.5);
      break;
    }
    case Drum::Timpani:
      out = Tone(1.4, 105.0 * k, 98.0 * k, 0.05, 0.55, 0.15, 400.0, rng);
      Add(out, Tone(1.4, 105.0 * 1.5 * k, 98.0 * 1.5 * k, 0.05, 0.35, 0.0, 400.0, rng), 0.35);
      break;
    case Drum::Rim:
      out = Tone(0.06, 1800.0 * k, 1700.0 * k, 0.005, 0.01, 1.0, 4000.0, rng);
      break;
  }
  Tail(out);
  // Levels that sit the kit together: each drum's loudest tenth of a second at a similar loudness,
  // the small metal and shaker sounds below the drums.
  static const float kLevel[] = {
      0.47f,  // Kick
      0.33f,  // Snare
      0.74f,  // Brush
      0.8f,   // Clap
      0.74f,  // HatClosed
      0.5f,   // HatOpen
      0.72f,  // Shaker
      0.6f,   // Tambourine
      0.44f,  // Crash
      0.5f,   // Ride
      0.49f,  // TomLow
      0.51f,  // TomHigh
      0.7f,   // Woodblock
      0.97f,  // Tick
      0.8f,   // Tock
      0.5f,   // Doum
      0.66f,  // Tek
      0.57f,  // SleighBell
      0.41f,  // Timpani
      0.82f,  // Rim
  };
  static_assert(sizeof(kLevel) / sizeof(kLevel[0]) == static_cast<size_t>(Drum::Rim) + 1, "one level per drum");
  const float g = velocity * kLevel[static_cast<size_t>(drum)];
  for (float& s : out) s *= g;
  return out;
}

}  // namespace audiogen
