#include "kit/instruments.h"

#include <algorithm>
#include <cmath>

#include "kit/audio_buffer.h"

namespace audiogen {

namespace {

constexpr double kNyquistGuard = kSampleRate * 0.45;
constexpr size_t kControlStep = 16;

// Slowly changing values (envelopes, pitch bends) are worked out every 16 samples and
// interpolated in between: far cheaper than exp and pow per sample, and just as smooth.
template <typename F>
std::vector<float> ControlCurve(size_t n, F value) {
  std::vector<float> out(n);
  double prev = value(0.0);
  for (size_t i = 0; i < n; i += kControlStep) {
    const double next = value(static_cast<double>(i + kControlStep) / kSampleRate);
    const size_t end = std::min(n, i + kControlStep);
    for (size_t j = i; j < end; ++j) out[j] = static_cast<float>(prev + (next - prev) * (j - i) / kControlStep);
    prev = next;
  }
  return out;
}

std::vector<float> AmpCurve(const Patch& p, double gate, size_t n) {
  return ControlCurve(n, [&](double t) {
    double amp = p.env.Level(t, gate);
    if (p.tremoloDepth > 0.0) amp *= 1.0 - p.tremoloDepth * 0.5 * (1.0 + std::sin(kTwoPi * p.tremoloHz * t));
    return amp;
  });
}

// Pitch offset in semitones at time t: glide in, quick drop, delayed vibrato.
double PitchOffset(const Patch& p, const NoteEvent& n, double t) {
  double semis = 0.0;
  if (n.slideFrom != 0.0 && t < p.slideTime) semis += n.slideFrom * (1.0 - t / p.slideTime);
  if (p.pitchDropSemis != 0.0) semis += p.pitchDropSemis * std::exp(-t / std::max(p.pitchDropTime, 1e-3));
  if (p.vibratoCents > 0.0 && t > p.vibratoDelay) {
    double depth = std::min(1.0, (t - p.vibratoDelay) / 0.25) * p.vibratoCents / 100.0;
    semis += depth * std::sin(kTwoPi * p.vibratoHz * t);
  }
  return semis;
}

// Frequency in Hz over the note.
std::vector<float> FrequencyCurve(const Patch& p, const NoteEvent& n, size_t count) {
  const double f0 = MidiToHz(n.midi);
  return ControlCurve(count, [&](double t) { return f0 * std::pow(2.0, PitchOffset(p, n, t) / 12.0); });
}

void RenderSubtractive(const Patch& p, const NoteEvent& n, double gate, std::vector<float>& out, Rng& rng) {
  const double f0 = MidiToHz(n.midi);
  const int voices = std::max(1, p.unison);
  std::vector<double> phase(voices), detune(voices);
  for (int v = 0; v < voices; ++v) {
    phase[v] = rng.Unit();
    double spread = voices == 1 ? 0.0 : (2.0 * v / (voices - 1) - 1.0);
    detune[v] = std::pow(2.0, spread * p.detuneCents / 1200.0);
  }
  double subPhase = 0.0;
  Svf filter;
  const double vel = 0.5 + 0.5 * n.velocity;
  const std::vector<float> freq = FrequencyCurve(p, n, out.size());
  const std::vector<float> amp = AmpCurve(p, gate, out.size());
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double f = freq[i];
    if ((i & 31) == 0) {
      double fenv = p.filterEnvAmount * std::exp(-t / std::max(p.filterEnvDecay, 1e-3));
      double cutoff = (f0 * p.cutoffRatio + p.cutoffFloorHz) * (1.0 + fenv) * vel;
      filter.Set(std::min(cutoff, kNyquistGuard), p.filterQ);
    }
    double s = 0.0;
    for (int v = 0; v < voices; ++v) {
      const double fv = f * detune[v];
      const double dt = fv / kSampleRate;
      if (p.saw > 0.0) s += p.saw * SawBlep(phase[v], dt);
      if (p.pulse > 0.0) s += p.pulse * PulseBlep(phase[v], dt, p.duty);
      if (p.triangle > 0.0) s += p.triangle * Triangle(phase[v]);
      if (p.sine > 0.0) s += p.sine * SinCycles(phase[v]);
      phase[v] += dt;
      if (phase[v] >= 1.0) phase[v] -= 1.0;
    }
    s /= std::sqrt(static_cast<double>(voices));
    if (p.subOctave > 0.0) {
      s += p.subOctave * SinCycles(subPhase);
      subPhase += 0.5 * f / kSampleRate;
    }
    filter.Process(static_cast<float>(s));
    out[i] = filter.low * amp[i];
  }
}

void RenderAdditive(const Patch& p, const NoteEvent& n, double gate, std::vector<float>& out, Rng& rng) {
  const double f0 = MidiToHz(n.midi);
  struct Live {
    double phase, step, amp, fall;
  };
  std::vector<Live> live;
  for (const Partial& part : p.partials) {
    double f = f0 * part.ratio;
    if (f >= kNyquistGuard) continue;
    // Higher partials of softer notes are quieter: velocity brightens the tone.
    double amp = part.amp * (part.ratio > 1.5 ? (0.55 + 0.45 * n.velocity) : 1.0);
    double fall = part.decay > 0.0 ? std::exp(-1.0 / (part.decay * kSampleRate)) : 1.0;
    live.push_back({rng.Unit(), f / kSampleRate, amp, fall});
  }
  const bool moving = p.vibratoCents > 0.0 || p.pitchDropSemis != 0.0 || n.slideFrom != 0.0;
  const std::vector<float> freq = moving ? FrequencyCurve(p, n, out.size()) : std::vector<float>();
  const std::vector<float> amp = AmpCurve(p, gate, out.size());
  for (size_t i = 0; i < out.size(); ++i) {
    const double bend = moving ? freq[i] / f0 : 1.0;
    double s = 0.0;
    for (Live& l : live) {
      s += l.amp * SinCycles(l.phase);
      l.phase += l.step * bend;
      if (l.phase >= 1.0) l.phase -= 1.0;
      l.amp *= l.fall;
    }
    out[i] = static_cast<float>(s * amp[i]);
  }
}

void RenderFm(const Patch& p, const NoteEvent& n, double gate, std::vector<float>& out, Rng& rng) {
  double pc = rng.Unit(), pm = 0.0;
  // High notes get a smaller index, so their sidebands stay well under the top of hearing.
  const double keyScale = std::clamp(1000.0 / MidiToHz(n.midi), 0.25, 1.0);
  const double velIndex = (0.6 + 0.4 * n.velocity) * keyScale;
  const std::vector<float> freq = FrequencyCurve(p, n, out.size());
  const std::vector<float> amp = AmpCurve(p, gate, out.size());
  const std::vector<float> indexCurve = ControlCurve(out.size(), [&](double t) {
    return (p.fmIndex * std::exp(-t / std::max(p.fmIndexDecay, 1e-3)) + p.fmIndexFloor) * velIndex;
  });
  for (size_t i = 0; i < out.size(); ++i) {
    const double f = freq[i];
    const double index = indexCurve[i];
    double s = SinCycles(pc + index * SinCycles(pm) / kTwoPi);
    pc += f * p.fmCarrier / kSampleRate;
    pm += f * p.fmModulator / kSampleRate;
    if (pc >= 1.0) pc -= 1.0;
    if (pm >= 1.0) pm -= 1.0;
    out[i] = static_cast<float>(s * amp[i]);
  }
}

void RenderBreath(const Patch& p, const NoteEvent& n, double gate, std::vector<float>& out, Rng& rng) {
  const double f0 = MidiToHz(n.midi);
  double phase = rng.Unit();
  Svf noiseBand;
  noiseBand.Set(std::min(f0 * 2.0, kNyquistGuard), 2.0);
  const std::vector<float> freq = FrequencyCurve(p, n, out.size());
  const std::vector<float> amp = AmpCurve(p, gate, out.size());
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double f = freq[i];
    double s = SinCycles(phase);
    for (const Partial& part : p.partials) {
      if (f * part.ratio < kNyquistGuard) s += part.amp * SinCycles(phase * part.ratio);
    }
    phase += f / kSampleRate;
    if (phase >= 64.0) phase -= 64.0;  // keeps phase * ratio exact for integer ratios
    noiseBand.Process(rng.Bipolar());
    // More breath at the start of the note, as when a flute speaks.
    double chiff = 1.0 + 2.0 * std::exp(-t / 0.04);
    s += p.breath * chiff * noiseBand.band;
    out[i] = static_cast<float>(s * amp[i]);
  }
}

}  // namespace

std::vector<float> RenderNote(const Patch& patch, const NoteEvent& note, uint64_t seed) {
  const double gate = std::max(note.gate, patch.ring);
  std::vector<float> out(Frames(patch.env.Length(gate)), 0.0f);
  Rng rng(seed);
  switch (patch.kind) {
    case PatchKind::Subtractive:
      RenderSubtractive(patch, note, gate, out, rng);
      break;
    case PatchKind::Additive:
      RenderAdditive(patch, note, gate, out, rng);
      break;
    case PatchKind::Fm:
      RenderFm(patch, note, gate, out, rng);
      break;
    case PatchKind::Breath:
      RenderBreath(patch, note, gate, out, rng);
      break;
  }
  const float g = static_cast<float>(patch.gain * note.velocity);
  for (float& s : out) s *= g;
  return out;
}

}  // namespace audiogen
