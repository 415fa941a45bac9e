#include "kit/score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace audiogen {

namespace {

std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : text) {
    if (c == sep) {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  out.push_back(cur);
  return out;
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

int PitchClass(char letter) {
  switch (std::tolower(static_cast<unsigned char>(letter))) {
    case 'c':
      return 0;
    case 'd':
      return 2;
    case 'e':
      return 4;
    case 'f':
      return 5;
    case 'g':
      return 7;
    case 'a':
      return 9;
    case 'b':
      return 11;
    default:
      return -1;
  }
}

uint64_t Mix(uint64_t a, uint64_t b) {
  uint64_t x = a ^ (b + 0x9E3779B97F4A7C15ull + (a << 6) + (a >> 2));
  x ^= x >> 31;
  x *= 0xBF58476D1CE4E5B9ull;
  x ^= x >> 27;
  return x;
}

}  // namespace

int NoteNumber(const std::string& name) {
  if (name.size() < 2) return -1;
  int pc = PitchClass(name[0]);
  if (pc < 0) return -1;
  size_t i = 1;
  if (name[i] == '#') {
    ++pc;
    ++i;
  } else if (name[i] == 'b' && i + 1 < name.size() &&
             (std::isdigit(static_cast<unsigned char>(name[i + 1])) || name[i + 1] == '-')) {
    --pc;
    ++i;
  }
  if (i >= name.size()) return -1;
  char* end = nullptr;
  long octave = std::strtol(name.c_str() + i, &end, 10);
  if (end == name.c_str() + i || *end != '\0') return -1;
  return static_cast<int>(12 * (octave + 1) + pc);
}

Chord ParseChord(const std::string& name) {
  Chord c;
  std::string body = name;
  size_t slash = body.find('/');
  if (slash != std::string::npos) {
    std::string bass = body.substr(slash + 1);
    body = body.substr(0, slash);
    int pc = PitchClass(bass[0]);
    if (bass.size() > 1 && bass[1] == '#') ++pc;
    if (bass.size() > 1 && bass[1] == 'b') --pc;
    c.bass = (pc + 12) % 12;
  }
  if (body.empty() || PitchClass(body[0]) < 0) throw std::runtime_error("bad chord " + name);
  int pc = PitchClass(body[0]);
  size_t i = 1;
  if (i < body.size() && body[i] == '#') {
    ++pc;
    ++i;
  } else if (i < body.size() && body[i] == 'b') {
    --pc;
    ++i;
  }
  c.root = 60 + (pc + 12) % 12;
  std::string q = body.substr(i);
  if (q == "")
    c.tones = {0, 4, 7};
  else if (q == "m")
    c.tones = {0, 3, 7};
  else if (q == "7")
    c.tones = {0, 4, 7, 10};
  else if (q == "m7")
    c.tones = {0, 3, 7, 10};
  else if (q == "maj7")
    c.tones = {0, 4, 7, 11};
  else if (q == "sus4")
    c.tones = {0, 5, 7};
  else if (q == "sus2")
    c.tones = {0, 2, 7};
  else if (q == "dim")
    c.tones = {0, 3, 6};
  else if (q == "dim7")
    c.tones = {0, 3, 6, 9};
  else if (q == "aug")
    c.tones = {0, 4, 8};
  else if (q == "6")
    c.tones = {0, 4, 7, 9};
  else if (q == "m6")
    c.tones = {0, 3, 7, 9};
  else if (q == "add9")
    c.tones = {0, 4, 7, 14};
  else if (q == "9")
    c.tones = {0, 4, 7, 10, 14};
  else if (q == "m9")
    c.tones = {0, 3, 7, 10, 14};
  else if (q == "7b9")
    c.tones = {0, 4, 7, 10, 13};
  else if (q == "5")
    c.tones = {0, 7};
  else
    throw std::runtime_error("bad chord quality " + name);
  return c;
}

// ---------------------------------------------------------------- Voice

Voice::Voice(Song* song, Patch patch, float gain, float pan, float reverb, float echo)
    : song_(song), patch_(std::move(patch)), gain_(gain), pan_(pan), reverb_(reverb), echo_(echo) {}

Voice& Voice::At(double bar) {
  cursor_ = bar * song_->StepsPerBar();
  return *this;
}

Voice& Voice::AtStep(double step) {
  cursor_ = step;
  return *this;
}

Voice& Voice::Rest(double steps) {
  cursor_ += steps;
  return *this;
}

void Voice::Note(double step, double lengthSteps, double midi, float velocity, double slide) {
  events_.push_back({step, lengthSteps, midi + transpose_, velocity, slide});
}

Voice& Voice::Play(const std::string& notes) {
  for (std::string tok : Words(notes)) {
    if (tok == "|") {
      // Bar lines must fall on bar lines: catches miscounted lengths in the written parts.
      const double inBar = std::fmod(cursor_, song_->StepsPerBar());
      if (inBar > 1e-6 && song_->StepsPerBar() - inBar > 1e-6)
        throw std::runtime_error("bar line off the bar at step " + std::to_string(cursor_) + " in \"" + notes + "\"");
      continue;
    }
    float vel = velocity_;
    double slide = 0.0;
    // Suffixes, in any order after the length.
    while (!tok.empty() && (tok.back() == '!' || tok.back() == '?' || tok.back() == '^')) {
      if (tok.back() == '!') vel = std::min(1.0f, vel * 1.25f);
      if (tok.back() == '?') vel *= 0.6f;
      if (tok.back() == '^') slide = -2.0;
      tok.pop_back();
    }
    size_t colon = tok.find(':');
    if (colon != std::string::npos) {
      sticky_ = std::atof(tok.c_str() + colon + 1);
      if (sticky_ <= 0.0) throw std::runtime_error("bad length in " + tok);
      tok = tok.substr(0, colon);
    }
    if (tok != "r") {
      for (const std::string& n : Split(tok, '+')) {
        int midi = NoteNumber(n);
        if (midi < 0) throw std::runtime_error("bad note " + n);
        Note(cursor_, sticky_, midi, vel, slide);
      }
    }
    cursor_ += sticky_;
  }
  return *this;
}

// ---------------------------------------------------------------- DrumKit

DrumKit& DrumKit::Pattern(Drum drum, const std::string& steps, double fromBar, double bars, float pan, double tune) {
  std::string p;
  for (char c : steps)
    if (c != ' ' && c != '|') p += c;
  const double spb = song_->StepsPerBar();
  const double first = fromBar * spb;
  const double total = bars * spb;
  for (double s = 0; s < total; s += 1.0) {
    char c = p[static_cast<size_t>(s) % p.size()];
    float v = c == 'x' ? 1.0f : c == 'o' ? 0.62f : c == 'g' ? 0.3f : 0.0f;
    if (v > 0.0f) Hit(first + s, drum, v, pan, tune);
  }
  return *this;
}

DrumKit& DrumKit::Hit(double step, Drum drum, float velocity, float pan, double tune) {
  hits_.push_back({step, drum, velocity, pan, tune});
  return *this;
}

// ---------------------------------------------------------------- Song

Song::Song(double bpm, int beatsPerBar, int stepsPerBeat, uint64_t seed)
    : beatsPerBar_(beatsPerBar), stepsPerBeat_(stepsPerBeat), seed_(seed) {
  tempo_.push_back({0.0, bpm});
}

Voice& Song::AddVoice(const Patch& patch, float gain, float pan, float reverb, float echo) {
  voices_.push_back(std::make_unique<Voice>(this, patch, gain, pan, reverb, echo));
  return *voices_.back();
}

DrumKit& Song::AddDrums(float gain, float reverb) {
  kits_.push_back(std::make_unique<DrumKit>(this, gain, reverb));
  return *kits_.back();
}

void Song::Tempo(double fromBar, double bpm) {
  tempo_.push_back({fromBar * StepsPerBar(), bpm});
  std::sort(tempo_.begin(), tempo_.end(), [](const TempoMark& a, const TempoMark& b) { return a.step < b.step; });
}

double Song::Seconds(double step) const {
  double seconds = 0.0;
  for (size_t i = 0; i < tempo_.size(); ++i) {
    double from = tempo_[i].step;
    double to = i + 1 < tempo_.size() ? tempo_[i + 1].step : step;
    if (step <= from) break;
    double span = std::min(step, to) - from;
    seconds += span * 60.0 / (tempo_[i].bpm * stepsPerBeat_);
  }
  return seconds;
}

std::vector<ChordSpan> Song::Progression(double fromBar, const std::string& bars) const {
  std::vector<ChordSpan> out;
  double bar = fromBar;
  for (const std::string& b : Split(bars, '|')) {
    auto names = Words(b);
    if (names.empty()) continue;
    const double len = StepsPerBar() / names.size();
    for (size_t i = 0; i < names.size(); ++i) {
      double start = bar * StepsPerBar() + i * len;
      if (names[i] == "-" && !out.empty()) {
        out.back().length += len;
        continue;
      }
      out.push_back({start, len, ParseChord(names[i])});
    }
    bar += 1.0;
  }
  return out;
}

namespace {

const ChordSpan* ChordAt(const std::vector<ChordSpan>& prog, double step) {
  for (const ChordSpan& c : prog)
    if (step >= c.step && step < c.step + c.length) return &c;
  return nullptr;
}

// Runs a per-step pattern over a progression: `pitch` maps a pattern character and the chord to a
// list of pitches (empty = not a note character).
template <typename PitchFn>
void RunPattern(Song& song, Voice& v, const std::vector<ChordSpan>& prog, const std::string& pattern, PitchFn pitch) {
  if (prog.empty() || pattern.empty()) return;
  std::string p;
  for (char c : pattern)
    if (c != ' ' && c != '|') p += c;
  const double spb = song.StepsPerBar();
  const double first = prog.front().step;
  const double last = prog.back().step + prog.back().length;
  std::vector<double> held;
  float heldVel = 0.8f;
  double heldStart = 0.0, heldLen = 0.0;
  auto flush = [&]() {
    for (double m : held) v.Note(heldStart, heldLen, m, heldVel);
    held.clear();
  };
  for (double s = first; s < last; s += 1.0) {
    const double inBar = std::fmod(s - std::floor(s / spb) * spb, spb);
    char c = p[static_cast<size_t>(inBar) % p.size()];
    const ChordSpan* span = ChordAt(prog, s);
    if (!span) continue;
    if (c == '.') {
      if (!held.empty()) heldLen += 1.0;
      continue;
    }
    flush();
    if (c == '-') continue;
    const ChordSpan* next = ChordAt(prog, span->step + span->length);
    std::vector<double> ps = pitch(c, *span, next ? *next : *span);
    if (ps.empty()) continue;
    held = ps;
    heldStart = s;
    heldLen = 1.0;
    heldVel = (c == 'o') ? 0.55f : 0.8f;
  }
  flush();
}

// A loop's tails past its end wrap into its start, so the loop has no seam.
void FoldLoop(Buffer& b, size_t length) {
  for (size_t i = length; i < b.Frames(); ++i) {
    b.left[i % length] += b.left[i];
    b.right[i % length] += b.right[i];
  }
  b.Resize(length);
  b.left.shrink_to_fit();
  b.right.shrink_to_fit();
}

// With AUDIOGEN_STEMS set, prints each part's peak and RMS level: the numbers to balance a mix by.
void ReportStem(const char* kind, uint64_t index, const Buffer& bus, float gain) {
  if (!std::getenv("AUDIOGEN_STEMS") || bus.Frames() == 0) return;
  double peak = 0.0, sum = 0.0;
  for (size_t i = 0; i < bus.Frames(); ++i) {
    const double x = bus.left[i] * gain;
    peak = std::max(peak, std::fabs(x));
    sum += x * x;
  }
  std::fprintf(stderr, "stem %s %d peak %.2f rms %.1f dB\n", kind, static_cast<int>(index), peak,
               10.0 * std::log10(sum / bus.Frames() + 1e-12));
}

}  // namespace

void Song::Bass(Voice& v, const std::vector<ChordSpan>& prog, const std::string& pattern, int octave) {
  RunPattern(*this, v, prog, pattern, [octave](char c, const ChordSpan& span, const ChordSpan& next) {
    const Chord& ch = span.chord;
    const double base = 12 * (octave + 1) + ch.BassPitchClass();
    const double root = 12 * (octave + 1) + ch.root % 12;
    auto tone = [&](size_t i, int fallback) { return i < ch.tones.size() ? ch.tones[i] : fallback; };
    switch (c) {
      case 'R':
        return std::vector<double>{base};
      case '5':
        return std::vector<double>{root + 7 - (root + 7 - base >= 12 ? 12 : 0)};
      case '8':
        return std::vector<double>{base + 12};
      case '3':
        return std::vector<double>{root + tone(1, 4)};
      case '7':
        return std::vector<double>{root + tone(3, 10)};
      case 'a':
        return std::vector<double>{12.0 * (octave + 1) + next.chord.BassPitchClass() - 1};
      default:
        return std::vector<double>{};
    }
  });
}

void Song::Arp(Voice& v, const std::vector<ChordSpan>& prog, const std::string& pattern, int octave) {
  RunPattern(*this, v, prog, pattern, [octave](char c, const ChordSpan& span, const ChordSpan&) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::vector<double>{};
    const Chord& ch = span.chord;
    const int i = c - '0';
    const int n = static_cast<int>(ch.tones.size());
    const double base = 12 * (octave + 1) + ch.root % 12;
    return std::vector<double>{base + ch.tones[i % n] % 12 + 12 * (i / n) + (ch.tones[i % n] >= 12 ? 12 : 0)};
  });
}

void Song::Comp(Voice& v, const std::vector<ChordSpan>& prog, const std::string& pattern, int octave) {
  RunPattern(*this, v, prog, pattern, [octave](char c, const ChordSpan& span, const ChordSpan&) {
    if (c != 'x' && c != 'o') return std::vector<double>{};
    // Close voicing inside one octave from F, so that changes move by small steps.
    const double low = 12 * (octave + 1) + 5;
    std::vector<double> out;
    for (int t : span.chord.tones) {
      double m = span.chord.root % 12 + t % 12 + 12 * (octave + 1);
      while (m < low) m += 12;
      while (m >= low + 12) m -= 12;
      out.push_back(m);
    }
    return out;
  });
}

void Song::MixVoices(Buses& buses, uint64_t& part) const {
  const size_t length = Frames(LengthSeconds());
  for (const auto& vp : voices_) {
    const Voice& v = *vp;
    Buffer bus(length);
    uint64_t evIndex = 0;
    for (const auto& ev : v.events_) {
      NoteEvent n;
      n.start = Seconds(ev.step);
      n.gate = std::max(0.02, Seconds(ev.step + ev.length * v.legato_) - n.start);
      n.midi = ev.midi;
      n.velocity = ev.velocity;
      n.slideFrom = ev.slide;
      auto samples = RenderNote(v.patch_, n, Mix(Mix(seed_, part), evIndex++));
      bus.MixMono(samples, Frames(n.start), 1.0f, v.pan_);
    }
    ReportStem("voice", part, bus, v.gain_);
    buses.dry.MixIn(bus, 0, v.gain_);
    if (v.reverb_ > 0.0f) buses.room.MixIn(bus, 0, v.gain_ * v.reverb_);
    if (v.echo_ > 0.0f) buses.echo.MixIn(bus, 0, v.gain_ * v.echo_);
    ++part;
  }
}

void Song::MixDrums(Buses& buses, uint64_t& part) const {
  const size_t length = Frames(LengthSeconds());
  for (const auto& kp : kits_) {
    const DrumKit& k = *kp;
    Buffer bus(length);
    uint64_t hitIndex = 0;
    for (const auto& h : k.hits_) {
      auto samples = RenderDrum(h.drum, h.velocity, Mix(Mix(seed_, 1000 + part), hitIndex++), h.tune);
      bus.MixMono(samples, Frames(Seconds(h.step)), 1.0f, h.pan);
    }
    ReportStem("drums", part, bus, k.gain_);
    buses.dry.MixIn(bus, 0, k.gain_);
    if (k.reverb_ > 0.0f) buses.room.MixIn(bus, 0, k.gain_ * k.reverb_);
    ++part;
  }
}

// Waves: noise through a low pass whose level and brightness swell slowly. For a loop the swell period
// is fitted to a whole number of swells over the track.
void Song::MixSurf(Buses& buses, bool loop) const {
  if (surfGain_ <= 0.0f) return;
  const size_t length = Frames(LengthSeconds());
  Buffer surf(length);
  double period = surfPeriod_;
  if (loop && length > 0) period = LengthSeconds() / std::max(1.0, std::round(LengthSeconds() / surfPeriod_));
  Rng rng(Mix(seed_, 77));
  Svf fl, fr;
  for (size_t i = 0; i < length; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double swell = 0.5 - 0.5 * std::cos(kTwoPi * t / period);
    swell = swell * swell;
    if ((i & 63) == 0) {
      fl.Set(300.0 + 1800.0 * swell, 0.6);
      fr.Set(320.0 + 1700.0 * swell, 0.6);
    }
    fl.Process(rng.Bipolar());
    fr.Process(rng.Bipolar());
    surf.left[i] = static_cast<float>(fl.low * (0.15 + swell));
    surf.right[i] = static_cast<float>(fr.low * (0.15 + swell));
  }
  buses.dry.MixIn(surf, 0, surfGain_);
  buses.room.MixIn(surf, 0, surfGain_ * 0.3f);
}

void Song::MixSends(Buses& buses, bool loop) const {
  const size_t length = Frames(LengthSeconds());
  if (loop && length > 0) {
    FoldLoop(buses.dry, length);
    FoldLoop(buses.room, length);
    FoldLoop(buses.echo, length);
  }
  const size_t total = std::max({buses.dry.Frames(), buses.room.Frames(), buses.echo.Frames()});
  // A track that ends rings out: room for the reverb tail.
  const size_t withTail = loop ? total : total + Frames(2.5);
  buses.dry.Resize(withTail);
  buses.room.Resize(withTail);
  buses.echo.Resize(withTail);
  // Each send is freed as soon as its effect is mixed in, so that at most four tracks' worth is held.
  {
    Buffer room;
    Reverberate(buses.room, room, room_, loop);
    buses.room = Buffer();
    buses.dry.MixIn(room, 0);
  }
  {
    Buffer echo;
    Echo(buses.echo, echo, echo_, loop);
    buses.echo = Buffer();
    buses.dry.MixIn(echo, 0);
  }
}

Buffer Song::Render(bool loop) const {
  const size_t length = Frames(LengthSeconds());
  Buses buses{Buffer(length), Buffer(length), Buffer(length)};
  uint64_t part = 0;
  MixVoices(buses, part);
  MixDrums(buses, part);
  MixSurf(buses, loop);
  MixSends(buses, loop);
  return std::move(buses.dry);
}

}  // namespace audiogen
