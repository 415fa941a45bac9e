#pragma once
// Pitched instruments: each patch renders one note into a mono block of samples.
#include <cstdint>
#include <vector>

#include "kit/dsp.h"

namespace audiogen {

struct NoteEvent {
  double start = 0.0;  // seconds from the start of the track
  double gate = 0.25;  // seconds the key is held
  double midi = 60.0;  // pitch, fractional allowed
  float velocity = 0.8f;
  double slideFrom = 0.0;  // semitones the note glides in from (0 = none)
};

enum class PatchKind { Subtractive, Additive, Fm, Breath };

struct Partial {
  double ratio;
  double amp;
  double decay;  // seconds to fall by e; 0 = sustained
};

struct Patch {
  PatchKind kind = PatchKind::Subtractive;
  Adsr env;
  double ring = 0.0;  // mallets: the key is held at least this long, so the note rings on
  // Subtractive oscillators (mix levels) and unison.
  double saw = 1.0, pulse = 0.0, triangle = 0.0, sine = 0.0, duty = 0.5;
  int unison = 1;
  double detuneCents = 0.0;
  double subOctave = 0.0;  // a sine an octave below
  // Low pass: base cutoff as a multiple of the note frequency (plus a floor in Hz), envelope boost.
  double cutoffRatio = 8.0, cutoffFloorHz = 200.0, filterQ = 0.7;
  double filterEnvAmount = 0.0, filterEnvDecay = 0.2;
  // Pitch movement.
  double vibratoCents = 0.0, vibratoHz = 5.5, vibratoDelay = 0.2;
  double slideTime = 0.05;
  double pitchDropSemis = 0.0, pitchDropTime = 0.05;  // a quick fall into the note (plucks, toms)
  // Additive partials.
  std::vector<Partial> partials;
  // FM: carrier and modulator ratios, index and its fall.
  double fmCarrier = 1.0, fmModulator = 1.0, fmIndex = 2.0, fmIndexDecay = 0.3, fmIndexFloor = 0.2;
  // Breath noise (flutes, whistles).
  double breath = 0.0;
  double tremoloDepth = 0.0, tremoloHz = 5.0;
  double gain = 1.0;
};

std::vector<float> RenderNote(const Patch& patch, const NoteEvent& note, uint64_t seed);

}  // namespace audiogen
