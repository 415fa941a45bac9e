// The ensemble: the settings that make each instrument of the tracks.
#include "sounds/patches.h"

namespace audiogen {

namespace patches {

namespace {
// All four arguments are doubles, so two swapped by mistake still compile. Attack, decay and
// release are times, while sustain is the level held between decay and release.
Adsr Env(double a, double d, double s, double r) {
  Adsr e;
  e.attack = a;
  e.decay = d;
  e.sustain = s;
  e.release = r;
  return e;
}
}  // namespace

// A pulse lacks the harmonics that are multiples of 1/duty: 0.25 drops every fourth, 0.5 every
// even one and 0.125 every eighth. The duty therefore sets the colour, and one patch can serve
// both a lead and a thinner arpeggio.
Patch ChipLead(double duty) {
  Patch p;
  // Every oscillator patch here sets saw itself, even to zero, so none depends on the default in
  // Patch.
  p.saw = 0.0;
  p.pulse = 1.0;
  p.duty = duty;
  p.env = Env(0.004, 0.15, 0.6, 0.06);
  p.cutoffRatio = 10.0;
  p.cutoffFloorHz = 800.0;
  p.vibratoCents = 18.0;
  p.vibratoDelay = 0.18;
  p.gain = 0.35;
  return p;
}

Patch SoftSquare() {
  Patch p;
  p.saw = 0.0;
  p.pulse = 0.8;
  p.triangle = 0.5;
  p.duty = 0.5;
  p.env = Env(0.01, 0.2, 0.5, 0.1);
  p.cutoffRatio = 4.0;
  p.cutoffFloorHz = 400.0;
  p.vibratoCents = 12.0;
  p.gain = 0.4;
  return p;
}

Patch Flute() {
  Patch p;
  p.kind = PatchKind::Breath;
  // Only overtones 2 and 3 are listed; the Additive tables below each name the 1.0 partial as
  // well.
  p.partials = {{2.0, 0.18, 0.0}, {3.0, 0.06, 0.0}};
  p.breath = 0.3;
  p.env = Env(0.035, 0.2, 0.85, 0.09);
  p.vibratoCents = 14.0;
  p.vibratoHz = 5.0;
  p.vibratoDelay = 0.25;
  p.gain = 0.45;
  return p;
}

Patch Whistle() {
  // Of the values Flute sets, only the Breath kind survives; the rest are replaced below.
  Patch p = Flute();
  p.partials = {{2.0, 0.05, 0.0}};
  p.breath = 0.25;
  p.env = Env(0.02, 0.1, 0.9, 0.06);
  p.vibratoCents = 20.0;
  p.vibratoHz = 6.0;
  p.vibratoDelay = 0.12;
  p.slideTime = 0.06;
  p.gain = 0.38;
  return p;
}

Patch Clarinet() {
  Patch p;
  p.saw = 0.0;
  p.pulse = 1.0;
  // A half-duty pulse and a triangle both hold odd harmonics only, which gives the hollow tone.
  // Moving the duty off 0.5 lets even harmonics in.
  p.duty = 0.5;
  p.triangle = 0.4;
  p.env = Env(0.025, 0.2, 0.8, 0.08);
  p.cutoffRatio = 3.0;
  p.cutoffFloorHz = 500.0;
  p.filterQ = 0.9;
  p.vibratoCents = 10.0;
  p.vibratoDelay = 0.3;
  p.gain = 0.35;
  return p;
}

Patch Reed() {
  Patch p;
  p.saw = 0.3;
  p.pulse = 1.0;
  p.duty = 0.18;
  p.env = Env(0.02, 0.15, 0.8, 0.07);
  p.cutoffRatio = 6.0;
  p.cutoffFloorHz = 900.0;
  p.filterQ = 1.6;
  p.vibratoCents = 28.0;
  p.vibratoHz = 6.2;
  p.vibratoDelay = 0.12;
  p.slideTime = 0.08;
  p.gain = 0.4;
  return p;
}

Patch Brass() {
  Patch p;
  p.saw = 1.0;
  p.unison = 2;
  p.detuneCents = 7.0;
  p.env = Env(0.03, 0.25, 0.75, 0.1);
  p.cutoffRatio = 2.5;
  p.cutoffFloorHz = 300.0;
  p.filterEnvAmount = 2.0;
  p.filterEnvDecay = 0.15;
  p.vibratoCents = 8.0;
  p.vibratoDelay = 0.3;
  p.gain = 0.45;
  return p;
}

Patch Strings() {
  Patch p;
  p.saw = 1.0;
  p.unison = 3;
  p.detuneCents = 10.0;
  // The slow attack and long release suit chords held for a bar; short notes would end before
  // reaching full level.
  p.env = Env(0.12, 0.3, 0.85, 0.35);
  p.cutoffRatio = 3.5;
  p.cutoffFloorHz = 600.0;
  p.vibratoCents = 8.0;
  p.vibratoDelay = 0.25;
  p.gain = 0.35;
  return p;
}

Patch Pad() {
  Patch p;
  p.saw = 1.0;
  p.unison = 3;
  p.detuneCents = 14.0;
  p.env = Env(0.35, 0.5, 0.8, 0.6);
  p.cutoffRatio = 1.5;
  p.cutoffFloorHz = 500.0;
  p.gain = 0.16;
  return p;
}

Patch WarmPad() {
  Patch p;
  p.saw = 0.4;
  p.triangle = 1.0;
  p.unison = 3;
  p.detuneCents = 9.0;
  p.env = Env(0.5, 0.6, 0.85, 0.8);
  p.cutoffRatio = 2.0;
  p.cutoffFloorHz = 300.0;
  p.gain = 0.2;
  return p;
}

// Voices a fixed number of cents apart beat twice as fast an octave higher, so the shimmer
// quickens up the keyboard.
Patch Accordion() {
  Patch p;
  p.saw = 0.5;
  p.pulse = 0.7;
  p.duty = 0.35;
  p.unison = 2;
  p.detuneCents = 12.0;  // the beating of the two reeds
  p.env = Env(0.02, 0.1, 0.9, 0.06);
  p.cutoffRatio = 5.0;
  p.cutoffFloorHz = 700.0;
  p.gain = 0.4;
  return p;
}

Patch Organ() {
  Patch p;
  p.kind = PatchKind::Additive;
  // The 0.5 partial sounds an octave below the written note. The zeros in the last column go with
  // a sustain of 1.0, for a tone that holds as long as the key.
  p.partials = {{0.5, 0.4, 0.0}, {1.0, 1.0, 0.0}, {2.0, 0.5, 0.0}, {3.0, 0.25, 0.0}, {4.0, 0.15, 0.0}};
  p.env = Env(0.01, 0.1, 1.0, 0.06);
  p.tremoloDepth = 0.12;
  p.tremoloHz = 6.0;
  p.gain = 0.22;
  return p;
}

Patch EPiano() {
  Patch p;
  p.kind = PatchKind::Fm;
  p.fmCarrier = 1.0;
  // Equal carrier and modulator put the sidebands on whole harmonics, so the tone stays in tune as
  // the index falls.
  p.fmModulator = 1.0;
  p.fmIndex = 2.2;
  p.fmIndexDecay = 0.25;
  p.fmIndexFloor = 0.15;
  p.env = Env(0.004, 1.2, 0.25, 0.25);
  p.tremoloDepth = 0.1;
  p.tremoloHz = 4.5;
  p.gain = 0.38;
  return p;
}

Patch Marimba() {
  Patch p;
  p.kind = PatchKind::Additive;
  p.partials = {{1.0, 1.0, 0.5}, {3.93, 0.35, 0.08}, {9.2, 0.12, 0.02}};
  // With sustain at 1.0 the decay stage has nothing to fall to; the fading is left to the
  // partials, whose last numbers shrink as they go higher.
  p.env = Env(0.002, 1.0, 1.0, 0.08);
  p.ring = 0.5;
  p.gain = 0.5;
  return p;
}

// Kind and envelope come from Marimba, so a change to either there also reaches this patch.
Patch Xylophone() {
  Patch p = Marimba();
  p.partials = {{1.0, 1.0, 0.25}, {3.0, 0.4, 0.09}, {6.1, 0.15, 0.03}};
  p.ring = 0.3;
  p.gain = 0.42;
  return p;
}

Patch Celesta() {
  Patch p;
  p.kind = PatchKind::Additive;
  p.partials = {{1.0, 1.0, 0.9}, {2.0, 0.25, 0.35}, {4.0, 0.1, 0.12}, {5.4, 0.05, 0.05}};
  p.env = Env(0.002, 1.0, 1.0, 0.15);
  p.ring = 1.0;
  p.gain = 0.4;
  return p;
}

Patch MusicBox() {
  Patch p;
  p.kind = PatchKind::Additive;
  p.partials = {{1.0, 1.0, 1.1}, {3.0, 0.3, 0.25}, {5.1, 0.15, 0.1}, {8.3, 0.06, 0.04}};
  p.env = Env(0.002, 1.0, 1.0, 0.2);
  p.ring = 1.2;
  p.gain = 0.38;
  return p;
}

Patch Bell() {
  Patch p;
  p.kind = PatchKind::Fm;
  p.fmCarrier = 1.0;
  // A ratio of 3.5 puts the first sidebands at 4.5 and 2.5 times the note, off the harmonic
  // series, hence the metallic clang.
  p.fmModulator = 3.5;
  p.fmIndex = 3.0;
  p.fmIndexDecay = 0.4;
  p.fmIndexFloor = 0.3;
  p.env = Env(0.002, 1.6, 0.0, 0.3);
  p.ring = 1.4;
  p.gain = 0.3;
  return p;
}

Patch Harp() {
  Patch p;
  p.kind = PatchKind::Additive;
  p.partials = {{1.0, 1.0, 1.2}, {2.0, 0.45, 0.6}, {3.0, 0.25, 0.35}, {4.0, 0.12, 0.2}, {5.0, 0.06, 0.12}};
  p.env = Env(0.003, 2.0, 1.0, 0.25);
  p.ring = 1.2;
  p.gain = 0.22;
  return p;
}

// Pizzicato and Steel start from this patch and keep its kind and envelope. In all three the
// partial levels summed and multiplied by the gain come to about 0.8 (here 2.5 x 0.32), so a
// change to a table calls for a new gain.
Patch Pluck() {
  Patch p;
  p.kind = PatchKind::Additive;
  p.partials = {{1.0, 1.0, 0.45},  {2.0, 0.6, 0.22},  {3.0, 0.4, 0.14},
                {4.0, 0.25, 0.09}, {5.0, 0.15, 0.06}, {6.0, 0.1, 0.04}};
  p.env = Env(0.002, 1.0, 1.0, 0.05);
  p.ring = 0.35;
  p.gain = 0.32;
  return p;
}

Patch Pizzicato() {
  Patch p = Pluck();
  p.partials = {{1.0, 1.0, 0.3}, {2.0, 0.45, 0.15}, {3.0, 0.2, 0.08}, {4.0, 0.1, 0.05}};
  p.ring = 0.25;
  p.gain = 0.45;
  return p;
}

Patch Steel() {
  Patch p = Pluck();
  // The ratios drift sharp of whole numbers, from 2.01 to 7.1, as the overtones of a stiff steel
  // string do.
  p.partials = {{1.0, 1.0, 0.9},    {2.01, 0.7, 0.5},   {3.02, 0.5, 0.3}, {4.03, 0.35, 0.2},
                {5.05, 0.25, 0.12}, {6.07, 0.18, 0.08}, {7.1, 0.1, 0.05}};
  p.ring = 0.6;
  p.gain = 0.26;
  return p;
}

Patch SubBass() {
  Patch p;
  p.saw = 0.0;
  p.sine = 1.0;
  // The triangle adds faint odd harmonics above the sine, the third at a ninth of the triangle's
  // fundamental.
  p.triangle = 0.35;
  p.env = Env(0.006, 0.3, 0.8, 0.06);
  p.cutoffRatio = 6.0;
  p.cutoffFloorHz = 300.0;
  p.gain = 0.35;
  return p;
}

Patch PluckBass() {
  Patch p;
  p.saw = 0.6;
  p.pulse = 0.4;
  p.duty = 0.5;
  p.subOctave = 0.0;
  p.env = Env(0.004, 0.25, 0.45, 0.05);
  p.cutoffRatio = 2.0;
  p.cutoffFloorHz = 150.0;
  p.cutoffFloorHz = 250.0;
  p.filterEnvAmount = 4.0;
  // The filter sweep ends well before the 0.25 amplitude decay, so the note starts bright and
  // finishes dull.
  p.filterEnvDecay = 0.08;
  p.gain = 1.2;
  return p;
}

Patch SawBass() {
  Patch p;
  p.saw = 1.0;
  p.unison = 2;
  p.detuneCents = 6.0;
  p.subOctave = 0.5;
  // In the versus track an eighth lasts 60 / 144 / 2 = 0.208 s, which attack and decay nearly
  // fill, so repeated notes stay separate.
  p.env = Env(0.004, 0.2, 0.7, 0.04);
  p.cutoffRatio = 3.0;
  p.cutoffFloorHz = 200.0;
  p.filterQ = 1.1;
  p.filterEnvAmount = 3.0;
  p.filterEnvDecay = 0.1;
  p.gain = 0.42;
  return p;
}

Patch Tuba() {
  Patch p;
  p.saw = 0.6;
  p.triangle = 0.8;
  p.env = Env(0.02, 0.2, 0.6, 0.06);
  p.cutoffRatio = 2.0;
  p.cutoffFloorHz = 200.0;
  p.filterEnvAmount = 1.5;
  p.filterEnvDecay = 0.1;
  p.gain = 0.55;
  return p;
}

Patch WahBrass() {
  // The saw level, detune and cutoff floor still come from Brass. The low cutoff ratio, high Q and
  // slower, deeper filter sweep set below make the wah.
  Patch p = Brass();
  p.unison = 1;
  p.filterQ = 3.0;
  p.cutoffRatio = 1.2;
  p.filterEnvAmount = 5.0;
  p.filterEnvDecay = 0.35;
  p.env = Env(0.04, 0.4, 0.8, 0.15);
  p.vibratoCents = 25.0;
  p.vibratoHz = 4.0;
  p.vibratoDelay = 0.35;
  p.gain = 0.4;
  return p;
}

}  // namespace patches

}  // namespace audiogen
