/*
 * Synthesises each drum hit from swept sines, filtered noise and metallic partials. RenderDrum
 * picks the drum's row in kDrums, calls its render function with the tuning ratio, fades the tail
 * and applies velocity and level. The randomness comes from one Rng seeded per call and handed
 * down by reference, so the order in which the layers draw from it is part of the sound.
 */
#include "kit/drums.h"

#include <cmath>
#include <utility>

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
  // At most 441 samples; a shorter block fades over its whole length and an empty one is left
  // alone. The last sample is multiplied by exactly 0.
  const size_t n = std::min<size_t>(v.size(), Frames(0.01));
  for (size_t i = 0; i < n; ++i) v[v.size() - 1 - i] *= static_cast<float>(i) / n;
}

std::vector<float> Tone(double seconds, double startHz, double endHz, double sweepTau, double tau, double noiseAmt,
                        double noiseHz, Rng& rng) {
  std::vector<float> out(Frames(seconds));
  double phase = 0.0;
  Svf nf;
  nf.Set(noiseHz, 0.8);
  for (size_t i = 0; i < out.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double f = endHz + (startHz - endHz) * std::exp(-t / sweepTau);
    // Phase is summed in cycles, sample by sample; computing f * t with a moving f would bend the
    // pitch off the intended sweep.
    phase += f / kSampleRate;
    // Runs even when noiseAmt is 0, so the draws taken from rng, and with them the layers that
    // follow, do not depend on noiseAmt.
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
  // The highest ratio sets the limit for baseHz: 4.23 times it must stay under half the sample
  // rate, 22050 Hz, so baseHz has to be below about 5200.
  static const double ratios[] = {1.0, 1.342, 1.73, 2.18, 2.59, 3.14, 3.71, 4.23};
  std::vector<float> out(Frames(seconds));
  double phase[8];
  // Random starting phases keep the partials from starting in step and make hits with different
  // seeds differ.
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
  // The layer may outlast the body: the snare's 0.3 s of noise lengthens its 0.25 s tone.
  if (b.size() > a.size()) a.resize(b.size(), 0.0f);
  for (size_t i = 0; i < b.size(); ++i) a[i] += static_cast<float>(b[i] * gain);
}

std::vector<float> Clap(double, Rng& rng) {
  std::vector<float> out(Frames(0.3), 0.0f);
  for (int b = 0; b < 4; ++b) {
    // Three 20 ms bursts and a long one, started 9 ms apart. The last begins at 27 ms and ends at
    // 277 ms, inside the 300 ms block.
    auto burst = Noise(b == 3 ? 0.25 : 0.02, b == 3 ? 0.06 : 0.006, 900.0, 5000.0, rng);
    size_t off = Frames(0.009 * b);
    for (size_t i = 0; i < burst.size() && off + i < out.size(); ++i) out[off + i] += burst[i] * 1.5f;
  }
  return out;
}

std::vector<float> SleighBell(double k, Rng& rng) {
  std::vector<float> out(Frames(0.3), 0.0f);
  for (int b = 0; b < 5; ++b) {
    auto jingle = Metal(0.2, (2400.0 + 300.0 * b) * k, 0.04, rng);
    size_t off = Frames(0.012 * b + 0.004 * rng.Unit());
    for (size_t i = 0; i < jingle.size() && off + i < out.size(); ++i) out[off + i] += jingle[i] * 0.7f;
  }
  Add(out, Noise(0.3, 0.05, 6000.0, 14000.0, rng), 0.5);
  return out;
}

// A body plus a layer at `gain`, drawn in that order.
std::vector<float> Layered(std::vector<float> body, const std::vector<float>& layer, double gain) {
  Add(body, layer, gain);
  return body;
}

struct DrumVoice {
  // The drum's level, which sits the kit together: each drum's loudest tenth of a second at a similar
  // loudness, the small metal and shaker sounds below the drums.
  float level;
  // The hit, k being the tuning as a frequency ratio.
  std::vector<float> (*render)(double k, Rng& rng);
};

// One voice per drum, in the order of the Drum enum.
const DrumVoice kDrums[] = {
    {0.47f,  // Kick
     [](double k, Rng& rng) {
       // The body gets its own statement because C++ leaves the order of argument evaluation open:
       // two renders inside one call could draw from rng in either order and change the sound of a
       // seed.
       auto body = Tone(0.4, 150.0 * k, 46.0 * k, 0.03, 0.16, 0.0, 1000.0, rng);
       return Layered(std::move(body), Noise(0.02, 0.004, 1500.0, 6000.0, rng), 0.35);
     }},
    {0.33f,  // Snare
     [](double k, Rng& rng) {
       auto body = Tone(0.25, 260.0 * k, 180.0 * k, 0.02, 0.06, 0.0, 1000.0, rng);
       return Layered(std::move(body), Noise(0.3, 0.075, 900.0, 9000.0, rng), 1.6);
     }},
    {0.74f,  // Brush
     [](double, Rng& rng) {
       auto out = Noise(0.3, 0.09, 1500.0, 7000.0, rng);
       for (float& s : out) s *= 0.9f;
       return out;
     }},
    {0.8f, Clap},
    {0.74f,  // HatClosed
     [](double k, Rng& rng) {
       auto body = Noise(0.08, 0.018, 7000.0, 16000.0, rng);
       return Layered(std::move(body), Metal(0.08, 3200.0 * k, 0.015, rng), 0.4);
     }},
    {0.5f,  // HatOpen
     [](double k, Rng& rng) {
       auto body = Noise(0.4, 0.12, 6500.0, 15000.0, rng);
       return Layered(std::move(body), Metal(0.4, 3200.0 * k, 0.1, rng), 0.4);
     }},
    {0.72f, [](double, Rng& rng) { return Noise(0.09, 0.025, 5000.0, 12000.0, rng); }},  // Shaker
    {0.6f,                                                                               // Tambourine
     [](double k, Rng& rng) {
       auto body = Noise(0.22, 0.06, 6000.0, 14000.0, rng);
       return Layered(std::move(body), Metal(0.22, 4100.0 * k, 0.07, rng), 0.6);
     }},
    {0.44f,  // Crash
     [](double k, Rng& rng) {
       // After 1.6 s the noise envelope is still at about 5 percent, exp(-1.6 / 0.55), so it is
       // the fade in Tail that brings the crash down to zero.
       auto body = Noise(1.6, 0.55, 3500.0, 14000.0, rng);
       return Layered(std::move(body), Metal(1.6, 520.0 * k, 0.4, rng), 0.3);
     }},
    {0.5f,  // Ride
     [](double k, Rng& rng) {
       auto body = Metal(0.7, 880.0 * k, 0.25, rng);
       return Layered(std::move(body), Noise(0.7, 0.08, 6000.0, 13000.0, rng), 0.3);
     }},
    {0.49f, [](double k, Rng& rng) { return Tone(0.45, 140.0 * k, 95.0 * k, 0.05, 0.16, 0.2, 800.0, rng); }},  // TomLow
    {0.51f,
     [](double k, Rng& rng) { return Tone(0.35, 240.0 * k, 170.0 * k, 0.04, 0.12, 0.2, 1200.0, rng); }},  // TomHigh
    {0.7f, [](double k,
              Rng& rng) { return Tone(0.08, 1150.0 * k, 1000.0 * k, 0.01, 0.018, 0.1, 2500.0, rng); }},  // Woodblock
    {0.97f,
     [](double k, Rng& rng) { return Tone(0.05, 2600.0 * k, 2400.0 * k, 0.005, 0.008, 0.3, 5000.0, rng); }},  // Tick
    {0.8f,
     [](double k, Rng& rng) { return Tone(0.06, 1700.0 * k, 1500.0 * k, 0.005, 0.011, 0.3, 3500.0, rng); }},     // Tock
    {0.5f, [](double k, Rng& rng) { return Tone(0.5, 120.0 * k, 85.0 * k, 0.04, 0.2, 0.1, 600.0, rng); }},       // Doum
    {0.66f, [](double k, Rng& rng) { return Tone(0.12, 620.0 * k, 560.0 * k, 0.01, 0.03, 0.6, 3000.0, rng); }},  // Tek
    {0.57f, SleighBell},
    {0.41f,  // Timpani
     [](double k, Rng& rng) {
       auto body = Tone(1.4, 105.0 * k, 98.0 * k, 0.05, 0.55, 0.15, 400.0, rng);
       return Layered(std::move(body), Tone(1.4, 105.0 * 1.5 * k, 98.0 * 1.5 * k, 0.05, 0.35, 0.0, 400.0, rng), 0.35);
     }},
    {0.82f,
     [](double k, Rng& rng) { return Tone(0.06, 1800.0 * k, 1700.0 * k, 0.005, 0.01, 1.0, 4000.0, rng); }},  // Rim
};
// Checks the count alone, and only while Rim stays the last enumerator; rows in the wrong order
// still compile.
static_assert(sizeof(kDrums) / sizeof(kDrums[0]) == static_cast<size_t>(Drum::Rim) + 1, "one voice per drum");

}  // namespace

std::vector<float> RenderDrum(Drum drum, float velocity, uint64_t seed, double tune) {
  Rng rng(seed);
  const DrumVoice& voice = kDrums[static_cast<size_t>(drum)];
  // A tune of 12 gives a ratio of 2 and -12 gives 0.5. Brush, Clap and Shaker ignore it, being
  // built from noise with fixed cutoffs.
  std::vector<float> out = voice.render(std::pow(2.0, tune / 12.0), rng);
  Tail(out);
  const float g = velocity * voice.level;
  for (float& s : out) s *= g;
  return out;
}

}  // namespace audiogen
