#pragma once
// Final stage of every sound: loudness set to a target, peaks held under a ceiling, ends shaped.
#include "kit/audio_buffer.h"

namespace audiogen {

struct MasterSettings {
  double loudnessDb = -16.0;  // gated RMS of the result, dBFS
  double ceilingDb = -1.0;    // no sample above this
  bool loop = false;          // wrap-around processing, no fades
  double blockSeconds = 0.4;  // blocks of the gated loudness
  bool momentary = false;     // effects: loudnessDb is the loudest momentary loudness, in LUFS
  double leadIn = 0.012;      // silence before a sound that plays once, so that an attack on its
                              // first sample is not smeared by the MP3 coder into a click
  double fadeIn = 0.003;
  double fadeOut = 0.02;
  double maxSeconds = 0.0;  // when > 0, the sound is cut (and faded) there
  double trimDb = -66.0;    // a sound that ends is cut where it stays below this (re its peak)
};

// Gated RMS in dBFS: blocks quieter than 10 dB below the plain average are left out, as in
// broadcast loudness meters, so a long decay does not make a sound seem quieter than it is.
double Loudness(const Buffer& b, double blockSeconds);
double PeakDb(const Buffer& b);
// The loudest momentary loudness in LUFS of the sound folded to mono and played on both channels, as
// a loudness meter hears it (ITU-R BS.1770): K-weighted power over 400 ms, heard in silence.
double MaxMomentaryLufs(const Buffer& b);

// Returns the deepest gain reduction the peak limiter applied, in dB.
double Master(Buffer& b, const MasterSettings& settings);

}  // namespace audiogen
