#pragma once
// A small sequencer: voices play notes written in a compact text notation on a bar/step grid,
// drums play step patterns, chord progressions drive bass, arpeggio and comping generators.
// Rendering mixes everything with reverb and echo sends into one stereo buffer.
//
// Note notation, tokens separated by spaces ("|" is ignored and only helps the eye):
//   c5  f#4  bb3        a note (name, optional # or b, octave; c4 = middle C)
//   c4+e4+g4            notes struck together
//   r                   a rest
//   :N                  after a token: its length in steps (sticky for the next tokens)
//   !  ?                after a token: accented / soft
//   ^                   after a token: slides in from two semitones below
#include <memory>
#include <string>
#include <vector>

#include "kit/audio_buffer.h"
#include "kit/drums.h"
#include "kit/instruments.h"
#include "kit/space.h"

namespace audiogen {

struct Chord {
  int root = 60;           // midi of the root (octave 4)
  std::vector<int> tones;  // semitones above the root
  int bass = -1;           // slash-chord bass pitch class (0..11), -1 = the root
  int BassPitchClass() const { return bass >= 0 ? bass : root % 12; }
};

// "Am7", "F#m", "Bb", "Csus4", "G/B", "Ddim", "Eaug", "C6", "Cadd9", "Cmaj7", "C9".
Chord ParseChord(const std::string& name);

struct ChordSpan {
  double step = 0.0;  // absolute step where the chord starts
  double length = 0.0;
  Chord chord;
};

class Song;

class Voice {
 public:
  Voice(Song* song, Patch patch, float gain, float pan, float reverb, float echo);

  Voice& At(double bar);  // cursor to the start of a bar
  Voice& AtStep(double step);
  Voice& Play(const std::string& notes);  // from the cursor; moves it on
  Voice& Rest(double steps);
  Voice& Transpose(int semis) {
    transpose_ = semis;
    return *this;
  }
  Voice& Legato(double fraction) {
    legato_ = fraction;
    return *this;
  }
  Voice& Velocity(float v) {
    velocity_ = v;
    return *this;
  }
  void Note(double step, double lengthSteps, double midi, float velocity, double slide = 0.0);
  double Cursor() const { return cursor_; }

 private:
  friend class Song;
  struct Ev {
    double step, length, midi;
    float velocity;
    double slide;
  };
  Song* song_;
  Patch patch_;
  float gain_, pan_, reverb_, echo_;
  double cursor_ = 0.0;
  double legato_ = 0.9;
  float velocity_ = 0.8f;
  int transpose_ = 0;
  double sticky_ = 1.0;
  std::vector<Ev> events_;
};

class DrumKit {
 public:
  DrumKit(Song* song, float gain, float reverb) : song_(song), gain_(gain), reverb_(reverb) {}
  // Pattern characters, one per step: x full, o medium, g ghost, anything else silent. The pattern
  // repeats over `bars` bars from `fromBar`.
  DrumKit& Pattern(Drum drum, const std::string& steps, double fromBar, double bars, float pan = 0.0f,
                   double tune = 0.0);
  DrumKit& Hit(double step, Drum drum, float velocity, float pan = 0.0f, double tune = 0.0);

 private:
  friend class Song;
  struct HitEv {
    double step;
    Drum drum;
    float velocity, pan;
    double tune;
  };
  Song* song_;
  float gain_, reverb_;
  std::vector<HitEv> hits_;
};

class Song {
 public:
  Song(double bpm, int beatsPerBar, int stepsPerBeat, uint64_t seed);

  Voice& AddVoice(const Patch& patch, float gain, float pan = 0.0f, float reverb = 0.15f, float echo = 0.0f);
  DrumKit& AddDrums(float gain, float reverb = 0.08f);

  // Tempo from a bar on (bars before keep the earlier tempo).
  void Tempo(double fromBar, double bpm);
  void Length(double bars) { lengthSteps_ = bars * StepsPerBar(); }
  void Room(const ReverbSettings& r) { room_ = r; }
  void EchoTime(const EchoSettings& e) { echo_ = e; }
  // A bed of filtered noise that swells like waves on a shore, in seconds per swell.
  void Surf(float gain, double periodSeconds) {
    surfGain_ = gain;
    surfPeriod_ = periodSeconds;
  }

  // Chords given bar by bar: "C | Am | F G | C"; chords inside a bar share it evenly.
  std::vector<ChordSpan> Progression(double fromBar, const std::string& bars) const;

  // Generators over a progression. Pattern characters, one per step, repeating every bar:
  //  bass:   R root, 5 fifth, 8 octave, 3 third, 7 seventh, a approach (a semitone under the next
  //          chord's root), '.' holds, '-' rests.
  //  arp:    0-9 chord tones counted upwards over octaves, '.' holds, '-' rests.
  //  comp:   x strikes the chord, o strikes it softly, '.' holds, '-' rests.
  void Bass(Voice& v, const std::vector<ChordSpan>& prog, const std::string& pattern, int octave = 2);
  void Arp(Voice& v, const std::vector<ChordSpan>& prog, const std::string& pattern, int octave = 4);
  void Comp(Voice& v, const std::vector<ChordSpan>& prog, const std::string& pattern, int octave = 4);

  double StepsPerBar() const { return beatsPerBar_ * stepsPerBeat_; }
  double Seconds(double step) const;
  double LengthSeconds() const { return Seconds(lengthSteps_); }

  // loop: the track is exactly its length and wraps its tails into its start.
  Buffer Render(bool loop) const;

 private:
  friend class Voice;
  friend class DrumKit;
  struct TempoMark {
    double step, bpm;
  };
  // The three buses a track is mixed on: dry, and the sends into the room and the echo.
  struct Buses {
    Buffer dry, room, echo;
  };
  // Each part adds itself to the buses; `part` numbers the parts, so each draws its own randomness.
  void MixVoices(Buses& buses, uint64_t& part) const;
  void MixDrums(Buses& buses, uint64_t& part) const;
  void MixSurf(Buses& buses, bool loop) const;
  // Folds or extends the buses and mixes the room and the echo into the dry bus.
  void MixSends(Buses& buses, bool loop) const;
  int beatsPerBar_, stepsPerBeat_;
  uint64_t seed_;
  std::vector<TempoMark> tempo_;
  double lengthSteps_ = 0.0;
  ReverbSettings room_;
  EchoSettings echo_;
  float surfGain_ = 0.0f;
  double surfPeriod_ = 6.0;
  std::vector<std::unique_ptr<Voice>> voices_;
  std::vector<std::unique_ptr<DrumKit>> kits_;
};

// Midi number of a note name such as "c#4"; -1 when it is not a note.
int NoteNumber(const std::string& name);

}  // namespace audiogen
